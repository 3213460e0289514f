// zvctl's link commands against the emulator on a real pseudo-terminal.
#include "record_list.h"
#include "sim_server.h"
#include "zvctl_run.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class ZvctlLink : public ::testing::Test {
protected:
    void Serve(SimState state = {}) {
        sim = std::make_unique<SimServer>(SimController(std::move(state)), SimOptions{});
        QString error;
        ASSERT_TRUE(sim->Start(&error)) << qPrintable(error);
    }
    ZvctlResult Run(const QStringList& command, const QStringList& more = {}) {
        return RunZvctl(QStringList{"--port", sim->DevicePath()} + command + more);
    }
    QString PasswordFile(const QByteArray& text) {
        const QString path = dir.filePath("password");
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(text + "\n");
        return path;
    }
    static QJsonObject Json(const QByteArray& out) { return QJsonDocument::fromJson(out).object(); }
    // Progress on a pipe: whole lines "what: n/total", each step at most once, ending at `last`.
    static void ExpectProgressLines(const QByteArray& err, const QString& what,
                                    const QString& last) {
        EXPECT_FALSE(err.contains('\r')) << err.constData();
        const QRegularExpression step(QStringLiteral("^%1: \\d+/\\d+$").arg(what));
        QStringList steps;
        for (const QString& line : QString::fromUtf8(err).split(QLatin1Char('\n')))
            if (line.contains(what + QLatin1Char(':'))) {
                EXPECT_TRUE(step.match(line).hasMatch()) << line.toStdString();
                steps.append(line);
            }
        ASSERT_FALSE(steps.isEmpty()) << err.constData();
        EXPECT_TRUE(err.endsWith('\n'));
        EXPECT_EQ(steps.last(), what + QStringLiteral(": ") + last);
        EXPECT_EQ(steps.size(), QSet<QString>(steps.cbegin(), steps.cend()).size())
            << "a step shown twice: " << err.constData();
    }

    QTemporaryDir dir;
    std::unique_ptr<SimServer> sim;
};

TEST_F(ZvctlLink, StatusAndConfigUseTheDumpFieldNames) {
    SimState state;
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
    const ZvctlResult plain = RunZvctl({"status", "--port", sim->DevicePath()});
    EXPECT_EQ(plain.code, 0);
    EXPECT_FALSE(plain.out.isEmpty());
}

TEST_F(ZvctlLink, PasswordProtectedControllerNeedsTheSamePassword) {
    SimState state;
    state.config.replace(33, 5, "tajne");
    Serve(state);
    const ZvctlResult none = Run({"config", "--json"});
    EXPECT_EQ(none.code, 1);
    EXPECT_TRUE(QString::fromLocal8Bit(none.err).contains("W module ustawiono hasło komunikacji"));
    EXPECT_EQ(Run({"config", "--password-file", PasswordFile("inne")}).code, 1);
    const ZvctlResult hidden = Run({"config", "--json", "--password-file", PasswordFile("tajne")});
    ASSERT_EQ(hidden.code, 0);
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
    state.AddRemotes(0, 6, 9000);
    Serve(state);
    const QString project = dir.filePath("p.zv");
    const ZvctlResult read = Run({"read-list", "--out", project}, {});
    ASSERT_EQ(read.code, 0) << read.err.constData();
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
    ASSERT_EQ(RunZvctl({"import-csv", csv, "--into", two}).code, 0);
    const ZvctlResult write = Run({"write-list", "--in", two});
    ASSERT_EQ(write.code, 0) << write.err.constData();
    ExpectProgressLines(write.err, "write-list", "6/6"); // two records, four slots cleared
    const QJsonArray remotes = sim->Dump()["remotes"].toArray();
    ASSERT_EQ(remotes.size(), 2);
    EXPECT_EQ(remotes[0].toObject()["serial"].toInt(), 777);
    EXPECT_EQ(remotes[1].toObject()["index"].toInt(), 1);
}

// The command-line form of the window's question: a project with no remotes clears the
// controller only when asked to, and one whose remote records are damaged is never written.
TEST_F(ZvctlLink, WriteListNeverClearsAControllerUnasked) {
    SimState state;
    state.AddRemotes(0, 3, 9000);
    Serve(state);
    const auto save = [&](const QString& name, const QByteArray& count, int records) {
        DtList list{state.config, state.status, count};
        for (int i = 0; i < records; ++i)
            list.append(state.remotes.at(i));
        EXPECT_TRUE(SaveDtList(list, dir.filePath(name), QString()));
        return dir.filePath(name);
    };
    const QString damaged = save("damaged.zv", QByteArray("\x00\x05", 2), 2);
    const QString empty = save("empty.zv", QByteArray(2, '\0'), 0);

    const ZvctlResult refused = Run({"write-list", "--in", damaged});
    EXPECT_EQ(refused.code, 3);
    EXPECT_TRUE(refused.err.contains("damaged")) << refused.err.constData();
    const ZvctlResult unasked = Run({"write-list", "--in", empty});
    EXPECT_EQ(unasked.code, 2);
    EXPECT_TRUE(unasked.err.contains("--erase-all")) << unasked.err.constData();
    EXPECT_TRUE(sim->Requests().isEmpty()); // refused before the line was used
    EXPECT_EQ(sim->Dump()["remotes"].toArray().size(), 3);

    const ZvctlResult erased = Run({"write-list", "--in", empty, "--erase-all"});
    ASSERT_EQ(erased.code, 0) << erased.err.constData();
    EXPECT_TRUE(sim->Dump()["remotes"].toArray().isEmpty());
}

TEST_F(ZvctlLink, WriteConfigSendsTheProjectsConfiguration) {
    SimState state;
    state.config.replace(9, 5, "Brama");
    Serve(state);
    const QString project = dir.filePath("c.zv");
    ASSERT_EQ(Run({"read-list", "--out", project}).code, 0);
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
    f.write("position,serial,name,key1,key2,key3,key4,key5,key6,key7,key8\n5,777,Anna,1,,,,,,,\n");
    f.close();
    ASSERT_EQ(RunZvctl({"import-csv", csv, "--into", one}).code, 0);

    const QString backups = dir.filePath("kopie");
    const ZvctlResult write = Run({"write-list", "--in", one, "--backup-dir", backups});
    ASSERT_EQ(write.code, 0) << write.err.constData();
    const QFileInfoList files = QDir(backups).entryInfoList({"*.zv"}, QDir::Files);
    ASSERT_EQ(files.size(), 1);
    const ZvctlResult held = RunZvctl({"dump", files[0].filePath(), "--json"});
    ASSERT_EQ(held.code, 0);
    const QJsonArray before = Json(held.out)["remotes"].toArray();
    ASSERT_EQ(before.size(), 3);
    EXPECT_EQ(before[2].toObject()["sn"].toInt(), 9002);
    EXPECT_EQ(Json(held.out)["config"].toObject()["name"].toString(), "Stara");
    EXPECT_EQ(sim->Dump()["remotes"].toArray().size(), 1);

    // Without the list read the backup holds configuration and status only.
    ASSERT_EQ(Run({"write-config", "--in", one, "--backup-dir", backups, "--no-list-read"}).code,
              0);
    EXPECT_EQ(QDir(backups).entryList({"*.zv"}, QDir::Files).size(), 2);

    // A backup that cannot be written leaves the controller as it was.
    SimState fresh;
    fresh.AddRemotes(0, 2, 5000);
    sim->Stop();
    Serve(fresh);
    const ZvctlResult refused = Run({"write-list", "--in", one, "--backup-dir", csv + "/x"});
    EXPECT_EQ(refused.code, 3);
    EXPECT_TRUE(QString::fromLocal8Bit(refused.err).contains("kopii zapasowej"));
    EXPECT_EQ(sim->Dump()["remotes"].toArray().size(), 2);
}

// Twenty backups of this controller named with later times (a clock that was ahead, a folder
// from another PC) are pruned around the new one, and the write goes ahead with it there.
TEST_F(ZvctlLink, BackupsNamedWithLaterTimesNeverCostTheNewOne) {
    SimState state;
    state.AddRemotes(0, 2, 9000);
    Serve(state);
    const QString project = dir.filePath("p.zv");
    QDir backups(dir.filePath("kopie"));
    ASSERT_EQ(Run({"read-list", "--out", project}).code, 0);
    ASSERT_EQ(Run({"write-config", "--in", project, "--backup-dir", backups.path()}).code, 0);
    const QStringList made = backups.entryList({"*.zv"}, QDir::Files);
    ASSERT_EQ(made.size(), 1);
    const QString controller = made[0].left(made[0].lastIndexOf('_'));
    for (int i = 10; i < 30; ++i)
        ASSERT_TRUE(
            QFile::copy(backups.filePath(made[0]),
                        backups.filePath(controller + QString("_20990101-1200%1-000.zv").arg(i))));
    ASSERT_TRUE(backups.remove(made[0]));

    // The controller now holds five remotes; the project's two replace them.
    SimState five;
    five.AddRemotes(0, 5, 7000);
    sim->Stop();
    Serve(five);
    const ZvctlResult write = Run({"write-list", "--in", project, "--backup-dir", backups.path()});
    ASSERT_EQ(write.code, 0) << write.err.constData();
    const QString printed =
        QString::fromLocal8Bit(write.err).section("backup: ", 1).section('\n', 0, 0);
    ASSERT_TRUE(QFile::exists(printed)) << qPrintable(printed);
    EXPECT_FALSE(printed.contains("_2099")) << qPrintable(printed);
    const ZvctlResult held = RunZvctl({"dump", printed, "--json"});
    ASSERT_EQ(held.code, 0);
    EXPECT_EQ(Json(held.out)["remotes"].toArray().size(), 5);
    EXPECT_EQ(sim->Dump()["remotes"].toArray().size(), 2);
    EXPECT_EQ(backups.entryList({"*.zv"}, QDir::Files).size(), 20);
}

TEST_F(ZvctlLink, ExitCodesForUsageFileAndLink) {
    Serve();
    EXPECT_EQ(RunZvctl({"status"}).code, 2);
    EXPECT_EQ(Run({"read-list"}).code, 2);
    EXPECT_EQ(Run({"write-list", "--in", dir.filePath("missing.zv")}).code, 3);
    EXPECT_EQ(RunZvctl({"--port", dir.filePath("nothing"), "status"}).code, 1);
    sim->SetMuted(true);
    const ZvctlResult silent = Run({"status"});
    EXPECT_EQ(silent.code, 1);
    EXPECT_FALSE(silent.err.isEmpty());
}

} // namespace
