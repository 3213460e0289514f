// Reply shapes no healthy controller sends: a scripted line answers the worker's frames
// directly into the receive buffer.
#include "diagnostic_log.h"
#include "frame.h"
#include "link_rig.h"
#include "sim_controller.h"
#include "slot_bits.h"

#include <gtest/gtest.h>

namespace {

struct ScriptedLine {
    // `shape` may change each reply; the request number counts from 1.
    explicit ScriptedLine(std::function<QByteArray(int, const QByteArray&)> shape)
        : worker(tl, rxl, &state) {
        worker.SendProc = [this, shape](const QByteArray& frame) {
            QByteArray copy = frame, data;
            if (!TakeFrameFrom(copy, data, false))
                return;
            ++requests;
            for (const QByteArray& reply : controller.Answer(data))
                rxl.Append(BuildFrame(shape(requests, reply)));
        };
        worker.start();
    }
    TState Run(TMode mode) {
        state.store(_s_nil);
        worker.SetMode(mode);
        WaitFor([&] {
            const TState s = state.load();
            return (s == _s_ok || s == _s_err) && worker.GetMode() == _m_none &&
                   worker._mode_.load() == _m_none;
        });
        return state.load();
    }
    SimController controller;
    ExchangeSlots tl;
    RxBuffer rxl;
    std::atomic<TState> state{_s_nil};
    std::atomic<int> requests{0};
    TRW_thread worker;
};

TEST(WorkerProtocol, ShortBitBlockIsAskedAgainAndBlocksArriveReversed) {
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

TEST(WorkerProtocol, ReplyWithAnotherCodeIsLoggedAndTheCommandFails) {
    FastClock fast;
    DiagLog::SetEnabled(true);
    DiagLog::TakePending();
    ScriptedLine line([](int, const QByteArray&) { return QByteArray(1, 0x05); });
    EXPECT_EQ(line.Run(_m_stat), _s_err);
    const QString log = DiagLog::TakePending().join('\n');
    DiagLog::SetEnabled(false);
    EXPECT_TRUE(log.contains("SendRx: RX \"5\""));
    EXPECT_TRUE(log.contains("Rx  5, waiting for  0"));
    EXPECT_EQ(line.requests.load(), 4);
}

} // namespace
