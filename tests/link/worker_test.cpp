// The transfer worker's simple modes over a real pseudo-terminal against the emulator.
#include "device/frame.h"
#include "link_rig.h"
#include "log/diagnostic_log.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

using namespace WorkerModes;

namespace {

int CountLines(const QStringList& lines, const QString& part) {
    int n = 0;
    for (const QString& line : lines)
        n += line.contains(part);
    return n;
}

using WorkerTest = LogCaptureTest;

TEST_F(WorkerTest, StatusAnsweredAtTheSecondAttempt) {
    LinkRig rig;
    ASSERT_TRUE(rig.Start());
    rig.sim.SetMuted(true);
    const auto unmuteAt = rig.clock.Now() + std::chrono::milliseconds(500); // first attempt
    rig.clock.onTimedOut = [&](std::chrono::milliseconds now) {
        if (now >= unmuteAt)
            rig.sim.SetMuted(false);
    };
    EXPECT_EQ(rig.Run(_m_stat), _s_ok);
    // The worker reports the state before it writes its closing log lines.
    QStringList log;
    ASSERT_TRUE(WaitFor([&] {
        log += DiagLog::TakePending();
        return CountLines(log, "do_Send OK") == 1;
    }));
    EXPECT_EQ(CountLines(log, "SendProc: AA AA 55 02 00 AB"), 2);
    EXPECT_EQ(rig.link.tl.Get(ExchangeSlots::Result), SimState().status);
    EXPECT_EQ(rig.Worker()._done_.load(), _m_stat);
}

TEST_F(WorkerTest, SilentControllerFailsAfterFourAttemptsAndTheWorkerEnds) {
    LinkRig rig;
    ASSERT_TRUE(rig.Start());
    rig.sim.SetMuted(true);
    EXPECT_EQ(rig.Run(_m_cfgRd), _s_err);
    ASSERT_TRUE(WaitFor([&] { return rig.link.state.load() == _s_end; }));
    EXPECT_TRUE(rig.Worker().wait(1000));
    const QStringList log = DiagLog::TakePending();
    EXPECT_EQ(CountLines(log, "SendProc: "), 4);
    EXPECT_EQ(rig.sim.Requests().size(), 4); // each reached the line before its time ran
    EXPECT_EQ(CountLines(log, "do_Send ERR"), 1);
    EXPECT_EQ(CountLines(log, "====================================="), 1);
}

// The rig's clock stands still while a reply is on its way: a controller that takes far
// longer in real time than the clock's waits ever do is still answered at the first attempt.
TEST_F(WorkerTest, SlowReplyIsNeverLateOnTheRigsClock) {
    SimOptions slow;
    slow.turnaround = std::chrono::milliseconds(400);
    LinkRig rig({}, slow);
    ASSERT_TRUE(rig.Start());
    const auto start = rig.clock.Now();
    EXPECT_EQ(rig.Run(_m_stat), _s_ok);
    EXPECT_EQ(rig.sim.Requests().size(), 1);
    EXPECT_EQ(rig.clock.Now(), start);
}

TEST_F(WorkerTest, SendModeCarriesTheOwnersBytesAndConfigWriteStores) {
    LinkRig rig;
    ASSERT_TRUE(rig.Start());
    EXPECT_EQ(rig.Run(_m_send, QByteArray(1, Cmd::ReadStatus)), _s_ok);
    EXPECT_EQ(rig.link.tl.Get(ExchangeSlots::Result).size(), 29);
    QByteArray config = SimState().config;
    config[9] = 'Q';
    config[33] = 'p';
    EXPECT_EQ(rig.Run(_m_cfgWR, QByteArray(1, Cmd::WriteConfig) + config.mid(1)), _s_ok);
    EXPECT_EQ(rig.Run(_m_chkpass), _s_ok);
    EXPECT_EQ(rig.link.tl.Get(ExchangeSlots::Result), config);
    // The communication password never reaches the log.
    for (const QString& line : DiagLog::TakePending())
        EXPECT_FALSE(line.contains(" 70 ")) << qPrintable(line);
}

TEST_F(WorkerTest, StopWhileIdleEndsTheWorker) {
    LinkRig rig;
    ASSERT_TRUE(rig.Start());
    rig.Worker().SetMode(_m_STOP);
    ASSERT_TRUE(WaitFor([&] { return rig.link.state.load() == _s_end; }));
    EXPECT_TRUE(rig.Worker().wait(5000));
}

TEST_F(WorkerTest, TerminationDuringAnExchangeEndsItWithinOnePollAndLeavesNoResultLine) {
    LinkRig rig;
    const auto stopAt = rig.clock.Now() + std::chrono::milliseconds(500); // first attempt
    ASSERT_TRUE(rig.Start());
    rig.sim.SetMuted(true);
    TRW_thread* worker = rig.link.Worker();
    rig.clock.onTimedOut = [&](std::chrono::milliseconds now) {
        if (now >= stopAt)
            worker->Terminate();
    };
    rig.Worker().SetMode(_m_stat);
    // The event loop runs meanwhile: the clock waits for the request to reach the line.
    ASSERT_TRUE(WaitFor([&] { return worker->isFinished(); }));
    EXPECT_EQ(rig.clock.Now(), stopAt);
    EXPECT_EQ(rig.link.state.load(), _s_end);
    const QStringList log = DiagLog::TakePending();
    EXPECT_EQ(CountLines(log, "SendProc: "), 1);
    EXPECT_EQ(CountLines(log, "do_Send OK") + CountLines(log, "do_Send ERR"), 0);
}

TEST_F(WorkerTest, MutedControllerFailsCleanlyAndANewWorkerStarts) {
    LinkRig rig;
    ASSERT_TRUE(rig.Start());
    rig.sim.SetMuted(true);
    EXPECT_EQ(rig.Run(_m_stat), _s_err);
    ASSERT_TRUE(WaitFor([&] { return rig.link.state.load() == _s_end; }));
    rig.link.StopLink();
    EXPECT_TRUE(rig.comm.Enabled());
    rig.sim.SetMuted(false);
    ASSERT_TRUE(rig.StartLink());
    EXPECT_EQ(rig.Run(_m_stat), _s_ok);
}

// The connection button stops the link and closes the port while a frame of the worker
// still waits in the event queue: it is never written and never reopens the port.
TEST_F(WorkerTest, FrameQueuedByAStoppedWorkerIsDropped) {
    LinkRig rig;
    ASSERT_TRUE(rig.Start());
    rig.sim.SetMuted(true);
    rig.Worker().SetMode(_m_stat);
    // No event runs here, so the handed frame stays queued.
    while (rig.HandedAt().empty())
        QThread::msleep(1);
    rig.link.StopLink();
    rig.comm.Close();
    WaitFor([] { return false; }, std::chrono::milliseconds(200));
    EXPECT_FALSE(rig.comm.Enabled());
    EXPECT_TRUE(rig.sim.Requests().isEmpty());
    EXPECT_TRUE(rig.sim.Plugged());
}

TEST_F(WorkerTest, UnplugWhileIdleStopsTheLinkAndClosesThePort) {
    LinkRig rig;
    ASSERT_TRUE(rig.Start());
    bool lost = false;
    QObject::connect(&rig.link, &LinkSession::LinkLost, &rig.link, [&] { lost = true; });
    rig.sim.Unplug();
    ASSERT_TRUE(WaitFor([&] { return lost; }, std::chrono::milliseconds(3000)));
    EXPECT_FALSE(rig.comm.Enabled());
    EXPECT_EQ(rig.link.Worker(), nullptr);
    EXPECT_EQ(rig.link.state.load(), _s_end);
}

} // namespace
