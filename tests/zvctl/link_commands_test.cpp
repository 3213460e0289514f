// zvctl's link commands against the emulator on a real pseudo-terminal.
#include "device/remote_record.h"
#include "files/backup_store.h"
#include "files/record_list.h"
#include "files/settings_store.h"
#include "sim_project.h"
#include "zvctl_run.h"
#include "zvsim/sim_server.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// Gives the inode number of `path`, or 0 when stat fails. A test can then tell a file written in
// place, which keeps its inode, from one replaced by a new file, which gets another.
ino_t InodeOf(const QString& path) {
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}

// Each test gets its own temporary folder and at most one emulator at a time. Run, the request
// counters and the backup helper all go through whichever `sim` the latest Serve or direct
// assignment created.
class ZvctlLink : public ::testing::Test {
protected:
    // Starts the emulator on `state` with default options. A failed ASSERT here returns only from
    // this helper, not from the test, which is why callers that must not go on check
    // HasFatalFailure.
    void Serve(SimState state = {}) {
        sim = std::make_unique<SimServer>(SimController(std::move(state)), SimOptions{});
        QString error;
        ASSERT_TRUE(sim->Start(&error)) << qPrintable(error);
    }
    // Puts "--port" with the current emulator's device first. `more` is appended after `command`,
    // so a table can add options to a fixed command.
    ZvctlResult Run(const QStringList& command, const QStringList& more = {}) {
        return RunZvctl(QStringList{"--port", sim->DevicePath()} + command + more);
    }
    // Each call overwrites the single "password" file in the temporary folder and adds a line
    // break. Successive calls therefore share one path, and only the latest text counts.
    QString PasswordFile(const QByteArray& text) {
        const QString path = dir.filePath("password");
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(text + "\n");
        return path;
    }
    // Output that is not a JSON object yields an empty object. Later field lookups then read as
    // missing or zero and fail as value mismatches instead of crashing.
    static QJsonObject Json(const QByteArray& out) { return QJsonDocument::fromJson(out).object(); }
    // Saved through SaveSimProject without a key, so commands that read the project need no file
    // key.
    QString SaveProject(const QString& name, const SimState& state) {
        return SaveSimProject(dir.filePath(name), state);
    }
    // A controller holding two remotes read into `project`, and twenty backups of it in
    // `backups` named after `timePattern` ("%1" the seconds 10 to 29) in place of the one a
    // write made; `controller` is the backups' name before the time.
    void TwentyBackups(const QString& project, const QDir& backups, const QString& timePattern,
                       QString& controller) {
        SimState state;
        state.AddRemotes(0, 2, 9000);
        Serve(state);
        // The project is the list as read from this controller, so writing it back later counts as
        // writing to the controller it came from.
        ASSERT_EQ(Run({"read-list", "--out", project}).code, 0);
        // write-config with a backup folder leaves exactly one backup, checked next. Its name
        // supplies the controller part that the copies reuse.
        ASSERT_EQ(Run({"write-config", "--in", project, "--backup-dir", backups.path()}).code, 0);
        const QStringList made = backups.entryList({"*.zv"}, QDir::Files);
        ASSERT_EQ(made.size(), 1);
        // Everything before the last underscore is kept: a backup named "abc_stamp.zv" gives
        // "abc". The copies then differ from it only in the time part.
        controller = made[0].left(made[0].lastIndexOf('_'));
        // Twenty byte-for-byte copies of the real backup are made, for seconds 10 to 29.
        for (int i = 10; i < 30; ++i)
            ASSERT_TRUE(QFile::copy(backups.filePath(made[0]),
                                    backups.filePath(controller + timePattern.arg(i))));
        // Removing the original leaves exactly the twenty copies, so the callers' later counts
        // start from twenty.
        ASSERT_TRUE(QDir(backups).remove(made[0]));
    }
    // The positions of the remote writes the emulator got from request `from` on.
    QList<int> WrittenPositions(int from = 0) const {
        QList<int> out;
        // Only requests from index `from` on are scanned, so passing the request count taken
        // before a run limits the result to that run. The position is bytes 1 and 2, high byte
        // first: 0x01 and 0xF4 give 500. The casts to uint8_t keep bytes above 0x7F from
        // sign-extending.
        for (const QByteArray& r : sim->Requests().mid(from))
            if (r[0] == 0x05)
                out.append(uint8_t(r[1]) << 8 | uint8_t(r[2]));
        return out;
    }
    int CountRequests(char code) const {
        int n = 0;
        // Counts over every request since this emulator started; each comparison adds 0 or 1.
        for (const QByteArray& r : sim->Requests())
            n += r[0] == code;
        return n;
    }
    // Requests with `code` after the first with `after`: a write's read-back.
    int CountRequestsAfter(char code, char after) const {
        const QList<QByteArray> requests = sim->Requests();
        // When no request has code `after`, `first` is the end and the count is 0. Requests before
        // the first write, such as a list read for a backup, are never counted.
        const auto first = std::find_if(requests.cbegin(), requests.cend(),
                                        [after](const QByteArray& r) { return r[0] == after; });
        return int(std::count_if(first, requests.cend(),
                                 [code](const QByteArray& r) { return r[0] == code; }));
    }
    // Progress on a pipe: whole lines "what: n/total", each step at most once, ending at `last`.
    static void ExpectProgressLines(const QByteArray& err, const QString& what,
                                    const QString& last) {
        // A carriage return would mean a progress line rewritten in place, which a pipe would
        // carry as mixed text.
        EXPECT_FALSE(err.contains('\r')) << err.constData();
        const QRegularExpression step(QStringLiteral("^%1: \\d+/\\d+$").arg(what));
        QStringList steps;
        // Only lines naming `what` followed by a colon are checked, so backup lines and other
        // messages may appear between the steps.
        for (const QString& line : QString::fromUtf8(err).split(QLatin1Char('\n')))
            if (line.contains(what + QLatin1Char(':'))) {
                EXPECT_TRUE(step.match(line).hasMatch()) << line.toStdString();
                steps.append(line);
            }
        ASSERT_FALSE(steps.isEmpty()) << err.constData();
        // The final step must also be a finished line, not one left open for a later rewrite.
        EXPECT_TRUE(err.endsWith('\n'));
        EXPECT_EQ(steps.last(), what + QStringLiteral(": ") + last);
        // The set drops repeated lines, so a smaller set than list means some step was printed
        // twice.
        EXPECT_EQ(steps.size(), QSet<QString>(steps.cbegin(), steps.cend()).size())
            << "a step shown twice: " << err.constData();
    }

    // Removed with its contents when the fixture ends, taking each test's projects, CSV files and
    // backups with it.
    QTemporaryDir dir;
    // Replaced by each Serve; tests that need special emulator options build it themselves.
    std::unique_ptr<SimServer> sim;
};

// The JSON keys match those of the offline dump command. The plain form also accepts --port after
// the command name.
TEST_F(ZvctlLink, StatusAndConfigUseTheDumpFieldNames) {
    SimState state;
    // Status byte 1 shows up as "type" 2 in the JSON, and config byte 9 as the whole one-letter
    // "name".
    state.status[1] = 2;
    state.config[9] = 'B';
    Serve(state);
    const ZvctlResult status = Run({"status", "--json"});
    ASSERT_EQ(status.code, 0) << status.err.constData();
    EXPECT_TRUE(status.err.isEmpty()) << "no parser warning about another command's option";
    EXPECT_EQ(Json(status.out)["status"].toObject()["type"].toInt(), 2);
    EXPECT_EQ(Json(status.out)["status"].toObject()["verdate"].toString(), "1.00 2019-03-15");
    const ZvctlResult config = Run({"config", "--json"});
    ASSERT_EQ(config.code, 0);
    EXPECT_EQ(Json(config.out)["config"].toObject()["name"].toString(), "B");
    // Here --port comes after the command, not before it as Run places it.
    const ZvctlResult plain = RunZvctl({"status", "--port", sim->DevicePath()});
    EXPECT_EQ(plain.code, 0);
    EXPECT_FALSE(plain.out.isEmpty());
}

TEST_F(ZvctlLink, PasswordProtectedControllerNeedsTheSamePassword) {
    SimState state;
    // The five bytes from config offset 33 hold the password, as the "password" field expected
    // below shows.
    state.config.replace(33, 5, "tajne");
    Serve(state);
    const ZvctlResult none = Run({"config", "--json"});
    // Exit code 1 is the link failure. Giving no password file is refused the same way as giving a
    // wrong one.
    EXPECT_EQ(none.code, 1);
    EXPECT_TRUE(QString::fromLocal8Bit(none.err).contains("W module ustawiono hasło komunikacji"));
    EXPECT_EQ(Run({"config", "--password-file", PasswordFile("inne")}).code, 1);
    const ZvctlResult hidden = Run({"config", "--json", "--password-file", PasswordFile("tajne")});
    ASSERT_EQ(hidden.code, 0);
    // Without --show-password the password is left out of the JSON entirely, and its text appears
    // nowhere in the output.
    EXPECT_FALSE(Json(hidden.out)["config"].toObject().contains("password"));
    EXPECT_FALSE(hidden.out.contains("tajne"));
    const ZvctlResult shown =
        Run({"config", "--json", "--show-password", "--password-file", PasswordFile("tajne")});
    EXPECT_EQ(Json(shown.out)["config"].toObject()["password"].toString(), "tajne");
}

TEST_F(ZvctlLink, NewerFirmwareIsRefused) {
    SimState state;
    state.status[4] = 1; // 1.01
    Serve(state);
    const ZvctlResult r = Run({"status"});
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(QString::fromLocal8Bit(r.err).contains("Nieobsługiwana wersja."));
}

TEST_F(ZvctlLink, ReadListThenWriteListRoundTripsAndClearsRemovedSlots) {
    SimState state;
    // Six remotes at positions 0 to 5.
    state.AddRemotes(0, 6, 9000);
    Serve(state);
    const QString project = dir.filePath("p.zv");
    const ZvctlResult read = Run({"read-list", "--out", project}, {});
    ASSERT_EQ(read.code, 0) << read.err.constData();
    // Read progress ends at "6/6", one step per remote.
    ExpectProgressLines(read.err, "read-list", "6/6");
    const ZvctlResult dump = RunZvctl({"dump", project, "--json"});
    ASSERT_EQ(dump.code, 0);
    EXPECT_EQ(Json(dump.out)["remotes"].toArray().size(), 6);

    // A project holding two remotes at positions 3 and 40 is written as positions 0 and 1.
    const QString csv = dir.filePath("two.csv"), two = dir.filePath("two.zv");
    QFile f(csv);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("position,serial,name,key1,key2,key3,key4,key5,key6,key7,key8\n"
            "3,777,Anna,1,,,,,,,\n40,888,Ewa,2,,,,,,,\n");
    f.close();
    // import-csv creates two.zv with the CSV's positions 3 and 40. write-list then packs the
    // records from position 0.
    ASSERT_EQ(RunZvctl({"import-csv", csv, "--into", two}).code, 0);
    const ZvctlResult write = Run({"write-list", "--in", two});
    ASSERT_EQ(write.code, 0) << write.err.constData();
    ExpectProgressLines(write.err, "write-list", "6/6"); // two records, four slots cleared
    const QJsonArray remotes = sim->Dump()["remotes"].toArray();
    ASSERT_EQ(remotes.size(), 2);
    EXPECT_EQ(remotes[0].toObject()["serial"].toInt(), 777);
    // The second record lands at index 1, not at 40.
    EXPECT_EQ(remotes[1].toObject()["index"].toInt(), 1);
}

// The command-line form of the window's question: a project with no remotes clears the
// controller only when asked to, and one whose remote records are damaged is never written.
TEST_F(ZvctlLink, WriteListNeverClearsAControllerUnasked) {
    SimState state;
    state.AddRemotes(0, 3, 9000);
    Serve(state);
    // Builds a project from the live state's config and status, with an explicit two-byte count
    // and the first `records` remotes. The count can therefore disagree with what is stored.
    const auto save = [&](const QString& name, const QByteArray& count, int records) {
        DtList list{state.config, state.status, count};
        for (int i = 0; i < records; ++i)
            list.append(state.remotes.at(i));
        EXPECT_TRUE(SaveDtList(list, dir.filePath(name), QString()));
        return dir.filePath(name);
    };
    // The count bytes 0x00 0x05 say five while only two records follow, which makes the file
    // damaged. The length 2 has to be given because the data begins with a NUL.
    const QString damaged = save("damaged.zv", QByteArray("\x00\x05", 2), 2);
    // A count of zero and no records: an intact project with no remotes.
    const QString empty = save("empty.zv", QByteArray(2, '\0'), 0);

    const ZvctlResult refused = Run({"write-list", "--in", damaged});
    // Exit code 3 is a file failure; the damaged project is refused outright.
    EXPECT_EQ(refused.code, 3);
    EXPECT_TRUE(refused.err.contains("damaged")) << refused.err.constData();
    const ZvctlResult unasked = Run({"write-list", "--in", empty});
    // Exit code 2 is a usage error, and the message names the option that would allow clearing.
    EXPECT_EQ(unasked.code, 2);
    EXPECT_TRUE(unasked.err.contains("--erase-all")) << unasked.err.constData();
    // Both refusals happen before any request reaches the emulator, so its three remotes remain.
    EXPECT_TRUE(sim->Requests().isEmpty()); // refused before the line was used
    EXPECT_EQ(sim->Dump()["remotes"].toArray().size(), 3);

    const ZvctlResult erased = Run({"write-list", "--in", empty, "--erase-all"});
    ASSERT_EQ(erased.code, 0) << erased.err.constData();
    EXPECT_TRUE(sim->Dump()["remotes"].toArray().isEmpty());
}

TEST_F(ZvctlLink, WriteConfigSendsTheProjectsConfiguration) {
    SimState state;
    // The name field starts at config byte 9; here five bytes hold "Brama".
    state.config.replace(9, 5, "Brama");
    Serve(state);
    const QString project = dir.filePath("c.zv");
    ASSERT_EQ(Run({"read-list", "--out", project}).code, 0);
    // The first emulator is stopped before a blank one replaces it. The name can then reach the
    // second emulator only through write-config.
    sim->Stop();
    SimState other;
    Serve(other);
    ASSERT_EQ(Run({"write-config", "--in", project}).code, 0);
    EXPECT_EQ(sim->Dump()["config"].toObject()["name"].toString(), "Brama");
}

TEST_F(ZvctlLink, WritesLeaveABackupOfWhatTheControllerHeldAndStopWithoutOne) {
    SimState state;
    state.AddRemotes(0, 3, 9000);
    state.config.replace(9, 5, "Stara");
    Serve(state);
    const QString csv = dir.filePath("one.csv"), one = dir.filePath("one.zv");
    QFile f(csv);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // One remote, at position 5 with serial 777.
    f.write("position,serial,name,key1,key2,key3,key4,key5,key6,key7,key8\n5,777,Anna,1,,,,,,,\n");
    f.close();
    ASSERT_EQ(RunZvctl({"import-csv", csv, "--into", one}).code, 0);

    const QString backups = dir.filePath("kopie");
    const ZvctlResult write = Run({"write-list", "--in", one, "--backup-dir", backups});
    ASSERT_EQ(write.code, 0) << write.err.constData();
    // The write-list run left exactly one backup in the new folder.
    const QFileInfoList files = QDir(backups).entryInfoList({"*.zv"}, QDir::Files);
    ASSERT_EQ(files.size(), 1);
    const ZvctlResult held = RunZvctl({"dump", files[0].filePath(), "--json"});
    ASSERT_EQ(held.code, 0);
    const QJsonArray before = Json(held.out)["remotes"].toArray();
    ASSERT_EQ(before.size(), 3);
    // The backup holds the three remotes the controller had before the write, the third with
    // serial 9002, and its old name.
    EXPECT_EQ(before[2].toObject()["sn"].toInt(), 9002);
    EXPECT_EQ(Json(held.out)["config"].toObject()["name"].toString(), "Stara");
    // The controller itself now holds only the project's single remote.
    EXPECT_EQ(sim->Dump()["remotes"].toArray().size(), 1);

    // Without the list read the backup holds configuration and status only.
    ASSERT_EQ(Run({"write-config", "--in", one, "--backup-dir", backups, "--no-list-read"}).code,
              0);
    // The second write adds a backup instead of replacing the first one.
    EXPECT_EQ(QDir(backups).entryList({"*.zv"}, QDir::Files).size(), 2);

    // A backup that cannot be written leaves the controller as it was.
    SimState fresh;
    fresh.AddRemotes(0, 2, 5000);
    sim->Stop();
    Serve(fresh);
    // The backup folder would sit under a regular file, so it cannot be created. The run stops
    // with 3, and the fresh emulator keeps its two remotes.
    const ZvctlResult refused = Run({"write-list", "--in", one, "--backup-dir", csv + "/x"});
    EXPECT_EQ(refused.code, 3);
    EXPECT_TRUE(QString::fromLocal8Bit(refused.err).contains("kopii zapasowej"));
    EXPECT_EQ(sim->Dump()["remotes"].toArray().size(), 2);
}

// Twenty backups of this controller named with later times (a clock that was ahead, a folder
// from another PC) are pruned around the new one, and the write goes ahead with it there.
TEST_F(ZvctlLink, BackupsNamedWithLaterTimesNeverCostTheNewOne) {
    const QString project = dir.filePath("p.zv");
    QDir backups(dir.filePath("kopie"));
    QString controller;
    // The year 2099 dates every copy after the real time of this run.
    TwentyBackups(project, backups, QStringLiteral("_20990101-1200%1-000.zv"), controller);
    if (HasFatalFailure())
        return;

    // The controller now holds five remotes; the project's two replace them.
    SimState five;
    five.AddRemotes(0, 5, 7000);
    sim->Stop();
    Serve(five);
    const ZvctlResult write = Run({"write-list", "--in", project, "--backup-dir", backups.path()});
    ASSERT_EQ(write.code, 0) << write.err.constData();
    // Takes the path printed after "backup: " on stderr, up to the end of that line.
    const QString printed =
        QString::fromLocal8Bit(write.err).section("backup: ", 1).section('\n', 0, 0);
    ASSERT_TRUE(QFile::exists(printed)) << qPrintable(printed);
    // The printed backup is the new one, not one of the copies.
    EXPECT_FALSE(printed.contains("_2099")) << qPrintable(printed);
    const ZvctlResult held = RunZvctl({"dump", printed, "--json"});
    ASSERT_EQ(held.code, 0);
    // It holds the five remotes the controller had before the write.
    EXPECT_EQ(Json(held.out)["remotes"].toArray().size(), 5);
    EXPECT_EQ(sim->Dump()["remotes"].toArray().size(), 2);
    // Twenty-one backups existed after the write and twenty remain, yet the printed new one is
    // still among them.
    EXPECT_EQ(backups.entryList({"*.zv"}, QDir::Files).size(), 20);
}

// Restoring the oldest backup writes it back and keeps it: the write's input is never pruned,
// and nothing is pruned before the write has been made and checked.
TEST_F(ZvctlLink, WritingBackTheOldestBackupKeepsIt) {
    const QString project = dir.filePath("p.zv");
    QDir backups(dir.filePath("kopie"));
    QString controller;
    // These copies are dated in the past and carry a zone suffix.
    TwentyBackups(project, backups, QStringLiteral("_20200101-1200%1-000+0000.zv"), controller);
    if (HasFatalFailure())
        return;
    // The copy with seconds 10 is the oldest of the twenty.
    const QString oldest = backups.filePath(controller + "_20200101-120010-000+0000.zv");

    // The backup being written back is that oldest copy itself.
    const ZvctlResult write = Run({"write-list", "--in", oldest, "--backup-dir", backups.path()});
    ASSERT_EQ(write.code, 0) << write.err.constData();
    EXPECT_TRUE(QFile::exists(oldest)) << "the backup written back was deleted";
    // The twenty copies plus the backup this write made: none was pruned.
    EXPECT_EQ(backups.entryList({"*.zv"}, QDir::Files).size(), 21);
}

// "--out /dev/stdout" and its other names write through the descriptor the shell opened:
// ">> all" keeps what the file held and gets the output after it, the report goes to stderr.
TEST_F(ZvctlLink, OutputToStandardOutputAppendsToTheShellsFile) {
    SimState state;
    state.AddRemotes(0, 2, 9000);
    Serve(state);
    const QString project = dir.filePath("p.zv");
    ASSERT_EQ(Run({"read-list", "--out", project}).code, 0);
    const QString all = dir.filePath("all");
    // One command: its arguments, what the output file must hold right after "before\n", and a
    // report text that may appear on stderr only.
    struct Row {
        const char* what;
        QStringList args; // "OUT" stands for the output's name
        QByteArray begins;
        QByteArray reports;
    };
    // read-list writes a binary project, so its expected start is empty; its content is checked
    // with dump instead.
    const Row rows[] = {
        {"read-list", {"--port", sim->DevicePath(), "read-list", "--out", "OUT"}, "", "read: 2"},
        {"export-csv", {"export-csv", project, "--out", "OUT"}, "position,", "exported: 2"},
        {"export-pdf", {"export-pdf", project, "--out", "OUT"}, "%PDF", "exported: 2"},
    };
    for (const Row& row : rows) {
        // Four names for standard output, "-" among them.
        for (const char* name : {"/dev/stdout", "/dev/fd/1", "/proc/self/fd/1", "-"}) {
            SCOPED_TRACE(std::string(row.what) + " " + name);
            // Each round starts the shared file over with the seven bytes "before\n".
            QFile before(all);
            ASSERT_TRUE(before.open(QIODevice::WriteOnly));
            before.write("before\n");
            before.close();
            // Taken before the run to prove afterwards that the same file was appended to.
            const ino_t inode = InodeOf(all);
            QStringList args = row.args;
            // The anchored pattern replaces only an argument that is exactly "OUT".
            args.replaceInStrings(QRegularExpression("^OUT$"), name);
            // The last argument names the file that receives the run's standard output, which the
            // comment above the test calls the shell's ">> all".
            const ZvctlResult r = RunZvctl(args, QString(), {}, all);
            EXPECT_EQ(r.code, 0) << r.err.constData();
            EXPECT_TRUE(r.err.contains(row.reports)) << r.err.constData();
            EXPECT_EQ(InodeOf(all), inode) << "replaced by a new file";
            QFile after(all);
            ASSERT_TRUE(after.open(QIODevice::ReadOnly));
            const QByteArray content = after.readAll();
            EXPECT_TRUE(content.startsWith("before\n" + row.begins))
                << content.left(40).constData();
            EXPECT_FALSE(content.contains(row.reports)) << "the report went into the file";
            // Writing to "-" must not leave a file of that name.
            EXPECT_FALSE(QFile::exists(dir.filePath("-")));
            if (row.begins.isEmpty()) {
                // What read-list appended is the project, whole.
                QFile copy(dir.filePath("copy.zv"));
                ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
                // mid(7) drops the seven bytes of "before\n", leaving only what read-list
                // appended.
                copy.write(content.mid(7));
                copy.close();
                const ZvctlResult dump = RunZvctl({"dump", copy.fileName(), "--json"});
                ASSERT_EQ(dump.code, 0) << dump.err.constData();
                EXPECT_EQ(Json(dump.out)["remotes"].toArray().size(), 2);
            }
        }
    }
}

#ifdef DEZOZI_EXE
// The program and zvctl beside it keep one installation: the data folder the program's settings
// name gets zvctl's backups, and zvctl's search finds those of both.
TEST_F(ZvctlLink, ProgramAndZvctlShareOneDataFolder) {
    SimState state;
    state.AddRemotes(0, 2, 9000);
    Serve(state);
    const QString project = dir.filePath("p.zv");
    ASSERT_EQ(Run({"read-list", "--out", project}).code, 0);
    // Qt expects the runtime folder to belong to its owner alone, hence owner-only permissions.
    QDir(dir.path()).mkpath("run");
    QFile::setPermissions(dir.filePath("run"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // These three variables send both programs' data, settings and runtime files into the
    // temporary folder.
    const QList<QPair<QString, QString>> home{{"XDG_DATA_HOME", dir.filePath("data")},
                                              {"XDG_CONFIG_HOME", dir.filePath("config")},
                                              {"XDG_RUNTIME_DIR", dir.filePath("run")}};

    // The data folder chosen in the program's settings, as its settings page stores it.
    SetStoreIdentity({QString(), "DEzozi", QFileInfo(QStringLiteral(DEZOZI_EXE)).absolutePath()});
    const QString group = InstallHash();
    SetStoreIdentity({});
    const QString chosen = dir.filePath("chosen");
    QDir(dir.path()).mkpath("config/Voren");
    // The settings file lies under the XDG_CONFIG_HOME set above, and its group holds the chosen
    // data path.
    QFile settings(dir.filePath("config/Voren/DEzozi.conf"));
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write(QStringLiteral("[%1]\nDataFilePath=%2\n").arg(group, chosen).toUtf8());
    settings.close();

    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const auto& variable : home)
        env.insert(variable.first, variable.second);
    // The program's standard output, read below, names the data folder it uses.
    env.insert("DEZOZI_START_CHECK", "1");
    // The offscreen platform lets the program start without a display.
    env.insert("QT_QPA_PLATFORM", "offscreen");
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(DEZOZI_EXE), {});
    // The program has to finish on its own within 60 seconds.
    ASSERT_TRUE(program.waitForFinished(60000));
    const QString report = QString::fromLocal8Bit(program.readAllStandardOutput());
    const QString data = report.section("data folder: ", 1).section('\n', 0, 0);
    // The folder the program reports must be the one from its settings file.
    ASSERT_EQ(QDir::cleanPath(data), chosen) << qPrintable(report);

    // The window's backup: what its write saves under the data folder it named.
    TStatClass status;
    status.SetData(state.status, false);
    TCfgClass cfg;
    cfg.SetData(state.config);
    PltList remotes([&status] { return status.Typ(); });
    for (const auto& entry : state.remotes)
        remotes.Append(entry.second);
    // Dated a minute earlier, so this backup's name differs from the one zvctl makes during its
    // own write.
    const QDateTime earlier = QDateTime::currentDateTime().addSecs(-60);
    ASSERT_FALSE(
        Backups::Save(Backups::FolderIn(data), QString(), cfg, status, remotes, earlier).isEmpty());

    const ZvctlResult write =
        RunZvctl({"--port", sim->DevicePath(), "write-list", "--in", project}, QString(), home);
    ASSERT_EQ(write.code, 0) << write.err.constData();
    // zvctl reports a path in the same backup folder, found through the settings alone.
    EXPECT_TRUE(write.err.contains(QFile::encodeName(Backups::FolderIn(data))))
        << write.err.constData();
    // Searches for serial 9000, which both backups hold.
    const ZvctlResult found = RunZvctl({"find", "9000"}, QString(), home);
    ASSERT_EQ(found.code, 0) << found.err.constData();
    // Two backup hits: the one saved here and the one zvctl made.
    EXPECT_EQ(found.out.count(" | backup "), 2) << found.out.constData();
}
#endif

// A project of `count` remotes with serials from 700000, so its records differ from those the
// tests' emulators start with.
SimState Project(int count) {
    SimState project;
    project.AddRemotes(0, count, 700000);
    return project;
}

// Every fourth record is stored with a byte changed though each write is echoed as sent: the
// read-back names them; a resumed write goes on from the first of them and mends the list.
TEST_F(ZvctlLink, WriteListNamesThePositionsReadBackOtherwiseAndAResumedWriteMendsThem) {
    SimState controller;
    controller.AddRemotes(0, 3, 9000);
    SimOptions options;
    // One record in four is stored altered: of ten, the fourth and eighth, at positions 3 and 7.
    options.corruptRecordEvery = 4;
    sim = std::make_unique<SimServer>(SimController(controller), options);
    QString error;
    ASSERT_TRUE(sim->Start(&error)) << qPrintable(error);
    const SimState project = Project(10);
    const QString file = SaveProject("p.zv", project);

    // --no-list-read skips the list read for a backup, leaving the read-back as the only reads.
    const ZvctlResult cut = Run({"write-list", "--in", file, "--no-list-read"});
    // Exit code 4 marks a read-back that differs from what was sent.
    EXPECT_EQ(cut.code, 4) << cut.err.constData();
    EXPECT_TRUE(QString::fromLocal8Bit(cut.err).contains(
        "Odczyt po zapisie różni się od wysłanych danych na pozycjach: 3, 7\n"))
        << cut.err.constData();
    EXPECT_FALSE(cut.out.contains("Zapis sprawdzony"));
    EXPECT_NE(sim->Dump()["remotes"], project.ToJson()["remotes"]);

    // The corruption is switched off before the resumed write.
    sim->SetFault("corrupt-record", 0);
    // The request count so far, so that only the resumed write's requests are looked at.
    const int before = sim->Requests().size();
    const ZvctlResult mended = Run({"write-list", "--in", file, "--no-list-read", "--resume"});
    ASSERT_EQ(mended.code, 0) << mended.err.constData();
    EXPECT_TRUE(QString::fromUtf8(mended.out).contains("Zapis sprawdzony: 10 pilotów"))
        << mended.out.constData();
    // The resumed write starts at position 3, the first that differed, and goes to the end: seven
    // writes, position 7 included again.
    EXPECT_EQ(WrittenPositions(before), (QList<int>{3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(sim->Dump()["remotes"], project.ToJson()["remotes"]);
}

// With the controller's list read for the backup, write-list sends only the records that
// differ from it; a project read from another controller is written there only when asked.
TEST_F(ZvctlLink, WriteListSendsWhatDiffersToTheControllerTheProjectCameFrom) {
    SimState controller;
    controller.AddRemotes(0, 30, 9000);
    SimState edited = controller;
    // Remote 7 is renamed, which is the only difference between project and controller.
    TpilotClass remote(edited.remotes.at(7));
    remote.setNazwa(QStringLiteral("Furtka"));
    edited.remotes[7] = remote.GetData();
    const QString file = SaveProject("p.zv", edited);
    const QString backups = dir.filePath("kopie");

    SimState other = controller;
    other.status[9] = 'X'; // another identification
    Serve(other);
    // A project whose status does not match the controller is refused with usage code 2.
    const ZvctlResult refused = Run({"write-list", "--in", file, "--backup-dir", backups});
    EXPECT_EQ(refused.code, 2);
    EXPECT_TRUE(refused.err.contains("--other-controller")) << refused.err.constData();
    // No request with the remote write code 0x05 was sent.
    EXPECT_EQ(CountRequests(0x05), 0);
    const ZvctlResult allowed =
        Run({"write-list", "--in", file, "--backup-dir", backups, "--other-controller"});
    EXPECT_EQ(allowed.code, 0) << allowed.err.constData();
    sim->Stop();

    Serve(controller);
    // This emulator has the same identification as the project.
    const ZvctlResult written = Run({"write-list", "--in", file, "--backup-dir", backups});
    ASSERT_EQ(written.code, 0) << written.err.constData();
    // Only position 7 is sent.
    EXPECT_EQ(WrittenPositions(), QList<int>{7});
    EXPECT_EQ(CountRequests(0x04), 30 + 1) << "the list read for the backup, and one read back";
    EXPECT_EQ(sim->Dump()["remotes"], edited.ToJson()["remotes"]);
}

// The line goes when the 501st record is sent. The emulator's state then holds the first 500
// records of the project; a resumed write there sends only the other 524.
TEST_F(ZvctlLink, ACutWriteSaysHowFarItGotAndResumesFromThere) {
    SimState controller;
    // 1024 remotes from serial 100001, none equal to the project's records.
    controller.AddRemotes(0, 1024, 100001);
    SimOptions options;
    options.unplugAfter = 500; // records written
    options.unplugCode = 0x05;
    sim = std::make_unique<SimServer>(SimController(controller), options);
    QString error;
    ASSERT_TRUE(sim->Start(&error)) << qPrintable(error);
    const SimState project = Project(1024);
    const QString file = SaveProject("p.zv", project);
    const QString backups = dir.filePath("kopie");

    const ZvctlResult cut =
        Run({"write-list", "--in", file, "--no-list-read", "--backup-dir", backups});
    EXPECT_EQ(cut.code, 1);
    const QString err = QString::fromLocal8Bit(cut.err);
    // The report says how many records got through before the line went.
    EXPECT_TRUE(err.contains("written: 500 of 1024\n")) << cut.err.constData();
    const QStringList backup = err.split('\n').filter(QRegularExpression("^backup: "));
    // Two "backup: " lines, both naming the same file.
    ASSERT_EQ(backup.size(), 2) << cut.err.constData();
    EXPECT_EQ(backup[0], backup[1]);
    // mid(8) drops "backup: ", which is eight characters.
    EXPECT_TRUE(QFile::exists(backup[1].mid(8)));

    // What --save writes and --state loads.
    SimState saved;
    // The emulator's dump is turned back into a state, carrying the 500 written records into the
    // new emulator.
    ASSERT_TRUE(saved.FromJson(sim->Dump(), &error)) << qPrintable(error);
    sim->Stop();
    Serve(saved);
    const ZvctlResult resumed =
        Run({"write-list", "--in", file, "--no-list-read", "--backup-dir", backups, "--resume"});
    ASSERT_EQ(resumed.code, 0) << resumed.err.constData();
    // The resumed write reports the 500 records found in place and the position it continues from.
    EXPECT_TRUE(QString::fromLocal8Bit(resumed.err)
                    .contains("Pilotów już zapisanych w module: 500. Zapis jest kontynuowany od "
                              "pozycji 500."))
        << resumed.err.constData();
    const QList<int> written = WrittenPositions();
    // 1024 minus the 500 already there leaves 524 writes, positions 500 to 1023.
    ASSERT_EQ(written.size(), 524);
    EXPECT_EQ(written.first(), 500);
    EXPECT_EQ(written.last(), 1023);
    // Positions 0 to 500 are read, 500 being the first that differs, and then each of the 524
    // written records is read back.
    EXPECT_EQ(CountRequests(0x04), 501 + 524); // up to the first difference, then the check
    EXPECT_TRUE(QString::fromUtf8(resumed.out).contains("Zapis sprawdzony: 1024 piloty"));
    EXPECT_EQ(sim->Dump()["remotes"], project.ToJson()["remotes"]);
}

TEST_F(ZvctlLink, NoVerifyLeavesOutTheReadBack) {
    // `reads` is the number of requests with `readCode` after the first request with `writeCode`.
    // `verified`, when set, must appear on stdout.
    struct Case {
        QStringList command;
        QStringList more;
        char readCode;
        char writeCode;
        int reads;
        const char* verified;
    };
    // Five remotes give five reads back, and a configuration gives one.
    const Case cases[] = {
        {{"write-list"}, {}, 0x04, 0x05, 5, "Zapis sprawdzony: 5 pilotów"},
        {{"write-list"}, {"--no-verify"}, 0x04, 0x05, 0, nullptr},
        {{"write-config"}, {}, 0x02, 0x03, 1, "Zapis konfiguracji sprawdzony."},
        {{"write-config"}, {"--no-verify"}, 0x02, 0x03, 0, nullptr},
    };
    const QString file = SaveProject("p.zv", Project(5));
    for (const Case& c : cases) {
        // A fresh empty emulator per case, so the request counts start at zero.
        Serve();
        // --no-list-read keeps every read before the write out of the count, and --no-verify is
        // added through `more`.
        const ZvctlResult r = Run(c.command + QStringList{"--in", file, "--no-list-read"}, c.more);
        const QString what = (c.command + c.more).join(' ');
        ASSERT_EQ(r.code, 0) << qPrintable(what) << r.err.constData();
        EXPECT_EQ(CountRequestsAfter(c.readCode, c.writeCode), c.reads) << qPrintable(what);
        if (c.verified)
            EXPECT_TRUE(QString::fromUtf8(r.out).contains(c.verified)) << qPrintable(what);
        else
            EXPECT_FALSE(r.out.contains("sprawdzony")) << qPrintable(what);
        // Stopped before the next case's Serve.
        sim->Stop();
    }
}

// Output 1's time, or the last byte (the lock), stored otherwise than sent.
TEST_F(ZvctlLink, WriteConfigReadBackOtherwiseExitsWithFour) {
    SimState project;
    project.config.replace(9, 5, "Brama");
    const QString file = SaveProject("c.zv", project);
    // Two rounds: one alters output 1's time, the other the last byte.
    for (const bool last : {false, true}) {
        SimOptions options;
        (last ? options.corruptLastEvery : options.corruptRecordEvery) = 1;
        sim = std::make_unique<SimServer>(SimController(SimState{}), options);
        QString error;
        ASSERT_TRUE(sim->Start(&error)) << qPrintable(error);
        const ZvctlResult r = Run({"write-config", "--in", file, "--no-list-read"});
        EXPECT_EQ(r.code, 4);
        // The message lists the differing byte: 1 for output 1's time, 41 for the last byte.
        EXPECT_TRUE(
            QString::fromLocal8Bit(r.err).contains(QString("Konfiguracja odczytana po zapisie "
                                                           "różni się od wysłanej (bajty: %1).")
                                                       .arg(last ? 41 : 1)))
            << r.err.constData();
        EXPECT_FALSE(r.out.contains("sprawdzony"));
    }
}

TEST_F(ZvctlLink, ExitCodesForUsageFileAndLink) {
    Serve();
    // No --port given: usage error 2.
    EXPECT_EQ(RunZvctl({"status"}).code, 2);
    // read-list without --out: usage error 2.
    EXPECT_EQ(Run({"read-list"}).code, 2);
    // A project that does not exist: file failure 3.
    EXPECT_EQ(Run({"write-list", "--in", dir.filePath("missing.zv")}).code, 3);
    // A device path that does not exist: link failure 1.
    EXPECT_EQ(RunZvctl({"--port", dir.filePath("nothing"), "status"}).code, 1);
    // After SetMuted(true), status fails with link code 1 and explains why on stderr.
    sim->SetMuted(true);
    const ZvctlResult silent = Run({"status"});
    EXPECT_EQ(silent.code, 1);
    EXPECT_FALSE(silent.err.isEmpty());
}

} // namespace
