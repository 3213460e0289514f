/*
 * Implements zvctl's commands that work on project files without a controller: dump, import,
 * rekey, export-csv, export-pdf, import-csv and diff, registered through FileCommands. Each one
 * parses its own options, takes the file key through FileKeyFrom, opens a ProjectDocument and
 * prints through the report helpers. It then returns an ExitCode: Usage for bad arguments and
 * FileFailure for anything that cannot be read or written. Commands that change a project (import,
 * import-csv) take a ProjectLock on the target before opening it and hold it until they return,
 * and they save through SaveProjectFile. Read-only commands take no lock.
 */
#include "command_line.h"
#include "command_table.h"
#include "diff_report.h"
#include "exit_codes.h"
#include "files/record_list.h"
#include "files/remote_csv.h"
#include "files/remote_import.h"
#include "print/project_printout.h"
#include "project_session.h"
#include "report_output.h"
#include "safe_save/safe_save.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace {

// Prints the number of records found in the source and the number actually added, on two lines.
void PrintCounts(int read, int added) {
    PrintLine(QStringLiteral("read: %1").arg(read));
    PrintLine(QStringLiteral("added: %1").arg(added));
}

// Rows a CSV import left out and why; nothing when every row was added.
void PrintSkipped(const CsvAdded& counts) {
    // Each reason appears only when its count is non-zero. For example, 2 duplicates and 1 zero
    // serial give "skipped: 2 with a serial number already in the list, 1 with serial number 0".
    QStringList why;
    if (counts.duplicates)
        why.append(
            QStringLiteral("%1 with a serial number already in the list").arg(counts.duplicates));
    if (counts.zeroSerial)
        why.append(QStringLiteral("%1 with serial number 0").arg(counts.zeroSerial));
    if (counts.full)
        why.append(QStringLiteral("%1 for which the list had no room").arg(counts.full));
    if (!why.isEmpty())
        PrintLine(QStringLiteral("skipped: ") + why.join(QStringLiteral(", ")));
}

bool IsImportSource(const QString& fileName) {
    // The suffix is upper-cased first, so "x.zv", "x.Zv" and "x.kq2" all qualify.
    const QString extension = QFileInfo(fileName).suffix().toUpper();
    return extension == QLatin1String("ZV") || extension == QLatin1String("KQ2") ||
           extension == QLatin1String("KQ4");
}

bool ReadableFile(const QString& fileName) {
    // The file must exist, be a regular file and be readable. A folder or a missing path prints
    // "cannot open" and yields false.
    const QFileInfo info(fileName);
    if (info.isFile() && info.isReadable())
        return true;
    PrintError(QStringLiteral("cannot open %1").arg(fileName));
    return false;
}

// The common shape FILE --<target> PATH [switches] with the file key.
struct FileToTarget {
    // The one positional argument, the source file.
    QString file;
    // The value of the target option, --into or --out.
    QString target;
    QString key;
    QStringList switches; // those of the command's switches that were given
};

// Fills args; returns 0 when they are complete, else the exit code to end with.
int ParseFileToTarget(const QStringList& args, const QString& command, const QString& targetOption,
                      FileToTarget& out, const QList<QCommandLineOption>& switches = {}) {
    QCommandLineParser parser;
    AddKeyFileOption(parser);
    parser.addOption({targetOption, QStringLiteral("Target file."), QStringLiteral("path")});
    parser.addOptions(switches);
    if (!ParseCommandArgs(parser, command, args, 1))
        return ExitCode::Usage;
    const auto target = RequiredValue(parser, targetOption);
    if (!target)
        return ExitCode::Usage;
    QString key;
    if (const int code = FileKeyFrom(parser, key))
        return code;
    // ParseCommandArgs was asked for exactly 1 positional argument, so index 0 is the source file.
    out = {parser.positionalArguments()[0], *target, key, {}};
    // Each switch is recorded by its first name, which is what callers later test with contains,
    // for example "bom".
    for (const QCommandLineOption& option : switches)
        if (parser.isSet(option))
            out.switches.append(option.names().first());
    return 0;
}

// Prints one project file: configuration, status and remote list, as text or as JSON.
int Dump(const QStringList& args) {
    QCommandLineParser parser;
    AddKeyFileOption(parser);
    parser.addOption({QStringLiteral("json"), QStringLiteral("Print JSON.")});
    parser.addOption({QStringLiteral("show-password"), QStringLiteral("Include the password.")});
    if (!ParseCommandArgs(parser, QStringLiteral("dump"), args, 1))
        return ExitCode::Usage;
    QString key;
    if (const int code = FileKeyFrom(parser, key))
        return code;
    ProjectDocument session;
    if (!OpenProject(session, parser.positionalArguments()[0], key))
        return ExitCode::FileFailure;
    // Without --show-password, ConfigJson and ConfigLines receive false.
    const bool showPassword = parser.isSet(QStringLiteral("show-password"));
    if (parser.isSet(QStringLiteral("json"))) {
        QJsonObject o;
        o[QStringLiteral("config")] = ConfigJson(session.ZVcfg, showPassword);
        o[QStringLiteral("status")] = StatusJson(session.ZvStatus);
        o[QStringLiteral("remotes")] = RemotesJson(session.PltList);
        // The damage keys are added only for a damaged list. A negative PltListCounted means no
        // count is known and becomes JSON null.
        if (session.PltListDamaged) {
            o[QStringLiteral("remotesDamaged")] = true;
            o[QStringLiteral("remotesCounted")] =
                session.PltListCounted < 0 ? QJsonValue() : QJsonValue(session.PltListCounted);
        }
        PrintJson(o);
    } else {
        // For a damaged list, the first of the remote lines is replaced by one that gives how many
        // were read of how many were counted.
        QStringList remotes = RemoteLines(session.PltList);
        if (session.PltListDamaged)
            remotes[0] = QStringLiteral("remotes: %1 (the file is damaged)")
                             .arg(RemotesReadOfCounted(session));
        for (const QString& line :
             ConfigLines(session.ZVcfg, showPassword) + StatusLines(session.ZvStatus) + remotes)
            PrintLine(line);
    }
    return ExitCode::Done;
}

// Copies the remotes of a .zv, .KQ2 or .KQ4 file into a project, creating the project if it does
// not exist. The same key is used to read the source and to write the target.
int Import(const QStringList& args) {
    FileToTarget a;
    if (const int code =
            ParseFileToTarget(args, QStringLiteral("import"), QStringLiteral("into"), a))
        return code;
    // The extension check comes before the readability check, so a wrong kind of file is a usage
    // error even when it is missing.
    if (!IsImportSource(a.file)) {
        PrintError(QStringLiteral("import reads .zv, .KQ2 or .KQ4 files"));
        return ExitCode::Usage;
    }
    if (!ReadableFile(a.file))
        return ExitCode::FileFailure;
    // The lock is taken before the target is opened, so the read-modify-save below runs as one
    // step under it.
    ProjectLock lock(a.target);
    if (!LockProject(lock))
        return ExitCode::FileFailure;
    ProjectDocument session;
    if (!OpenOrCreateProject(session, a.target, a.key))
        return ExitCode::FileFailure;
    const ImportCounts counts = ImportRemotesFrom(a.file, a.key, session.PltList);
    // A source that will not open under the key stops the command before the target is saved, so
    // the project is left unchanged.
    if (!counts.opened) {
        PrintError(QStringLiteral("cannot read %1 with this key").arg(a.file));
        return ExitCode::FileFailure;
    }
    if (!SaveProjectFile(session, a.target, a.key))
        return ExitCode::FileFailure;
    // The counts are printed only after the save succeeded.
    PrintCounts(counts.read, counts.added);
    return ExitCode::Done;
}

// A missing key option means files without encryption on that side; at least one key
// must be given.
int Rekey(const QStringList& args) {
    // The key options are read from files; neither is required on its own, but at least one is.
    QCommandLineParser parser;
    parser.addOption(
        {QStringLiteral("folder"), QStringLiteral("Folder of projects."), QStringLiteral("dir")});
    parser.addOption(
        {QStringLiteral("old-key-file"), QStringLiteral("Current key."), QStringLiteral("path")});
    parser.addOption(
        {QStringLiteral("new-key-file"), QStringLiteral("New key."), QStringLiteral("path")});
    if (!ParseCommandArgs(parser, QStringLiteral("rekey"), args, 0))
        return ExitCode::Usage;
    const auto folder = RequiredValue(parser, QStringLiteral("folder"));
    if (!folder)
        return ExitCode::Usage;
    const QString oldOption = QStringLiteral("old-key-file"),
                  newOption = QStringLiteral("new-key-file");
    if (!parser.isSet(oldOption) && !parser.isSet(newOption)) {
        PrintError(QStringLiteral("rekey: give --old-key-file, --new-key-file or both"));
        return ExitCode::Usage;
    }
    QString oldKey, newKey;
    // An option that is not given leaves its key empty, which is passed as is to ConvertDtFiles
    // for that side.
    if (parser.isSet(oldOption))
        if (const int code = ReadFileKey(parser.value(oldOption), oldKey))
            return code;
    if (parser.isSet(newOption))
        if (const int code = ReadFileKey(parser.value(newOption), newKey))
            return code;
    if (!QFileInfo(*folder).isDir()) {
        PrintError(QStringLiteral("no folder %1").arg(*folder));
        return ExitCode::FileFailure;
    }
    // Only files matching *.zv in the folder are converted.
    const ConvertResult result = ConvertDtFiles(*folder, QStringLiteral("*.zv"), oldKey, newKey);
    for (const QString& reason : result.reasons)
        PrintError(
            QStringLiteral("cannot rewrite %1; it still opens under the old key").arg(reason));
    for (const QString& file : result.untouched)
        PrintError(
            QStringLiteral("%1 opens neither under the old key nor without one; left as it is")
                .arg(QDir::toNativeSeparators(file)));
    PrintLine(QStringLiteral("converted: %1").arg(result.converted));
    // The converted count is printed even on failure. The exit code is FileFailure if any file
    // failed or was left untouched.
    return result.failed.isEmpty() && result.untouched.isEmpty() ? ExitCode::Done
                                                                 : ExitCode::FileFailure;
}

// Writes the project's remotes as CSV, optionally preceded by a UTF-8 byte-order mark.
int ExportCsv(const QStringList& args) {
    const QString bom = QStringLiteral("bom");
    FileToTarget a;
    if (const int code =
            ParseFileToTarget(args, QStringLiteral("export-csv"), QStringLiteral("out"), a,
                              {{bom, QStringLiteral("Begin with a UTF-8 byte-order mark.")}}))
        return code;
    ProjectDocument session;
    if (!OpenProject(session, a.file, a.key))
        return ExitCode::FileFailure;
    const QByteArray csv =
        RemotesToCsv(session.PltList, a.switches.contains(bom) ? CsvBom::With : CsvBom::Without);
    QString error;
    // The CSV is written through SaveFileSafely with the user's umask. On failure the error text
    // names what could not be written.
    if (!SaveFileSafely(a.target, csv, FileAccess::UserUmask, &error)) {
        PrintError(QStringLiteral("cannot write %1").arg(error));
        return ExitCode::FileFailure;
    }
    // The count reported is the size of the project's remote list.
    PrintReport(a.target, QStringLiteral("exported: %1").arg(session.PltList.size()));
    return ExitCode::Done;
}

int ExportPdf(const QStringList& args) {
    FileToTarget a;
    if (const int code =
            ParseFileToTarget(args, QStringLiteral("export-pdf"), QStringLiteral("out"), a))
        return code;
    ProjectDocument session;
    if (!OpenProject(session, a.file, a.key))
        return ExitCode::FileFailure;
    // The printout names the source by its absolute native path and is stamped with the time of
    // export.
    const ProjectPrintout printout{session.ZVcfg, session.ZvStatus, session.PltList,
                                   QDir::toNativeSeparators(QFileInfo(a.file).absoluteFilePath()),
                                   QDateTime::currentDateTime()};
    QString error;
    if (!WritePrintoutPdf(printout, a.target, &error)) {
        PrintError(QStringLiteral("cannot write %1").arg(error));
        return ExitCode::FileFailure;
    }
    PrintReport(a.target, QStringLiteral("exported: %1").arg(session.PltList.size()));
    return ExitCode::Done;
}

// Adds the remotes of a CSV file to a project. The whole file is refused if any row has a problem,
// so a project never receives part of a bad file.
int ImportCsv(const QStringList& args) {
    const QString shorten = QStringLiteral("shorten-names");
    FileToTarget a;
    if (const int code = ParseFileToTarget(
            args, QStringLiteral("import-csv"), QStringLiteral("into"), a,
            {{shorten, QStringLiteral("Cut names longer than a record holds and say so.")}}))
        return code;
    if (!ReadableFile(a.file))
        return ExitCode::FileFailure;
    // The CSV is read and checked in full before the target is locked or opened.
    const CsvRead read = ReadRemoteCsvFile(a.file);
    QStringList problems;
    // A non-zero refusal.text marks a refusal of the whole file; its message is collected with the
    // row problems.
    if (read.refusal.text != 0)
        problems.append(read.refusal.message);
    // A name too long for a record is a problem unless --shorten-names was given. With it, the
    // shortened name is kept and reported after the save.
    for (const CsvRemote& row : read.remotes)
        if (!row.shortened.isEmpty() && !a.switches.contains(shorten))
            problems.append(LongNameRefusal(row).message);
    // Every problem is printed, each prefixed with the CSV file name, before the command gives up.
    for (const QString& problem : problems)
        PrintError(QStringLiteral("%1: %2").arg(a.file, problem));
    if (!problems.isEmpty())
        return ExitCode::FileFailure;
    ProjectLock lock(a.target);
    if (!LockProject(lock))
        return ExitCode::FileFailure;
    ProjectDocument session;
    if (!OpenOrCreateProject(session, a.target, a.key))
        return ExitCode::FileFailure;
    // AddCsvRemotes counts the rows it skips by reason; PrintSkipped reports them after the
    // counts.
    const CsvAdded added = AddCsvRemotes(read.remotes, session.PltList);
    if (!SaveProjectFile(session, a.target, a.key))
        return ExitCode::FileFailure;
    for (const CsvRemote& row : read.remotes)
        if (!row.shortened.isEmpty())
            PrintLine(
                QStringLiteral("line %1: name shortened to \"%2\"").arg(row.line).arg(row.name));
    // "read" is the number of rows parsed; "added" counts only those that entered the list.
    PrintCounts(read.remotes.size(), added.added);
    PrintSkipped(added);
    return ExitCode::Done;
}

// Compares two project files opened with the same key and prints what changed from the first to
// the second.
int Diff(const QStringList& args) {
    QCommandLineParser parser;
    AddKeyFileOption(parser);
    parser.addOption({QStringLiteral("json"), QStringLiteral("Print JSON.")});
    if (!ParseCommandArgs(parser, QStringLiteral("diff"), args, 2))
        return ExitCode::Usage;
    QString key;
    if (const int code = FileKeyFrom(parser, key))
        return code;
    ProjectDocument before;
    ProjectDocument after;
    // If either file fails to open, the command ends with FileFailure before anything is compared.
    if (!OpenProject(before, parser.positionalArguments()[0], key) ||
        !OpenProject(after, parser.positionalArguments()[1], key))
        return ExitCode::FileFailure;
    ProjectDiff::Comparison comparison;
    // The configuration and the remotes are compared into one Comparison, which both printers then
    // report as a whole.
    ProjectDiff::CompareConfigs(before.ZVcfg, after.ZVcfg, comparison);
    ProjectDiff::CompareRemotes(before.PltList, after.PltList, comparison);
    if (parser.isSet(QStringLiteral("json")))
        PrintJson(ComparisonJson(comparison));
    else
        for (const QString& line : ComparisonLines(comparison))
            PrintLine(line);
    return ExitCode::Done;
}

} // namespace

// Each entry gives the command name, its usage line and its handler.
QList<ZvCommand> FileCommands() {
    return {
        {QStringLiteral("dump"), QStringLiteral("dump FILE.zv [--json] [--show-password]"), Dump},
        {QStringLiteral("import"), QStringLiteral("import SOURCE(.zv|.KQ2|.KQ4) --into PROJECT.zv"),
         Import},
        {QStringLiteral("rekey"),
         QStringLiteral("rekey --folder DIR [--old-key-file F] [--new-key-file F]"), Rekey},
        {QStringLiteral("export-csv"), QStringLiteral("export-csv FILE.zv --out FILE.csv [--bom]"),
         ExportCsv},
        {QStringLiteral("import-csv"),
         QStringLiteral("import-csv FILE.csv --into PROJECT.zv [--shorten-names]"), ImportCsv},
        {QStringLiteral("export-pdf"), QStringLiteral("export-pdf FILE.zv --out FILE.pdf"),
         ExportPdf},
        {QStringLiteral("diff"), QStringLiteral("diff BEFORE.zv AFTER.zv [--json]"), Diff},
    };
}
