// Reply shapes no healthy controller sends: a scripted line answers the worker's frames
// directly into the receive buffer, before the worker starts waiting, so the wait clock
// alone decides every time-out.
#include "device/frame.h"
#include "device/remote_record.h"
#include "device/slot_bits.h"
#include "link/link_constants.h"
#include "link_rig.h"
#include "log/diagnostic_log.h"
#include "support/log_capture.h"
#include "zvsim/sim_controller.h"

#include <gtest/gtest.h>

using namespace WorkerModes;

namespace {

using std::chrono::milliseconds;

// A shape that returns a null array leaves the request unanswered.
using Shape = std::function<QByteArray(int, const QByteArray&)>;

struct ScriptedLine {
    // `shape` may change each reply; the request number counts from 1.
    explicit ScriptedLine(Shape shape, SimState simState = {})
        : controller(std::move(simState))
        , worker(tl, rxl, &state) {
        worker.SendProc = [this, shape](const QByteArray& frame) {
            QByteArray copy = frame, data;
            if (!TakeFrameFrom(copy, data, false))
                return;
            ++requests;
            sent.append(data);
            sentAt.append(clock.Now().count());
            QByteArray frames = held;
            held.clear();
            for (const QByteArray& reply : controller.Answer(data)) {
                const QByteArray out = shape(requests, reply);
                if (!out.isNull())
                    (late && late(requests) ? held : frames).append(BuildFrame(out));
            }
            if (requests == split) {
                rest = frames.mid(frames.size() - 10);
                frames.chop(10);
            }
            if (!frames.isEmpty())
                rxl.Append(frames);
        };
        clock.onTimedOut = [this](Clock::Millis) {
            if (!rest.isEmpty())
                rxl.Append(rest);
            rest.clear();
        };
        worker.start();
    }
    TState Run(TMode mode, const QByteArray& request = {}) {
        if (!request.isEmpty())
            tl.Set(ExchangeSlots::Request, request);
        state.store(_s_nil);
        worker.SetMode(mode);
        WaitFor([&] {
            const TState s = state.load();
            return (s == _s_ok || s == _s_err) && worker.GetMode() == _m_none &&
                   worker._mode_.load() == _m_none;
        });
        return state.load();
    }
    int Count(char code) const {
        int n = 0;
        for (const QByteArray& r : sent)
            n += r[0] == code;
        return n;
    }
    TestClock clock{milliseconds(0)}; // replies are there before any wait
    SimController controller;
    ExchangeSlots tl;
    RxBuffer rxl;
    std::atomic<TState> state{_s_nil};
    std::atomic<int> requests{0};
    QList<QByteArray> sent;  // written on the worker thread; read once it is idle
    QList<long long> sentAt; // clock time of each request
    // Requests answered late: after the exchange gave up on them, just ahead of the next
    // request's own reply, as a controller that was busy answers. Set before a run.
    std::function<bool(int)> late;
    QByteArray held; // the late reply not sent yet
    // The request whose replies come in two parts, the last bytes at the next wait that
    // runs out; set before a run.
    int split = 0;
    QByteArray rest;
    TRW_thread worker;
};

QByteArray Unchanged(int, const QByteArray& reply) {
    return reply;
}

QByteArray Unanswered(int, const QByteArray&) {
    return {};
}

class WorkerProtocol : public LogCaptureTest {
protected:
    static QString Log() { return DiagLog::TakePending().join('\n'); }
};

// Record entries as the window sends them for _m_pltWR: tag, then the 30 record bytes.
QByteArray RecordEntries(int count) {
    QByteArray out;
    for (int i = 0; i < count; ++i) {
        TpilotClass remote;
        remote.SetIndex(uint16_t(10 + i));
        remote.setSn(uint32_t(900 + i));
        out += LinkConst::RecordTag + remote.GetData();
    }
    return out;
}

TEST_F(WorkerProtocol, ShortBitBlockIsAskedAgainAndBlocksArriveReversed) {
    ScriptedLine line([](int n, const QByteArray& reply) {
        QByteArray out = reply;
        if (out[0] == Cmd::ReadBits && out.size() == 34)
            out[2] = 0x01; // the last list byte of each block comes first
        return n == 2 ? out.left(33) : out;
    });
    EXPECT_EQ(line.Run(_m_RD_LV), _s_ok);
    EXPECT_EQ(line.requests.load(), 5);
    const QByteArray bits = line.tl.Get(ExchangeSlots::Result).mid(1);
    for (int k = 0; k < 4; ++k)
        EXPECT_TRUE(SlotBits::Test(bits, 256 * k + 248)) << k;
    EXPECT_EQ(SlotBits::Count(bits), 4);
}

TEST_F(WorkerProtocol, ReplyWithAnotherCodeIsLoggedAndTheCommandFails) {
    ScriptedLine line([](int, const QByteArray&) { return QByteArray(1, 0x05); });
    EXPECT_EQ(line.Run(_m_stat), _s_err);
    const QString log = Log();
    EXPECT_TRUE(log.contains("SendRx: RX \"5\""));
    EXPECT_TRUE(log.contains("Rx  5, waiting for  0"));
    EXPECT_EQ(line.requests.load(), 4);
}

TEST_F(WorkerProtocol, GivenRecordsAreWrittenInOrder) {
    ScriptedLine line(Unchanged);
    EXPECT_EQ(line.Run(_m_pltWR, RecordEntries(3)), _s_ok);
    ASSERT_EQ(line.sent.size(), 3);
    EXPECT_EQ(line.sent[0].toHex(),
              QByteArray(1, Cmd::WriteRemote).toHex() + "000a" + RecordEntries(1).mid(3).toHex());
    EXPECT_EQ(line.sent[2].mid(1, 2).toHex(), "000c");
    EXPECT_EQ(line.controller.State().remotes.count(11), 1u);
    EXPECT_EQ(line.worker.progresPos(), 3);
    EXPECT_EQ(line.worker._done_.load(), _m_pltWR);
    EXPECT_TRUE(Log().contains("WrPlt OK"));
}

// Before its first success a record write has no retry window: one exchange of four
// attempts, then "WrPlt ERR". An echo that names another record is no answer.
TEST_F(WorkerProtocol, FirstRecordWithoutAGoodEchoEndsTheWrite) {
    struct Case {
        const char* name;
        Shape shape;
        const char* line;
        int requests;
    };
    const Case cases[] = {
        {"no echo", Unanswered, "WrPlt ERR", 4},
        {"echo with another index",
         [](int, const QByteArray& reply) {
             QByteArray out = reply;
             out[2] = char(out[2] + 1);
             return out;
         },
         "Rx 05 00 0B , waiting for 05 00 0A", 4},
    };
    for (const Case& c : cases) {
        ScriptedLine line(c.shape);
        EXPECT_EQ(line.Run(_m_pltWR, RecordEntries(2)), _s_err) << c.name;
        EXPECT_EQ(line.requests.load(), c.requests) << c.name;
        const QString log = Log();
        EXPECT_TRUE(log.contains(c.line)) << c.name << qPrintable(log);
        EXPECT_TRUE(log.contains("WrPlt ERR")) << c.name;
    }
}

TEST_F(WorkerProtocol, ListWriteFailsWhenTheControllersListCannotBeRead) {
    ScriptedLine line(Unanswered);
    EXPECT_EQ(line.Run(_m_PltWREx, LinkConst::BitListTag + SlotBits::Empty()), _s_err);
    EXPECT_EQ(line.Count(Cmd::WriteRemote), 0);
    EXPECT_TRUE(Log().contains("WrPlt ERR - list not read"));
}

TEST_F(WorkerProtocol, ListWriteFailsWhenAClearIsNeverAnswered) {
    SimState state;
    state.AddRemotes(7, 1, 500);
    ScriptedLine line(
        [](int, const QByteArray& reply) {
            return reply[0] == Cmd::WriteRemote ? QByteArray() : reply;
        },
        state);
    EXPECT_EQ(line.Run(_m_PltWREx, LinkConst::BitListTag + SlotBits::Empty()), _s_err);
    EXPECT_EQ(line.Count(Cmd::WriteRemote), 4);
    EXPECT_TRUE(Log().contains("WrPlt ERR"));
}

// Bytes behind the bit list that are no record entries are never sent as records: only
// the clearing of the controller's own remote goes out.
TEST_F(WorkerProtocol, ListWriteSendsOnlyTaggedRecordEntries) {
    SimState state;
    state.AddRemotes(7, 1, 500);
    ScriptedLine line(Unchanged, state);
    EXPECT_EQ(line.Run(_m_PltWREx, LinkConst::BitListTag + SlotBits::Empty() + "\x01\x02\x03"),
              _s_ok);
    ASSERT_EQ(line.Count(Cmd::WriteRemote), 1);
    EXPECT_EQ(line.sent.last(), QByteArray(1, Cmd::WriteRemote) + QByteArray::fromHex("0007") +
                                    QByteArray(TpilotClass::RecordSize - 2, '\0'));
}

// A list read whose record requests stay unanswered goes on for the retry window after the
// last success (the bit list), then fails.
TEST_F(WorkerProtocol, ListReadFailsOnceItsRetryWindowCloses) {
    SimState state;
    state.AddRemotes(3, 2, 100);
    ScriptedLine line(
        [](int, const QByteArray& reply) {
            return reply[0] == Cmd::ReadRemote ? QByteArray() : reply;
        },
        state);
    EXPECT_EQ(line.Run(_m_pltRD), _s_err);
    const long long lastBits = line.sentAt[line.Count(Cmd::ReadBits) - 1];
    EXPECT_GT(line.clock.Now().count() - lastBits, LinkConst::ListRetryWindow.count());
    EXPECT_EQ(line.Count(Cmd::ReadRemote), 8); // two exchanges of four attempts
    EXPECT_EQ(line.worker.progresPos(), 0);
    EXPECT_TRUE(Log().contains("RdPlt ERR"));
}

// Replies that come after their exchange gave up, every third one or every one: a record
// reply for another position and a bit list block before the one asked for are no
// answers, so the list read is exact, and a write clears every slot it has to, though the
// slot bit list read just before it left a late block on the line.
TEST_F(WorkerProtocol, LateRepliesAreNeverTakenForTheNextExchange) {
    SimState state;
    state.AddRemotes(0, 6, 9000);
    state.AddRemotes(300, 1, 9300);
    const QByteArray bits = state.UsedBits();
    QByteArray list = LinkConst::BitListTag + bits;
    for (const auto& remote : state.remotes)
        list += LinkConst::RecordTag + remote.second;
    QByteArray keepTwo = SlotBits::Empty();
    SlotBits::Set(keepTwo, 0);
    SlotBits::Set(keepTwo, 1);
    const struct {
        const char* name;
        std::function<bool(int)> late;
    } cases[] = {{"every third", [](int n) { return n % 3 == 0; }},
                 {"every one", [](int) { return true; }}};
    for (const auto& c : cases) {
        ScriptedLine reader(Unchanged, state);
        reader.late = c.late;
        EXPECT_EQ(reader.Run(_m_pltRD), _s_ok) << c.name;
        EXPECT_EQ(reader.tl.Get(ExchangeSlots::Result).toHex(), list.toHex()) << c.name;

        ScriptedLine writer(Unchanged, state);
        writer.late = c.late;
        ASSERT_EQ(writer.Run(_m_RD_bits), _s_ok) << c.name;
        EXPECT_EQ(writer.tl.Get(ExchangeSlots::Result), LinkConst::BitListTag + bits) << c.name;
        EXPECT_EQ(writer.Run(_m_PltWREx, LinkConst::BitListTag + keepTwo), _s_ok) << c.name;
        EXPECT_EQ(writer.controller.State().UsedBits(), keepTwo) << c.name;
    }
}

// A late reply followed at once by the answer to the repeated request, whole or still
// coming in: the line is let fall quiet and the answer left on it taken off before the
// next request, so the next block costs no attempt more.
TEST_F(WorkerProtocol, AnswerLeftBehindALateReplyCostsNoFurtherAttempt) {
    for (const int split : {0, 3}) {
        ScriptedLine line(Unchanged);
        line.late = [](int n) { return n == 2; };
        line.split = split;
        EXPECT_EQ(line.Run(_m_RD_bits), _s_ok) << split;
        EXPECT_EQ(line.Count(Cmd::ReadBits), 5) << split;
        EXPECT_EQ(line.tl.Get(ExchangeSlots::Result), LinkConst::BitListTag + SlotBits::Empty());
    }
}

TEST_F(WorkerProtocol, LearningRepeatsTheCommandAfterFiveSecondsOfSilence) {
    ScriptedLine line(Unchanged);
    line.worker.SetMode(_m_newplt);
    ASSERT_TRUE(WaitFor([&] { return line.requests.load() >= 3; }));
    line.worker.break_it.store(true);
    ASSERT_TRUE(WaitFor([&] { return line.worker.GetMode() == _m_none; }));
    for (int i = 1; i < 3; ++i) {
        const long long silence = line.sentAt[i] - line.sentAt[i - 1];
        EXPECT_GT(silence, LinkConst::LearnSilence.count()) << i;
        EXPECT_LE(silence, LinkConst::LearnSilence.count() + LinkConst::ReplyPoll.count()) << i;
    }
}

} // namespace
