// The remote list modes over a real pseudo-terminal against the emulator.
#include "device/frame.h"
#include "device/remote_record.h"
#include "device/slot_bits.h"
#include "link/link_constants.h"
#include "link/link_rules.h"
#include "link/write_check.h"
#include "link_rig.h"
#include "log/diagnostic_log.h"
#include "support/log_capture.h"

#include <QJsonArray>
#include <atomic>
#include <gtest/gtest.h>

using namespace WorkerModes;

namespace {

QList<int> RemoteIndexes(const SimServer& sim) {
    QList<int> out;
    for (const QJsonValue& v : sim.Dump()["remotes"].toArray())
        out.append(v.toObject()["index"].toInt());
    return out;
}

QList<int> Range(int first, int last) {
    QList<int> out;
    for (int i = first; i <= last; ++i)
        out.append(i);
    return out;
}

SimState StateWith(int first, int count) {
    SimState state;
    state.AddRemotes(first, count, 500000);
    return state;
}

// The program's list for positions first..first+count-1, renamed so writes show.
QByteArray ListWrite(int count) {
    QList<TpilotClass> list;
    for (int i = 0; i < count; ++i) {
        TpilotClass remote;
        remote.SetIndex(uint16_t(i));
        remote.setSn(uint32_t(700000 + i));
        remote.setNazwa(QStringLiteral("Nowy %1").arg(i));
        list.push_back(remote);
    }
    return LinkRules::ComposeListWrite(list, true);
}

using ListTransferTest = LogCaptureTest;

TEST_F(ListTransferTest, EmptyListReadsFourBlocksAndAZeroBitList) {
    LinkRig rig;
    ASSERT_TRUE(rig.Start());
    EXPECT_EQ(rig.Run(_m_pltRD), _s_ok);
    EXPECT_EQ(rig.CountRequests(Cmd::ReadBits), 4);
    EXPECT_EQ(rig.CountRequests(Cmd::ReadRemote), 0);
    EXPECT_EQ(rig.link.tl.Get(ExchangeSlots::Result), LinkConst::BitListTag + SlotBits::Empty());
    EXPECT_EQ(rig.Worker()._done_.load(), _m_pltRD);
    EXPECT_FALSE(DiagLog::TakePending().join('\n').contains("RdPlt OK"));
}

TEST_F(ListTransferTest, RemotesAt3And700AreReadWithExactlyTwoRecordRequests) {
    SimState state;
    state.AddRemotes(3, 1, 111);
    state.AddRemotes(700, 1, 222);
    LinkRig rig(state);
    ASSERT_TRUE(rig.Start());
    EXPECT_EQ(rig.Run(_m_pltRD), _s_ok);
    QList<QByteArray> records;
    for (const QByteArray& r : rig.sim.Requests())
        if (r[0] == Cmd::ReadRemote)
            records.append(r);
    ASSERT_EQ(records.size(), 2);
    EXPECT_EQ(records[0].toHex(), "040003");
    EXPECT_EQ(records[1].toHex(), "0402bc");
    QByteArray bits = SlotBits::Empty();
    SlotBits::Set(bits, 3);
    SlotBits::Set(bits, 700);
    EXPECT_EQ(rig.link.tl.Get(ExchangeSlots::Result),
              LinkConst::BitListTag + bits + LinkConst::RecordTag + state.remotes[3] +
                  LinkConst::RecordTag + state.remotes[700]);
    EXPECT_EQ(rig.Worker().progresMX(), 2u);
    EXPECT_EQ(rig.Worker().progresPos(), 2);
    EXPECT_TRUE(DiagLog::TakePending().join('\n').contains("RdPlt OK"));
}

TEST_F(ListTransferTest, LvListReadsBlocksFourToSeven) {
    SimState state;
    SlotBits::Set(state.lvBits, 300);
    LinkRig rig(state);
    ASSERT_TRUE(rig.Start());
    EXPECT_EQ(rig.Run(_m_RD_LV), _s_ok);
    EXPECT_EQ(rig.link.tl.Get(ExchangeSlots::Result), LinkConst::BitListTag + state.lvBits);
    EXPECT_EQ(rig.sim.Requests().first().toHex(), "0104");
    EXPECT_EQ(rig.sim.Requests().last().toHex(), "0107");
}

// What a write checks its backup against: the used positions only, no record is read.
TEST_F(ListTransferTest, SlotBitListAloneReadsBlocksZeroToThreeAndNoRecord) {
    SimState state = StateWith(5, 2);
    SlotBits::Set(state.lvBits, 300);
    LinkRig rig(state);
    ASSERT_TRUE(rig.Start());
    EXPECT_EQ(rig.Run(_m_RD_bits), _s_ok);
    QByteArray bits = SlotBits::Empty();
    SlotBits::Set(bits, 5);
    SlotBits::Set(bits, 6);
    EXPECT_EQ(rig.link.tl.Get(ExchangeSlots::Result), LinkConst::BitListTag + bits);
    EXPECT_EQ(rig.Worker()._done_.load(), _m_RD_bits);
    EXPECT_EQ(rig.sim.Requests().first().toHex(), "0100");
    EXPECT_EQ(rig.sim.Requests().last().toHex(), "0103");
    EXPECT_EQ(rig.CountRequests(Cmd::ReadRemote), 0);
}

TEST_F(ListTransferTest, ListWriteClearsTheSlotsTheProgramNoLongerHolds) {
    LinkRig rig(StateWith(0, 10));
    ASSERT_TRUE(rig.Start());
    EXPECT_EQ(rig.Run(_m_PltWREx, ListWrite(5)), _s_ok);
    EXPECT_EQ(RemoteIndexes(rig.sim), Range(0, 4));
    EXPECT_EQ(rig.sim.Dump()["remotes"].toArray()[4].toObject()["name"].toString(), "Nowy 4");
    EXPECT_EQ(rig.CountRequests(Cmd::WriteRemote), 10);
    EXPECT_EQ(rig.Worker().progresMX(), 10u);
    EXPECT_EQ(rig.Worker()._done_.load(), _m_PltWREx);
}

QList<QByteArray> RequestsAfter(const SimServer& sim, int from, char code) {
    QList<QByteArray> out;
    for (const QByteArray& r : sim.Requests().mid(from))
        if (r[0] == code)
            out.append(r);
    return out;
}

// The controller stores the third record with a byte changed (one inside it, or its last)
// and echoes the write as sent: only reading it back shows it.
TEST_F(ListTransferTest, ReadBackOfAListWriteReadsItsBitsAndEveryRecordWritten) {
    for (const bool last : {false, true}) {
        SimOptions options;
        (last ? options.corruptLastEvery : options.corruptRecordEvery) = 3;
        LinkRig rig(StateWith(0, 10), options);
        ASSERT_TRUE(rig.Start());
        const QByteArray request = ListWrite(5);
        ASSERT_EQ(rig.Run(_m_PltWREx, request), _s_ok);
        const int written = rig.sim.Requests().size();
        ASSERT_EQ(rig.Run(_m_pltChk, request), _s_ok);
        EXPECT_EQ(RequestsAfter(rig.sim, written, Cmd::ReadBits).size(), 4);
        const QList<QByteArray> reads = RequestsAfter(rig.sim, written, Cmd::ReadRemote);
        ASSERT_EQ(reads.size(), 5);
        EXPECT_EQ(reads.first().toHex(), "040000");
        EXPECT_EQ(reads.last().toHex(), "040004");
        EXPECT_EQ(rig.Worker()._done_.load(), _m_pltChk);
        const WriteCheck::ListMismatch mismatch =
            WriteCheck::CheckList(request, rig.link.tl.Get(ExchangeSlots::Result));
        EXPECT_FALSE(mismatch.bitsDiffer);
        EXPECT_EQ(mismatch.positions, QList<int>{2}) << (last ? "last byte" : "a byte inside");
    }
}

// Where a cut write stopped: its records are read in order up to the first one the
// controller holds otherwise, and no further.
TEST_F(ListTransferTest, LeadReadBackStopsAtTheFirstRecordThatDiffers) {
    const QByteArray request = ListWrite(8);
    SimState state = StateWith(0, 10);
    const QList<QByteArray> sent = WriteCheck::Sent(request).records;
    for (int i = 0; i < 3; ++i)
        state.remotes[i] = sent[i];
    LinkRig rig(state);
    ASSERT_TRUE(rig.Start());
    ASSERT_EQ(rig.Run(_m_pltLead, request), _s_ok);
    EXPECT_EQ(rig.CountRequests(Cmd::ReadBits), 0);
    EXPECT_EQ(rig.CountRequests(Cmd::ReadRemote), 4);
    EXPECT_EQ(WriteCheck::SameLead(request, rig.link.tl.Get(ExchangeSlots::Result)), 3);
    EXPECT_EQ(rig.Worker()._done_.load(), _m_pltLead);
}

TEST_F(ListTransferTest, WriteRequestsWithoutDataFailWithTheirLine) {
    struct Case {
        TMode mode;
        QByteArray request;
        const char* line;
    };
    const Case cases[] = {
        {_m_pltWR, QByteArray(1, 0x07), "WrPlt ERR - no data to write"},
        {_m_PltWREx, QByteArray(1, 0x1E) + QByteArray(30, 0), "WrPlt ERR - no bit list"},
        {_m_PltWREx, LinkConst::BitListTag + SlotBits::Empty() + char(5) + "abcde",
         "WrPlt ERR - wrond plt record length"},
        {_m_pltChk, QByteArray(1, 0x1E) + QByteArray(30, 0), "ChkPlt ERR - no bit list"},
    };
    for (const Case& c : cases) {
        LinkRig rig;
        ASSERT_TRUE(rig.Start());
        EXPECT_EQ(rig.Run(c.mode, c.request), _s_err) << c.line;
        EXPECT_TRUE(DiagLog::TakePending().join('\n').contains(c.line)) << c.line;
    }
}

TEST_F(ListTransferTest, DefaultTestListWritesAllPositions) {
    LinkRig rig;
    ASSERT_TRUE(rig.Start());
    EXPECT_EQ(rig.Run(_m_wrdef), _s_ok);
    const QJsonArray remotes = rig.sim.Dump()["remotes"].toArray();
    ASSERT_EQ(remotes.size(), 1024);
    EXPECT_EQ(remotes[0].toObject()["name"].toString(), "Pilot    1 ");
    EXPECT_EQ(remotes[1023].toObject()["serial"].toInt(), 11024);
    EXPECT_EQ(rig.Worker().progresPos(), 1024);
}

TEST_F(ListTransferTest, LearningReportsEachRemoteAndAsksAgainAtOnce) {
    LinkRig rig(StateWith(5, 1));
    ASSERT_TRUE(rig.Start());
    // Remotes are pressed while the worker listens, the first one a second into the silence.
    const auto firstPress = rig.clock.Now() + std::chrono::milliseconds(1000);
    std::atomic<uint32_t> toPress{500000};
    rig.clock.onTimedOut = [&](std::chrono::milliseconds now) {
        if (now >= firstPress)
            if (const uint32_t serial = toPress.exchange(0))
                rig.sim.Press(serial);
    };
    rig.Worker().SetMode(_m_newplt);
    ASSERT_TRUE(WaitFor([&] { return !rig.link.tl.Get(ExchangeSlots::NewRemote).isEmpty(); }));
    EXPECT_EQ(rig.link.tl.Take(ExchangeSlots::NewRemote).toHex(), "06000520a10700");
    // Asked again the moment the remote was heard, not once the silence ran out.
    ASSERT_TRUE(WaitFor([&] { return rig.CountRequests(Cmd::Learn) >= 2; }));
    EXPECT_EQ(rig.HandedAt().at(1), firstPress);
    toPress.store(42); // not registered: position 1024
    ASSERT_TRUE(WaitFor([&] { return !rig.link.tl.Get(ExchangeSlots::NewRemote).isEmpty(); }));
    EXPECT_EQ(rig.link.tl.Get(ExchangeSlots::NewRemote).toHex(), "0604002a000000");
    rig.Worker().break_it.store(true);
    ASSERT_TRUE(WaitFor([&] { return rig.Worker().GetMode() == _m_none; }));
    EXPECT_EQ(rig.link.state.load(), _s_ok); // learning sets no state
}

// After a silence the learn request goes again; a remote pressed at any moment of that is
// heard. The rig's clock holds still while anything is on the line, so the repeat happens
// at one clock time: the press comes at each look of the worker around it (at the look
// where the silence runs out also with its notice taken in before the worker goes on), and
// where the worker hands the request over, just before and just after.
TEST_F(ListTransferTest, RemotePressedAtAnyMomentOfARepeatedLearnRequestIsHeard) {
    using std::chrono::milliseconds;
    constexpr uint32_t Serial = 42; // not registered: position 1024
    const milliseconds repeatAt = LinkConst::LearnSilence + LinkConst::ReplyPoll;
    enum class At { Look, LookNoticeIn, BeforeHanding, AfterHanding };
    struct Case {
        const char* moment;
        At at;
        milliseconds look; // after the first request
    };
    const Case cases[] = {
        {"two looks before the silence runs out", At::Look, repeatAt - 2 * LinkConst::ReplyPoll},
        {"at the last look of the silence", At::Look, repeatAt - LinkConst::ReplyPoll},
        {"as the silence runs out", At::Look, repeatAt},
        {"as the silence runs out, the notice in at once", At::LookNoticeIn, repeatAt},
        {"as the request is handed over", At::BeforeHanding, {}},
        {"just after it was handed over", At::AfterHanding, {}},
        {"at the first look after the answer", At::Look, repeatAt + LinkConst::ReplyPoll},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moment);
        std::atomic<bool> pressed{false}; // outlives the rig's worker, which presses
        LinkRig rig;
        ASSERT_TRUE(rig.Start());
        const milliseconds start = rig.clock.Now(); // the first request goes at once
        const auto pressOnce = [&pressed, &rig] {
            if (!pressed.exchange(true))
                rig.sim.Press(Serial);
        };
        rig.clock.onTimedOut = [&rig, c, start, pressOnce](milliseconds now) {
            if ((c.at != At::Look && c.at != At::LookNoticeIn) || now != start + c.look)
                return;
            const uint64_t before = rig.link.rxl.Received();
            pressOnce();
            // The user-interface thread takes the notice in while the worker holds still.
            QElapsedTimer waited;
            waited.start();
            while (c.at == At::LookNoticeIn && rig.link.rxl.Received() == before &&
                   waited.elapsed() < 5000)
                QThread::yieldCurrentThread();
        };
        TRW_thread& worker = rig.Worker();
        worker.SendProc = [&rig, c, pressOnce, send = worker.SendProc](const QByteArray& frame) {
            const bool repeat = rig.HandedAt().size() == 1;
            if (repeat && c.at == At::BeforeHanding)
                pressOnce();
            send(frame);
            if (repeat && c.at == At::AfterHanding)
                pressOnce();
        };
        worker.SetMode(_m_newplt);
        // A lost notice shows as the next repeat, a silence later.
        ASSERT_TRUE(WaitFor([&] {
            return rig.link.tl.Get(ExchangeSlots::NewRemote).size() > 1 ||
                   rig.CountRequests(Cmd::Learn) > 2;
        }));
        EXPECT_TRUE(pressed.load());
        EXPECT_EQ(rig.link.tl.Get(ExchangeSlots::NewRemote).toHex(), "0604002a000000");
    }
}

TEST_F(ListTransferTest, ReadAndWriteCompleteUnderDropsBadChecksumsAndNoise) {
    SimOptions faults;
    faults.dropEvery = 5;
    faults.corruptEvery = 4;
    faults.noiseEvery = 3;
    const SimState state = StateWith(0, 12);
    LinkRig rig(state, faults);
    ASSERT_TRUE(rig.Start());
    EXPECT_EQ(rig.Run(_m_pltRD), _s_ok);
    const QByteArray result = rig.link.tl.Get(ExchangeSlots::Result);
    EXPECT_EQ(result.size(), 129 + 12 * 31);
    EXPECT_EQ(result.right(30), state.remotes.at(11));
    EXPECT_EQ(rig.Run(_m_PltWREx, ListWrite(8)), _s_ok);
    EXPECT_EQ(RemoteIndexes(rig.sim), Range(0, 7));
}

TEST_F(ListTransferTest, UnplugInTheMiddleOfAReadOrWriteStopsCleanly) {
    for (TMode mode : {_m_pltRD, _m_PltWREx}) {
        SimOptions options;
        options.unplugAfter = 6;
        LinkRig rig(StateWith(0, 20), options);
        ASSERT_TRUE(rig.Start());
        bool lost = false;
        QObject::connect(&rig.link, &LinkSession::LinkLost, &rig.link, [&] { lost = true; });
        if (mode == _m_PltWREx)
            rig.link.tl.Set(ExchangeSlots::Request, ListWrite(10));
        rig.Worker().SetMode(mode);
        ASSERT_TRUE(WaitFor([&] { return lost; }, std::chrono::milliseconds(3000))) << mode;
        EXPECT_FALSE(rig.comm.Enabled());
        EXPECT_EQ(rig.link.Worker(), nullptr);
        EXPECT_EQ(rig.link.state.load(), _s_end);
        EXPECT_EQ(rig.sim.Requests().size(), 7);
        // Records 0 and 1 were acknowledged; the session keeps the count past its worker.
        if (mode == _m_PltWREx) {
            EXPECT_EQ(rig.link.RecordsWritten(), 2);
        }
    }
}

} // namespace
