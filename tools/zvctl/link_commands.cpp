// Commands that talk to a controller: they run the window's worker modes and keep its
// rules (communication password, firmware limit, list write composition).
#include "backup_store.h"
#include "command_line.h"
#include "command_table.h"
#include "controller_link.h"
#include "exit_codes.h"
#include "frame.h"
#include "link_rules.h"
#include "progress_line.h"
#include "project_session.h"
#include "report_output.h"
#include "settings_store.h"
#include "text_table.h"
#include "write_check.h"

#include <QCommandLineParser>
#include <QDateTime>

#include <cstdio>
#include <optional>

namespace {

constexpr int PasswordSetText = 64787;
constexpr int UnsupportedText = 64833;
constexpr int BackupFailedText = 64894;
constexpr int ListVerifiedText = 64969;
constexpr int ConfigVerifiedText = 64970;
constexpr int ListDiffersText = 64971;
constexpr int ConfigDiffersText = 64972;
constexpr int ResumedText = 64973;
constexpr int ResumedFromStartText = 64974;

struct LinkArgs {
    QString port;
    bool json = false;
    bool showPassword = false;
    QString password;
    QString file; // --in or --out
    QString key;
    bool eraseAll = false;
    QString backupDir;            // writes: where the backup goes
    bool readList = true;         // write-list: read the list into the backup first
    bool verify = true;           // writes: read back what was written and compare
    bool resume = false;          // write-list: continue after the records the controller holds
    bool otherController = false; // writes: a project read from another controller is written
};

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
        out.backupDir = parser.isSet(QStringLiteral("backup-dir"))
                            ? parser.value(QStringLiteral("backup-dir"))
                            : Backups::FolderIn(GetDataFilePath());
        out.readList = !parser.isSet(QStringLiteral("no-list-read"));
        out.verify = !parser.isSet(QStringLiteral("no-verify"));
        out.otherController = parser.isSet(QStringLiteral("other-controller"));
    }
    const auto port = RequiredValue(parser, QStringLiteral("port"));
    if (!port)
        return ExitCode::Usage;
    out.port = *port;
    out.json = parser.isSet(QStringLiteral("json"));
    out.showPassword = parser.isSet(QStringLiteral("show-password"));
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
    if (parser.isSet(QStringLiteral("password-file"))) {
        const auto password = ReadTextFile(parser.value(QStringLiteral("password-file")));
        if (!password)
            return ExitCode::FileFailure;
        out.password = *password;
    }
    return 0;
}

// Connects as the window does: the status (refusing newer firmware), then the password
// check. Returns 0 with the status and configuration answers, else the exit code.
int Connect(ControllerLink& link, const LinkArgs& a, ProjectSession& controller) {
    if (!link.Open(a.port))
        return ExitCode::LinkFailure;
    if (!link.Run(_m_stat))
        return ExitCode::LinkFailure;
    controller.status.SetData(link.Answer(), true);
    if (LinkRules::FirmwareRefused(link.Answer())) {
        PrintError(ResourceText(UnsupportedText) + QStringLiteral(" ") +
                   controller.status.Typstr() + QStringLiteral(" v") + controller.status.verdate());
        return ExitCode::LinkFailure;
    }
    if (!link.Run(_m_chkpass))
        return ExitCode::LinkFailure;
    const QByteArray config = link.Answer();
    if (LinkRules::CheckCommPassword(config, a.password, a.password) !=
        LinkRules::PasswordCheck::Accepted) {
        PrintError(ResourceText(PasswordSetText));
        return ExitCode::LinkFailure;
    }
    controller.cfg.SetData(config);
    return 0;
}

// Runs a list mode showing its progress as `what`; true when it succeeded.
bool RunList(ControllerLink& link, TMode mode, const QByteArray& request, const char* what) {
    ProgressLine line(what);
    const auto show = [&link, &line] {
        if (const TRW_thread* worker = link.Worker())
            line.Show(worker->progresPos(), worker->progresMX());
    };
    const bool done = link.Run(mode, request, show);
    show();
    line.End();
    return done;
}

QString Formatted(int text, const QString& value) {
    return QString::asprintf(qUtf8Printable(ResourceText(text)), qUtf8Printable(value));
}

// Connects and prints one record of the controller, as JSON under `key` or as lines.
int Report(const QStringList& args, const QString& name, const QString& key,
           const std::function<QJsonObject(const ProjectSession&, const LinkArgs&)>& json,
           const std::function<QStringList(const ProjectSession&, const LinkArgs&)>& lines) {
    LinkArgs a;
    if (const int code = ParseLinkArgs(args, name, {}, a))
        return code;
    ControllerLink link;
    ProjectSession controller;
    if (const int code = Connect(link, a, controller))
        return code;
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
        [](const ProjectSession& c, const LinkArgs&) { return StatusJson(c.status); },
        [](const ProjectSession& c, const LinkArgs&) { return StatusLines(c.status); });
}

int Config(const QStringList& args) {
    return Report(
        args, QStringLiteral("config"), QStringLiteral("config"),
        [](const ProjectSession& c, const LinkArgs& a) {
            return ConfigJson(c.cfg, a.showPassword);
        },
        [](const ProjectSession& c, const LinkArgs& a) {
            return ConfigLines(c.cfg, a.showPassword);
        });
}

// Reads the controller's remote list into controller.remotes.
bool ReadRemotes(ControllerLink& link, ProjectSession& controller) {
    if (!RunList(link, _m_pltRD, {}, "read-list"))
        return false;
    QByteArray bits;
    QList<QByteArray> records;
    link.Slots().WithSlot(ExchangeSlots::Result, [&](QByteArray& slot) {
        LinkRules::TakeListEntries(slot, bits, records);
    });
    for (const QByteArray& record : records)
        controller.remotes.Append(record);
    for (int i = 0; i < controller.remotes.size(); ++i)
        controller.remotes[i].CopyDt2bck();
    return true;
}

// Saves what the controller holds before a write (its list read first unless switched off)
// into `file`; 0, or the exit code after a message. A failed backup stops the write.
int BackUp(const LinkArgs& a, ControllerLink& link, ProjectSession& controller, QString& file) {
    if (a.readList && !ReadRemotes(link, controller))
        return ExitCode::LinkFailure;
    QString error;
    file = Backups::Save(a.backupDir, a.key, controller.cfg, controller.status, controller.remotes,
                         QDateTime::currentDateTime(), &error);
    if (file.isEmpty()) {
        PrintError(ResourceText(BackupFailedText) + QStringLiteral(" ") + error);
        return ExitCode::FileFailure;
    }
    std::fprintf(stderr, "backup: %s\n", qUtf8Printable(file));
    return 0;
}

int ReadList(const QStringList& args) {
    LinkArgs a;
    if (const int code = ParseLinkArgs(args, QStringLiteral("read-list"), QStringLiteral("out"), a))
        return code;
    ControllerLink link;
    ProjectSession controller;
    if (const int code = Connect(link, a, controller))
        return code;
    if (!ReadRemotes(link, controller))
        return ExitCode::LinkFailure;
    ProjectLock lock(a.file);
    if (!LockProject(lock) || !SaveProjectSession(controller, a.file, a.key))
        return ExitCode::FileFailure;
    if (a.json)
        PrintJson({{QStringLiteral("remotes"), RemotesJson(controller.remotes)}});
    else
        PrintReport(a.file, QStringLiteral("read: %1").arg(controller.remotes.size()));
    return ExitCode::Done;
}

// The command-line form of the window's question before a project read from one controller
// is written to another: 0 when it is the same one (or the file names none) or
// --other-controller allows it, else the exit code after a message naming both.
int SameControllerOrAllowed(const LinkArgs& a, const ProjectSession& project,
                            const ProjectSession& controller) {
    if (a.otherController || !LinkRules::AnotherController(project.status, controller.status))
        return 0;
    PrintError(QStringLiteral("%1 was read from controller %2; the controller on %3 is %4: add "
                              "--other-controller to write it there")
                   .arg(a.file, LinkRules::ControllerIdentity(project.status, project.cfg.nazwa()),
                        a.port,
                        LinkRules::ControllerIdentity(controller.status, controller.cfg.nazwa())));
    return ExitCode::Usage;
}

// Opens the project named by --in; 0, or the exit code after a message.
int OpenInput(const LinkArgs& a, ProjectSession& project) {
    return OpenProject(project, a.file, a.key) ? 0 : ExitCode::FileFailure;
}

// How many records at the front of a list write the controller holds as sent, said on
// stderr; -1 when they could not be read back.
int HeldLead(ControllerLink& link, const QByteArray& request) {
    if (!RunList(link, _m_pltLead, request, "resume"))
        return -1;
    const int held = WriteCheck::SameLead(request, link.Answer());
    const QString where =
        held == 0 ? ResourceText(ResumedFromStartText)
                  : QString::asprintf(qUtf8Printable(ResourceText(ResumedText)), held, held);
    std::fprintf(stderr, "%s\n", where.toLocal8Bit().constData());
    return held;
}

int WriteList(const QStringList& args) {
    LinkArgs a;
    if (const int code =
            ParseLinkArgs(args, QStringLiteral("write-list"), QStringLiteral("in"), a, Writes::Yes))
        return code;
    ProjectSession project;
    if (const int code = OpenInput(a, project))
        return code;
    if (project.remotesDamaged) {
        PrintError(
            QStringLiteral("%1: the remote records are damaged; nothing was written").arg(a.file));
        return ExitCode::FileFailure;
    }
    project.remotes.RemoveEmpty();
    project.remotes.Renumber();
    // The command-line form of the window's question before it clears a controller.
    if (project.remotes.isEmpty() && !a.eraseAll) {
        PrintError(QStringLiteral("%1 holds no remotes; writing it clears every remote of the "
                                  "controller: add --erase-all to do that")
                       .arg(a.file));
        return ExitCode::Usage;
    }
    ControllerLink link;
    ProjectSession controller;
    if (const int code = Connect(link, a, controller))
        return code;
    if (const int code = SameControllerOrAllowed(a, project, controller))
        return code;
    QString backup;
    if (const int code = BackUp(a, link, controller, backup))
        return code;
    // With the controller's list just read for the backup, only what differs from it goes.
    const QByteArray request =
        a.readList && !a.resume
            ? LinkRules::ComposeListChanges(project.remotes.Items(), controller.remotes.Records())
            : LinkRules::ComposeListWrite(project.remotes.Items(), true);
    const int planned = project.remotes.size();
    const int held = a.resume ? HeldLead(link, request) : 0;
    if (held < 0)
        return ExitCode::LinkFailure;
    // Written and checked from here on: a resumed write's first records were just compared.
    const QByteArray rest = WriteCheck::RestOfWrite(request, held);
    if (!RunList(link, _m_PltWREx, rest, "write-list")) {
        std::fprintf(stderr, "written: %d of %d\nbackup: %s\n", held + link.RecordsWritten(),
                     planned, qUtf8Printable(backup));
        return ExitCode::LinkFailure;
    }
    WriteCheck::ListMismatch mismatch;
    if (a.verify) {
        if (!RunList(link, _m_pltChk, rest, "verify"))
            return ExitCode::LinkFailure;
        mismatch = WriteCheck::CheckList(rest, link.Answer());
    }
    // Written, and checked when asked: older backups may go now, never the file written.
    if (mismatch.None())
        Backups::Prune(backup, {a.file});
    if (a.json) {
        QJsonArray differing;
        for (int position : mismatch.positions)
            differing.append(position);
        PrintJson({{QStringLiteral("written"), planned},
                   {QStringLiteral("verified"), a.verify && mismatch.None()},
                   {QStringLiteral("differing"), differing}});
    } else {
        PrintLine(QStringLiteral("written: %1").arg(planned));
        if (a.verify && mismatch.None())
            PrintLine(CountText(ListVerifiedText, planned));
    }
    if (mismatch.None())
        return ExitCode::Done;
    PrintError(Formatted(ListDiffersText, WriteCheck::PositionsText(mismatch.positions)));
    return ExitCode::VerifyFailure;
}

int WriteConfig(const QStringList& args) {
    LinkArgs a;
    if (const int code = ParseLinkArgs(args, QStringLiteral("write-config"), QStringLiteral("in"),
                                       a, Writes::Yes))
        return code;
    ProjectSession project;
    if (const int code = OpenInput(a, project))
        return code;
    if (!project.cfg.Valid()) {
        PrintError(QStringLiteral("%1 holds no configuration").arg(a.file));
        return ExitCode::FileFailure;
    }
    ControllerLink link;
    ProjectSession controller;
    if (const int code = Connect(link, a, controller))
        return code;
    if (const int code = SameControllerOrAllowed(a, project, controller))
        return code;
    QString backup;
    if (const int code = BackUp(a, link, controller, backup))
        return code;
    const QByteArray request = Cmd::WriteConfig + project.cfg.GetData().mid(1);
    if (!link.Run(_m_cfgWR, request))
        return ExitCode::LinkFailure;
    QList<int> differing;
    if (a.verify) {
        if (!link.Run(_m_cfgRd))
            return ExitCode::LinkFailure;
        differing = WriteCheck::ConfigDifferences(request, link.Answer());
    }
    if (differing.isEmpty())
        Backups::Prune(backup, {a.file});
    if (a.json) {
        PrintJson({{QStringLiteral("config"), ConfigJson(project.cfg, a.showPassword)},
                   {QStringLiteral("verified"), a.verify && differing.isEmpty()}});
    } else {
        PrintLine(QStringLiteral("configuration written"));
        if (a.verify && differing.isEmpty())
            PrintLine(ResourceText(ConfigVerifiedText));
    }
    if (differing.isEmpty())
        return ExitCode::Done;
    PrintError(Formatted(ConfigDiffersText, WriteCheck::PositionsText(differing)));
    return ExitCode::VerifyFailure;
}

} // namespace

void MoveLeadingPort(QStringList& args) {
    if (args.size() >= 3 && args[0] == QLatin1String("--port"))
        args = QStringList{args[2], args[0], args[1]} + args.mid(3);
}

QList<ZvCommand> LinkCommands() {
    const QString common = QStringLiteral(" [--json] [--password-file F]");
    const QString backup =
        QStringLiteral(" [--backup-dir DIR] [--no-list-read] [--no-verify] [--other-controller]");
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
