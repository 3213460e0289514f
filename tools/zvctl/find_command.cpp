/*
 * Implements zvctl's find command. It searches the data folder, and any --folder given, for
 * project files holding a remote with a given serial number or with a text in its name. Each match
 * reaches the command through RemoteFinder's hit callback: as text it is printed at once, and as
 * JSON it is gathered and printed as one array after the search. The search summary then reports
 * files and folders that could not be searched on stderr and decides the exit code.
 */
#include "command_line.h"
#include "command_table.h"
#include "exit_codes.h"
#include "files/settings_store.h"
#include "report_output.h"
#include "search/remote_finder.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>

namespace {

QString LocalTimeText(const QDateTime& time) {
    // Text output shows times in local time to the second, for example 2024-03-05 14:07:09 style
    // fields.
    return time.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// ISO 8601 with the offset from UTC, so a script needs no time zone of ours.
QString IsoTimeText(const QDateTime& time) {
    const QDateTime local = time.toLocalTime();
    // The offset is taken for that very time, so times on either side of a daylight-saving change
    // each carry their own offset.
    return local.toOffsetFromUtc(local.offsetFromUtc()).toString(Qt::ISODate);
}

QString HitLine(const RemoteHit& hit) {
    // The fields are file, controller type and serial, controller name, the remote, and the file's
    // modification time. Names and paths go through Printable first.
    QString line = QStringLiteral("%1 | %2 %3 | %4 | %5 | file %6")
                       .arg(Printable(QDir::toNativeSeparators(hit.fileName)), hit.status.Typstr(),
                            Printable(hit.status.ShownZVsn()), Printable(hit.controllerName),
                            RemoteLine(hit.remote), LocalTimeText(hit.fileModified));
    // A hit found in a backup also shows when that backup was made.
    if (hit.backup)
        line += QStringLiteral(" | backup ") + LocalTimeText(hit.backupTime);
    return line;
}

QJsonObject HitJson(const RemoteHit& hit) {
    // "backupTime" is present only when "backup" is true.
    QJsonObject o;
    o[QStringLiteral("file")] = QDir::toNativeSeparators(hit.fileName);
    o[QStringLiteral("modified")] = IsoTimeText(hit.fileModified);
    o[QStringLiteral("backup")] = hit.backup;
    if (hit.backup)
        o[QStringLiteral("backupTime")] = IsoTimeText(hit.backupTime);
    QJsonObject controller;
    controller[QStringLiteral("name")] = hit.controllerName;
    controller[QStringLiteral("type")] = hit.status.Typ();
    controller[QStringLiteral("zvsn")] = hit.status.ShownZVsn();
    o[QStringLiteral("controller")] = controller;
    o[QStringLiteral("remote")] = RemoteJson(hit.remote);
    return o;
}

// What the search could not look at goes to stderr.
void ReportUnsearched(const SearchSummary& summary, bool verbose) {
    // With --verbose, each unopened file is named with its reason. Without it, only the count is
    // given, with a hint to use --verbose.
    if (verbose)
        for (const UnopenedFile& file : summary.unopened)
            PrintError(QStringLiteral("not opened: %1 (%2)")
                           .arg(Printable(QDir::toNativeSeparators(file.fileName)),
                                StateText(file.reason)));
    if (!summary.unopened.isEmpty())
        PrintError(QStringLiteral("%1 of %2 files did not open under this key%3")
                       .arg(summary.unopened.size())
                       .arg(summary.filesTotal)
                       .arg(verbose ? QString() : QStringLiteral(" (--verbose names them)")));
    for (const QString& folder : summary.unreadableFolders)
        PrintError(QStringLiteral("cannot read folder %1").arg(Printable(folder)));
}

int Find(const QStringList& args) {
    const QString name = QStringLiteral("name"), folder = QStringLiteral("folder"),
                  json = QStringLiteral("json"), verbose = QStringLiteral("verbose");
    QCommandLineParser parser;
    AddKeyFileOption(parser);
    parser.addOption({name, QStringLiteral("Text in the remote's name."), QStringLiteral("text")});
    parser.addOption({folder, QStringLiteral("Another folder, searched with its subfolders."),
                      QStringLiteral("dir")});
    parser.addOption({json, QStringLiteral("Print JSON.")});
    parser.addOption({verbose, QStringLiteral("Name the files that did not open.")});
    if (!ParseCommandArgs(parser, QStringLiteral("find"), args, -1))
        return ExitCode::Usage;
    const QStringList serials = parser.positionalArguments();
    // With --name no serial may be given, and without it exactly one, so both together or neither
    // are usage errors.
    if (serials.size() != (parser.isSet(name) ? 0 : 1)) {
        PrintError(QStringLiteral("find: give a serial number or --name TEXT"));
        return ExitCode::Usage;
    }
    SearchRequest request;
    if (parser.isSet(name)) {
        request.query = SearchQuery::Name(parser.value(name));
    } else {
        bool number = false;
        // Text that is not a number, or one that does not fit in an unsigned int, becomes 0.
        const uint serial = serials[0].toUInt(&number);
        request.query = SearchQuery::Serial(number ? serial : 0); // 0: refused below
    }
    // This covers both an empty --name text and a serial of 0. The message chosen depends on which
    // form was used.
    if (!request.query.Valid()) {
        PrintError(
            parser.isSet(name)
                ? QStringLiteral("find: --name needs a text to look for")
                : QStringLiteral("find: the serial number is a number from 1 to 4294967295"));
        return ExitCode::Usage;
    }
    if (const int code = FileKeyFrom(parser, request.keyText))
        return code;
    // The data folder is always searched first, then each --folder in the order given.
    request.folders = QStringList{GetDataFilePath()} + parser.values(folder);

    const bool asJson = parser.isSet(json);
    QJsonArray hits;
    SearchCallbacks callbacks;
    // The callback captures hits and asJson by reference, so it is only valid while Run is
    // executing below.
    callbacks.hit = [&](const RemoteHit& hit) {
        if (asJson)
            hits.append(HitJson(hit));
        else
            PrintLine(HitLine(hit));
    };
    const SearchSummary summary = RemoteFinder().Run(request, callbacks);
    if (asJson)
        PrintJsonArray(hits);
    // Unsearched files and folders are reported after the hits, so stdout carries only results.
    ReportUnsearched(summary, parser.isSet(verbose));
    // An unreadable folder makes the result FileFailure even when matches were found. Otherwise
    // the exit code is NothingFound (1) when nothing matched, as grep does.
    if (!summary.unreadableFolders.isEmpty())
        return ExitCode::FileFailure;
    return summary.hits > 0 ? ExitCode::Done : ExitCode::NothingFound;
}

} // namespace

QList<ZvCommand> SearchCommands() {
    return {{QStringLiteral("find"),
             QStringLiteral("find SERIAL | --name TEXT [--folder DIR]... [--json] [--verbose]"),
             Find}};
}
