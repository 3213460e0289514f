// zvctl's list commands against an emulator that answers requests after their exchange gave
// up, in real time on a real pseudo-terminal. What is asserted holds however fast the
// machine runs: a command gives the controller's exact list, or fails with exit code 1;
// never a wrong list, and never a success that left remotes behind.
#include "device/remote_record.h"
#include "sim_project.h"
#include "zvctl_run.h"
#include "zvsim/sim_server.h"

#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdio>

namespace {

constexpr int RunLimitMs = 150000;

// Position and serial number of each remote, in position order.
using Held = QList<QPair<int, qint64>>;

Held HeldBy(const SimState& state) {
    Held out;
    for (const auto& entry : state.remotes)
        out.append({entry.first, TpilotClass(entry.second).sn()});
    return out;
}

class LateReplies : public ::testing::Test {
protected:
    // The controller answers every K-th request 1.1 s late, past the exchange's time-out,
    // on a line paced as at 19200 baud: the answer to the repeated request follows the late
    // reply a reply's wire time later, as it would on a real line.
    void Serve(const SimState& state, int lateEvery) {
        SimOptions options;
        options.pace = true;
        options.lateEvery = lateEvery;
        sim = std::make_unique<SimServer>(SimController(state), options);
        QString error;
        ASSERT_TRUE(sim->Start(&error)) << qPrintable(error);
    }
    ZvctlResult Run(const QStringList& command) {
        return RunZvctl(QStringList{"--port", sim->DevicePath()} + command, QString(), {},
                        QString(), RunLimitMs);
    }
    static Held HeldIn(const QString& project) {
        const ZvctlResult dump = RunZvctl({"dump", project, "--json"});
        EXPECT_EQ(dump.code, 0) << qPrintable(project);
        Held out;
        for (const QJsonValue& v : QJsonDocument::fromJson(dump.out)["remotes"].toArray())
            out.append({v["idx"].toInt(), qint64(v["sn"].toDouble())});
        return out;
    }
    Held HeldByController() const {
        SimState now;
        QString error;
        EXPECT_TRUE(now.FromJson(sim->Dump(), &error)) << qPrintable(error);
        return HeldBy(now);
    }
    int Requests() const { return int(sim->Requests().size()); }

    QTemporaryDir dir;
    std::unique_ptr<SimServer> sim;
};

TEST_F(LateReplies, ReadListWithEverySeventhReplyLateGivesTheExactList) {
    SimState state;
    state.AddRemotes(0, 40, 100001);
    Serve(state, 7);
    const QString file = dir.filePath("p.zv");
    QElapsedTimer took;
    took.start();
    const ZvctlResult read = Run({"read-list", "--out", file});
    std::printf("read-list of 40 remotes, every 7th reply late: exit %d in %lld ms, %d requests\n",
                read.code, took.elapsed(), Requests());
    ASSERT_NE(read.code, -1) << "zvctl did not end";
    EXPECT_GT(Requests(), 2 + 4 + 40) << "no late reply was waited for";
    if (read.code != 0) {
        EXPECT_EQ(read.code, 1) << read.err.constData();
        EXPECT_FALSE(QFile::exists(file));
        return;
    }
    EXPECT_EQ(HeldIn(file), HeldBy(state)) << read.err.constData();
}

// Each reply late: the backup's list read and the write's own slot bit list read both meet
// the replies of the requests before them first.
TEST_F(LateReplies, WriteListWithEachReplyLateClearsWhatItMustAndBacksUpTheWholeList) {
    SimState state;
    state.AddRemotes(0, 6, 9000);
    Serve(state, 1);
    SimState project;
    project.AddRemotes(0, 2, 700000);
    const QString file = SaveSimProject(dir.filePath("p.zv"), project);
    const QString backups = dir.filePath("kopie");
    QElapsedTimer took;
    took.start();
    const ZvctlResult write =
        Run({"write-list", "--in", file, "--no-verify", "--backup-dir", backups});
    std::printf("write-list of 2 remotes over 6, each reply late: exit %d in %lld ms, %d "
                "requests\n",
                write.code, took.elapsed(), Requests());
    ASSERT_NE(write.code, -1) << "zvctl did not end";
    // A backup, once made, holds the six remotes the controller had: never none.
    for (const QFileInfo& backup : QDir(backups).entryInfoList({"*.zv"}, QDir::Files))
        EXPECT_EQ(HeldIn(backup.filePath()), HeldBy(state)) << write.err.constData();
    if (write.code != 0) {
        EXPECT_EQ(write.code, 1) << write.err.constData();
        return;
    }
    EXPECT_EQ(QDir(backups).entryList({"*.zv"}, QDir::Files).size(), 1);
    EXPECT_EQ(HeldByController(), HeldBy(project)) << write.err.constData();
}

} // namespace
