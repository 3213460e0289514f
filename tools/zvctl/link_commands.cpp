// Commands that talk to a controller through the program's own conversation, their
// questions answered by the options.
#include "command_line.h"
#include "command_table.h"
#include "controller_link.h"
#include "device/frame.h"
#include "exit_codes.h"
#include "files/backup_store.h"
#include "files/settings_store.h"
#include "lang/formatted_text.h"
#include "lang/text_ids.h"
#include "lang/text_table.h"
#include "link/link_rules.h"
#include "link/write_check.h"
#include "progress_line.h"
#include "project_session.h"
#include "report_output.h"

#include <QCommandLineParser>
#include <QDateTime>

#include <cstdio>
#include <optional>

namespace {

// The parsed options of one link command, filled by ParseLinkArgs. The defaults stand when a
// command does not offer the option.
struct LinkArgs {
    QString port;
    bool json = false;
    bool showPassword = false;
    QString password;
    QString file; // --in or --out
    QString key;
    bool eraseAll = false;
    QString backupDir;            // writes: where the backup goes
    // Cleared by --no-list-read.
    bool readList = true;         // write-list: read the list into the backup first
    // Cleared by --no-verify.
    bool verify = true;           // writes: read back what was written and compare
    bool resume = false;          // write-list: continue after the records the controller holds
    bool otherController = false; // writes: a project read from another controller is written
};

// Whether a command writes to the controller, which adds the backup, verify and other-controller
// options.
enum class Writes { No, Yes };

// Parses --port, --json, --show-password, --password-file and, when `fileOption` is
// given, that option and the file key. 0 when complete, else the exit code.
int ParseLinkArgs(const QStringList& args, const QString& command, const QString& fileOption,
                  LinkArgs& out, Writes writes = Writes::No) {
    QCommandLineParser parser;
    parser.addOption(
        {QStringLiteral("port"), QStringLiteral("Serial port."), QStringLiteral("dev")});
    parser.addOption({QStringLiteral("json"), QStringLiteral("Print JSON.")});
    parser.addOption({QStringLiteral("show-password"), QStringLiteral("Include the password.")});
    parser.addOption({QStringLiteral("password-file"),
                      QStringLiteral("The controller's communication password."),
                      QStringLiteral("path")});
    if (!fileOption.isEmpty()) {
        AddKeyFileOption(parser);
        parser.addOption({fileOption, QStringLiteral("Project file."), QStringLiteral("path")});
    }
    // --erase-all and --resume exist only for write-list. Any other command rejects them as
    // unknown options.
    if (command == QLatin1String("write-list")) {
        parser.addOption({QStringLiteral("erase-all"),
                          QStringLiteral("Allow an empty list: clears every remote.")});
        parser.addOption({QStringLiteral("resume"),
                          QStringLiteral("Continue after the records the controller holds.")});
    }
    if (writes == Writes::Yes) {
        parser.addOption({QStringLiteral("backup-dir"),
                          QStringLiteral("Folder of the backups made before writing."),
                          QStringLiteral("dir")});
        parser.addOption({QStringLiteral("no-list-read"),
                          QStringLiteral("Back up without reading the remote list first.")});
        parser.addOption(
            {QStringLiteral("no-verify"), QStringLiteral("Do not read back what was written.")});
        parser.addOption({QStringLiteral("other-controller"),
                          QStringLiteral("Write a project read from another controller.")});
    }
    if (!ParseCommandArgs(parser, command, args, 0))
        return ExitCode::Usage;
    if (writes == Writes::Yes) {
        // Without --backup-dir, backups go to the backup folder inside the data folder.
        out.backupDir = parser.isSet(QStringLiteral("backup-dir"))
                            ? parser.value(QStringLiteral("backup-dir"))
                            : Backups::FolderIn(GetDataFilePath());
        out.readList = !parser.isSet(QStringLiteral("no-list-read"));
        out.verify = !parser.isSet(QStringLiteral("no-verify"));
        out.otherController = parser.isSet(QStringLiteral("other-controller"));
    }
    // --port is required by every link command. Its absence is a usage error reported by
    // RequiredValue.
    const auto port = RequiredValue(parser, QStringLiteral("port"));
    if (!port)
        return ExitCode::Usage;
    out.port = *port;
    out.json = parser.isSet(QStringLiteral("json"));
    out.showPassword = parser.isSet(QStringLiteral("show-password"));
    // Both flags are also guarded by the command name, so they stay false for every other command.
    out.eraseAll =
        command == QLatin1String("write-list") && parser.isSet(QStringLiteral("erase-all"));
    out.resume = command == QLatin1String("write-list") && parser.isSet(QStringLiteral("resume"));
    if (!fileOption.isEmpty()) {
        const auto file = RequiredValue(parser, fileOption);
        if (!file)
            return ExitCode::Usage;
        out.file = *file;
        if (const int code = FileKeyFrom(parser, out.key))
            return code;
    }
    // The password file is read last. An unreadable file is a FileFailure, not a usage error.
    if (parser.isSet(QStringLiteral("password-file"))) {
        const auto password = ReadTextFile(parser.value(QStringLiteral("password-file")));
        if (!password)
            return ExitCode::FileFailure;
        out.password = *password;
    }
    return 0;
}

// Connects as the window does: the status (refusing newer firmware), the password check and
// the configuration. Returns 0 with the status and configuration answers, else the exit code.
int Connect(ControllerLink& link, const LinkArgs& a, ProjectDocument& controller) {
    // ControllerLink::Connect has already printed why on failure, so only the exit code is
    // returned here.
    if (!link.Connect(a.port))
        return ExitCode::LinkFailure;
    controller.ZvStatus = link.Talk().Status();
    // The configuration bytes the link received become the controller document's configuration,
    // which the printers and checks then read.
    controller.ZVcfg.SetData(link.Config());
    return 0;
}

ControllerLink::Options LinkOptions(const LinkArgs& a) {
    // The project file is passed along so the other-controller question can name it.
    return {a.password, a.otherController, a.file};
}

// Connects and prints one record of the controller, as JSON under `key` or as lines.
int Report(const QStringList& args, const QString& name, const QString& key,
           const std::function<QJsonObject(const ProjectDocument&, const LinkArgs&)>& json,
           const std::function<QStringList(const ProjectDocument&, const LinkArgs&)>& lines) {
    // No file option is given, so no project file or file key is parsed for these commands.
    LinkArgs a;
    if (const int code = ParseLinkArgs(args, name, {}, a))
        return code;
    ControllerLink link(LinkOptions(a));
    ProjectDocument controller;
    if (const int code = Connect(link, a, controller))
        return code;
    // The JSON form wraps the record in an object under `key`, for example {"status": {...}}.
    if (a.json)
        PrintJson({{key, json(controller, a)}});
    else
        for (const QString& line : lines(controller, a))
            PrintLine(line);
    return ExitCode::Done;
}

int Status(const QStringList& args) {
    return Report(
        args, QStringLiteral("status"), QStringLiteral("status"),
        [](const ProjectDocument& c, const LinkArgs&) { return StatusJson(c.ZvStatus); },
        [](const ProjectDocument& c, const LinkArgs&) { return StatusLines(c.ZvStatus); });
}

int Config(const QStringList& args) {
    return Report(
        args, QStringLiteral("config"), QStringLiteral("config"),
        [](const ProjectDocument& c, const LinkArgs& a) {
            return ConfigJson(c.ZVcfg, a.showPassword);
        },
        [](const ProjectDocument& c, const LinkArgs& a) {
            return ConfigLines(c.ZVcfg, a.showPassword);
        });
}

// Reads the controller's remote list into controller.PltList.
bool ReadRemotes(ControllerLink& link, ProjectDocument& controller) {
    // The three connections live only as long as this call. They capture local variables by
    // reference and are disconnected before returning.
    Conversation& talk = link.Talk();
    std::optional<int> read;
    bool cut = false;
    // Each ListReading part is handed to TakeListPart as it arrives. ListRead gives the record
    // count and Cut marks a broken transfer.
    const QList<QMetaObject::Connection> reports{
        QObject::connect(&talk, &Conversation::ListReading, &controller,
                         &ProjectDocument::TakeListPart),
        QObject::connect(&talk, &Conversation::ListRead, &talk, [&](int n) { read = n; }),
        QObject::connect(&talk, &Conversation::Cut, &talk, [&] { cut = true; }),
    };
    talk.ReadList();
    // The wait ends on either a completed read or a cut. A cut, or a line failure reported by
    // Await, makes the result false.
    const bool awaited = link.Await([&] { return read || cut; });
    for (const QMetaObject::Connection& report : reports)
        QObject::disconnect(report);
    if (!awaited || !read)
        return false;
    // The read is completed into PltList only after ListRead has arrived.
    controller.TakeListRead();
    return true;
}

int ReadList(const QStringList& args) {
    LinkArgs a;
    if (const int code = ParseLinkArgs(args, QStringLiteral("read-list"), QStringLiteral("out"), a))
        return code;
    ControllerLink link(LinkOptions(a));
    ProjectDocument controller;
    if (const int code = Connect(link, a, controller))
        return code;
    if (!ReadRemotes(link, controller))
        return ExitCode::LinkFailure;
    // The output file is locked only after the controller's list has been read. A lock or save
    // failure is a FileFailure.
    ProjectLock lock(a.file);
    if (!LockProject(lock) || !SaveProjectFile(controller, a.file, a.key))
        return ExitCode::FileFailure;
    if (a.json)
        PrintJson({{QStringLiteral("remotes"), RemotesJson(controller.PltList)}});
    else
        PrintReport(a.file, QStringLiteral("read: %1").arg(controller.PltList.size()));
    return ExitCode::Done;
}

// Opens the project named by --in; 0, or the exit code after a message.
int OpenInput(const LinkArgs& a, ProjectDocument& project) {
    return OpenProject(project, a.file, a.key) ? 0 : ExitCode::FileFailure;
}

// The write of --in as the options ask for it.
WritePlan PlanOf(const LinkArgs& a, const ProjectDocument& project) {
    // Only the shared parts are filled here. The caller adds either the list or the configuration,
    // which decides what is written.
    WritePlan plan;
    plan.sourceStatus = project.ZvStatus;
    plan.sourceName = project.ZVcfg.nazwa();
    plan.verify = a.verify;
    plan.backupListRead = a.readList;
    plan.resume = a.resume;
    plan.backupFolder = a.backupDir;
    // The backup is written with the same key as the project named by --in.
    plan.backupKey = a.key;
    return plan;
}

// How a write of the conversation went, as its signals said.
struct WriteOutcome {
    // Set by WriteEnded, which is what Await waits for. finished tells whether the write ran to
    // its end.
    bool ended = false;
    bool finished = false;
    // The transfer that was cut, if any. A cut of the list write is reported with its progress.
    std::optional<TransferCut> cut;
    // The path of the backup saved before writing. It stays empty if no backup was saved.
    QString backup;
    std::optional<QString> backupError;
    std::optional<ConfigWriteResult> config;
    std::optional<ListWriteResult> list;
};

// Runs the plan and waits for its end; 0 with the outcome, else the exit code after a message.
int RunWrite(ControllerLink& link, const WritePlan& plan, WriteOutcome& out) {
    Conversation& talk = link.Talk();
    // Every signal of the write is connected for this call only. The lambdas write into `out` by
    // reference and are disconnected before `out` is read.
    const QList<QMetaObject::Connection> reports{
        QObject::connect(&talk, &Conversation::WriteEnded, &talk,
                         [&](bool finished) {
                             out.ended = true;
                             out.finished = finished;
                         }),
        QObject::connect(&talk, &Conversation::Cut, &talk,
                         [&](const TransferCut& cut) { out.cut = cut; }),
        QObject::connect(&talk, &Conversation::BackupSaved, &talk,
                         [&](const QString& file) {
                             // The backup path is printed on stderr as soon as it is saved, so it
                             // is known even if the write fails later.
                             out.backup = file;
                             std::fprintf(stderr, "backup: %s\n", qUtf8Printable(file));
                         }),
        QObject::connect(&talk, &Conversation::BackupFailed, &talk,
                         [&](const QString& error) { out.backupError = error; }),
        QObject::connect(&talk, &Conversation::ConfigWritten, &talk,
                         [&](const ConfigWriteResult& result) { out.config = result; }),
        QObject::connect(&talk, &Conversation::ListWritten, &talk,
                         [&](const ListWriteResult& result) { out.list = result; }),
        QObject::connect(&talk, &Conversation::WriteResumed, &talk,
                         [](int held, int) {
                             // With nothing held, the controller starts from the first record;
                             // otherwise the message gives how many records it already holds.
                             const QString where = held == 0
                                                       ? ResourceText(Text::ResumedFromStart)
                                                       : FormattedText(Text::Resumed, held, held);
                             std::fprintf(stderr, "%s\n", where.toLocal8Bit().constData());
                         }),
    };
    talk.Write(plan);
    const bool awaited = link.Await([&] { return out.ended; });
    for (const QMetaObject::Connection& report : reports)
        QObject::disconnect(report);
    // The checks run in a fixed order, and the first that applies decides the exit code. A failed
    // backup is FileFailure, a refusal of one of the questions is Usage, and a cut list write is
    // LinkFailure with its progress.
    if (out.backupError) {
        PrintError(ResourceText(Text::BackupFailed) + QStringLiteral(" ") + *out.backupError);
        return ExitCode::FileFailure;
    }
    if (!link.Refusal().isEmpty()) {
        PrintError(link.Refusal());
        return ExitCode::Usage;
    }
    // For a cut list write, the acknowledged and total counts are printed along with the backup
    // path, so the list can be restored from it.
    if (out.cut && out.cut->what == TransferCut::What::ListWrite) {
        std::fprintf(stderr, "written: %d of %d\nbackup: %s\n", out.cut->acknowledged,
                     out.cut->total, qUtf8Printable(out.backup));
        return ExitCode::LinkFailure;
    }
    // Any other cut, a line failure seen by Await, or a write that ended unfinished is a
    // LinkFailure with no further message.
    if (!awaited || out.cut || !out.finished)
        return ExitCode::LinkFailure;
    return 0;
}

int WriteList(const QStringList& args) {
    LinkArgs a;
    if (const int code =
            ParseLinkArgs(args, QStringLiteral("write-list"), QStringLiteral("in"), a, Writes::Yes))
        return code;
    ProjectDocument project;
    if (const int code = OpenInput(a, project))
        return code;
    // A damaged list is refused before any connection is made, so the controller is not touched.
    if (project.PltListDamaged) {
        PrintError(
            QStringLiteral("%1: the remote records are damaged; nothing was written").arg(a.file));
        return ExitCode::FileFailure;
    }
    PltList planned = project.PltList;
    // Empty records are dropped only to decide whether anything would be written and to count it.
    // The plan below carries the list as the project holds it.
    planned.RemoveEmpty();
    // The command-line form of the window's question before it clears a controller.
    if (planned.isEmpty() && !a.eraseAll) {
        PrintError(QStringLiteral("%1 holds no remotes; writing it clears every remote of the "
                                  "controller: add --erase-all to do that")
                       .arg(a.file));
        return ExitCode::Usage;
    }
    // The connection is made only after every check on the input file has passed.
    ControllerLink link(LinkOptions(a));
    ProjectDocument controller;
    if (const int code = Connect(link, a, controller))
        return code;
    WritePlan plan = PlanOf(a, project);
    plan.list = project.PltList;
    WriteOutcome outcome;
    if (const int code = RunWrite(link, plan, outcome))
        return code;
    // The count reported is the number of non-empty records. For example, a list of 10 records
    // with 3 empty ones reports 7.
    const int written = planned.size();
    // Only the differing positions come from the outcome; the list mismatch is built from them.
    const WriteCheck::ListMismatch mismatch{false, outcome.list->differing};
    // Written, and checked when asked: older backups may go now, never the file written.
    if (mismatch.None())
        Backups::Prune(outcome.backup, {a.file});
    // "verified" is true only when read-back was requested and nothing differed. "differing" lists
    // the positions that did.
    if (a.json) {
        QJsonArray differing;
        for (int position : mismatch.positions)
            differing.append(position);
        PrintJson({{QStringLiteral("written"), written},
                   {QStringLiteral("verified"), a.verify && mismatch.None()},
                   {QStringLiteral("differing"), differing}});
    } else {
        PrintLine(QStringLiteral("written: %1").arg(written));
        if (a.verify && mismatch.None())
            PrintLine(CountText(Text::ListVerified, written));
    }
    // Differing positions end the command with VerifyFailure and a message naming them.
    if (mismatch.None())
        return ExitCode::Done;
    PrintError(FormattedText(Text::ListDiffers, WriteCheck::PositionsText(mismatch.positions)));
    return ExitCode::VerifyFailure;
}

int WriteConfig(const QStringList& args) {
    LinkArgs a;
    if (const int code = ParseLinkArgs(args, QStringLiteral("write-config"), QStringLiteral("in"),
                                       a, Writes::Yes))
        return code;
    ProjectDocument project;
    if (const int code = OpenInput(a, project))
        return code;
    // A project without a valid configuration is refused before connecting.
    if (!project.ZVcfg.Valid()) {
        PrintError(QStringLiteral("%1 holds no configuration").arg(a.file));
        return ExitCode::FileFailure;
    }
    ControllerLink link(LinkOptions(a));
    ProjectDocument controller;
    if (const int code = Connect(link, a, controller))
        return code;
    WritePlan plan = PlanOf(a, project);
    plan.config = project.ZVcfg;
    WriteOutcome outcome;
    if (const int code = RunWrite(link, plan, outcome))
        return code;
    // The configuration positions that read back differently. An empty list means success.
    const QList<int> differing = outcome.config->differing;
    // As with the list, older backups are pruned only when nothing differs, and the file written
    // is never among those removed.
    if (differing.isEmpty())
        Backups::Prune(outcome.backup, {a.file});
    if (a.json) {
        PrintJson({{QStringLiteral("config"), ConfigJson(project.ZVcfg, a.showPassword)},
                   {QStringLiteral("verified"), a.verify && differing.isEmpty()}});
    } else {
        PrintLine(QStringLiteral("configuration written"));
        if (a.verify && differing.isEmpty())
            PrintLine(ResourceText(Text::ConfigVerified));
    }
    // Differing positions end the command with VerifyFailure and a message naming them.
    if (differing.isEmpty())
        return ExitCode::Done;
    PrintError(FormattedText(Text::ConfigDiffers, WriteCheck::PositionsText(differing)));
    return ExitCode::VerifyFailure;
}

} // namespace

void MoveLeadingPort(QStringList& args) {
    // Moves a leading "--port DEV" behind the command name so the command comes first for
    // dispatch. For example, {"--port", "COM3", "status", "--json"} becomes {"status", "--port",
    // "COM3", "--json"}. Fewer than three arguments, or a first argument other than --port, leaves
    // args unchanged.
    if (args.size() >= 3 && args[0] == QLatin1String("--port"))
        args = QStringList{args[2], args[0], args[1]} + args.mid(3);
}

QList<ZvCommand> LinkCommands() {
    const QString common = QStringLiteral(" [--json] [--password-file F]");
    const QString backup =
        QStringLiteral(" [--backup-dir DIR] [--no-list-read] [--no-verify] [--other-controller]");
    // The usage lines put --port first, the form that MoveLeadingPort accepts.
    return {
        {QStringLiteral("status"), QStringLiteral("--port DEV status") + common, Status},
        {QStringLiteral("config"),
         QStringLiteral("--port DEV config") + common + QStringLiteral(" [--show-password]"),
         Config},
        {QStringLiteral("read-list"), QStringLiteral("--port DEV read-list --out FILE.zv") + common,
         ReadList},
        {QStringLiteral("write-list"),
         QStringLiteral("--port DEV write-list --in FILE.zv [--erase-all] [--resume]") + common +
             backup,
         WriteList},
        {QStringLiteral("write-config"),
         QStringLiteral("--port DEV write-config --in FILE.zv") + common + backup, WriteConfig},
    };
}
