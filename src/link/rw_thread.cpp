/*
 * Runs the transfer worker on its own thread. run takes a mode asked through SetMode, dispatches
 * it to an exchange routine, and reports through the shared state variable and NewsProc. SendRx is
 * the request/reply exchange under these modes: it takes old frames off the line unless an aside
 * handler is given, sends through SendProc, and reads frames until ReplyMatch says one answers,
 * resending within a window. wakeMutex_ and wake_ tie SetMode and Terminate to the sleeps in Pause
 * and IdleWait, so a new mode or an end wakes the worker at once.
 */
#include "rw_thread.h"

#include "device/clock.h"
#include "device/frame.h"
#include "device/hex_dump.h"
#include "device/receive_buffer.h"
#include "link_constants.h"
#include "link_log.h"
#include "log/diagnostic_log.h"

using namespace WorkerModes;

using namespace std::chrono;

namespace {
long long NowMs() {
    return CurrentClock().Now().count();
}

// A frame that came while waiting and is not the reply: another command's, or a late one.
void LogOtherFrame(const QByteArray& request, const QByteArray& frame) {
    if (frame[0] != request[0])
        LinkLog::Plain(QString::asprintf("SendRx: RX \"%X\"", unsigned(uint8_t(frame[0]))));
    else
        LinkLog::Plain(QStringLiteral("SendRx: late RX ") + HexText(frame.left(3)));
}
} // namespace

TRW_thread::TRW_thread(ExchangeSlots& tl_, RxBuffer& rxtl_, PState stat, QObject* parent)
    : QThread(parent)
    , tl(tl_)
    , rxtl(rxtl_)
    , state(stat) {
    setObjectName(QStringLiteral("TRW_thread")); // the thread's name in a debugger and in top
    state->store(_s_ok);
}

TRW_thread::~TRW_thread() {
    Terminate();
    wait();
}

void TRW_thread::SetMode(TMode mode) {
    {
        // Stored under the mutex so the worker cannot test its wait predicate, miss this store and
        // then sleep through the notify.
        std::lock_guard<std::mutex> lock(wakeMutex_);
        _mode_.store(mode);
    }
    wake_.notify_all();
}

void TRW_thread::Terminate() {
    {
        std::lock_guard<std::mutex> lock(wakeMutex_);
        requestInterruption();
    }
    wake_.notify_all();
}

bool TRW_thread::Pause(Millis span) {
    std::unique_lock<std::mutex> lock(wakeMutex_);
    ClockWait(wake_, lock, span, [this] { return Terminated(); });
    return !Terminated();
}

void TRW_thread::IdleWait(bool failing) {
    std::unique_lock<std::mutex> lock(wakeMutex_);
    const auto asked = [this] { return Terminated() || _mode_.load() != _m_none; };
    // At rest the worker sleeps until asked; after a failed exchange it looks again after an
    // idle pass, so a failure nobody answers with a new request ends it.
    if (failing)
        wake_.wait_for(lock, LinkConst::IdlePoll, asked);
    else
        wake_.wait(lock, asked);
}

void TRW_thread::run() {
    int errors = 0;
    while (!Terminated()) {
        const TMode asked = _mode_.load();
        if (asked == _m_STOP) {
            _mode_.store(_m_none);
            fmode.store(_m_none);
            break;
        }
        // The asked mode moves into fmode and _mode_ is cleared before the run, so a SetMode
        // arriving meanwhile is seen on the next pass; _done_ is cleared so it names only a mode
        // that ends well in this run.
        if (asked != _m_none) {
            fmode.store(asked);
            _mode_.store(_m_none);
            _done_.store(_m_none);
        }
        switch (fmode.load()) {
        case _m_chkpass:
        case _m_send:
        case _m_stat:
        case _m_cfgRd:
        case _m_cfgWR:
            do_Send();
            break;
        case _m_pltRD:
            RdPlt();
            break;
        case _m_pltWR:
            WrPlt();
            break;
        case _m_PltWREx:
            WrPltEx();
            break;
        case _m_newplt:
            NewPlt();
            break;
        case _m_RD_LV:
            RdBitList(LinkConst::LvFirstBlock, "Rd_LV");
            break;
        case _m_RD_bits:
            RdBitList(0, "Rd_bits");
            break;
        case _m_wrdef:
            WrDefPlt();
            break;
        case _m_pltChk:
        case _m_pltLead:
            ChkPlt(fmode.load() == _m_pltLead);
            break;
        default:
            IdleWait(errors > 0 || state->load() == _s_err);
            break;
        }
        fmode.store(_m_none);
        if (asked != _m_none)
            Notify();
        // Two passes ending in _s_err with no _s_ok pass between them end the worker; other states
        // leave the count alone. An idle pass after a failure counts as well, so an unanswered
        // failure ends the worker after one IdlePoll.
        const TState now = state->load();
        if (now == _s_ok)
            errors = 0;
        else if (now == _s_err && ++errors >= 2)
            break;
    }
    state->store(_s_end);
    Notify();
}

bool TRW_thread::SendRx(const QByteArray& data, QByteArray& reply, bool log, Millis timeout,
                        const TAside& aside) {
    timeout = std::max(timeout, LinkConst::MinExchangeTimeout);
    const long long t0 = NowMs();
    // Each attempt waits up to timeout for an answering frame; a new attempt goes only while at
    // most window ms have passed since t0, so with a factor of 3 and a 500 ms timeout, resends
    // stop once 1500 ms are gone.
    const auto window = static_cast<long long>(LinkConst::ExchangeWindowFactor * timeout.count());
    bool result = false;
    bool missed = false; // an attempt of this exchange ran out: its reply may still come
    for (;;) {
        if (Terminated())
            return result;
        // After a missed attempt, here or at the end of the previous exchange, the line is let
        // fall quiet first, so a late reply lands before the resend and DrainLine hands it to
        // ReplyMatch instead of it being read as this request's answer.
        if (missed || lateReplyDue_) {
            rxtl.WaitQuiet(LinkConst::LineQuiet, LinkConst::LineQuietLimit);
            lateReplyDue_ = false;
        }
        if (!aside)
            DrainLine(log);
        reply.clear();
        const QByteArray frame = BuildFrame(data);
        if (log && DiagLog::Enabled())
            LinkLog::Stamped(QStringLiteral("SendProc: ") + MaskedHex(frame));
        if (SendProc)
            SendProc(frame);
        const long long t1 = NowMs();
        replies_.Sent(data, t1);
        do {
            if (Terminated())
                return result;
            QByteArray got;
            // A frame the aside handler claims is hidden from matching; a frame that does not
            // answer still stays in reply, so the caller sees the last frame that came even when
            // the exchange fails.
            if (NextFrame(got, log) && !got.isEmpty() && !(aside && aside(got))) {
                reply = got;
                result = replies_.Answers(data, got, NowMs());
                if (!result && log)
                    LogOtherFrame(data, got);
            }
            if (Terminated())
                return result;
        } while (!result && NowMs() - t1 <= timeout.count());
        missed = missed || !result;
        if (result || NowMs() - t0 > window) {
            lateReplyDue_ = missed;
            return result;
        }
    }
}

void TRW_thread::DrainLine(bool log) {
    QByteArray frame;
    while (TakeFrame(rxtl, frame, log))
        replies_.Passed(frame, NowMs());
    rxtl.Clear();
}

bool TRW_thread::NextFrame(QByteArray& frame, bool log) {
    int needed = 0;
    if (TakeFrame(rxtl, frame, log, &needed))
        return true;
    rxtl.WaitForSize(needed, LinkConst::ReplyPoll);
    return false;
}

void TRW_thread::do_Send() {
    SetState(_s_busy);
    LinkLog::Stamped(QStringLiteral("do_Send start"));
    tl.Set(ExchangeSlots::Result, {});
    QByteArray data;
    switch (fmode.load()) {
    case _m_stat:
        data = QByteArray(1, Cmd::ReadStatus);
        break;
    case _m_chkpass:
    case _m_cfgRd:
        data = QByteArray(1, Cmd::ReadConfig);
        break;
    default:
        data = tl.Get(ExchangeSlots::Request);
        break;
    }
    bool ok = false;
    QByteArray reply;
    // An empty request, such as an empty request slot in _m_send, skips the exchange and ends in
    // _s_err.
    if (!data.isEmpty()) {
        const long long t0 = NowMs();
        do {
            ok = SendRx(data, reply, true, LinkConst::SimpleTimeout);
            if (Terminated())
                return;
            if (reply.isEmpty()) {
                ok = false;
            } else if (reply[0] != data[0]) {
                LinkLog::WrongCode(reply[0], data[0]);
                ok = false;
            }
            if (!ok && !Pause(LinkConst::ReplyPoll))
                return;
        } while (!ok && (NowMs() - t0) / 1000 <= LinkConst::SimpleRetryWindow.count() / 1000);
    }
    if (ok) {
        tl.Set(ExchangeSlots::Result, reply);
        _done_.store(fmode.load());
        SetState(_s_ok);
        if (DiagLog::Enabled())
            LinkLog::Stamped(QStringLiteral("do_Send rx: ") + MaskedRecordHex(reply));
        LinkLog::Stamped(QStringLiteral("do_Send OK"));
    } else {
        SetState(_s_err);
        LinkLog::Stamped(QStringLiteral("do_Send ERR"));
    }
    fmode.store(_m_none);
    LinkLog::Plain(QLatin1String(LinkConst::Separator()));
}

void TRW_thread::EndOperation(bool ok, const char* name) {
    if (ok) {
        // Progress is set to its maximum before the end pause; a Terminate during the pause
        // returns without touching the state or _done_.
        fprogresPos.store(int32_t(fprogresMX.load()));
        if (!Pause(LinkConst::ListEndPause))
            return;
        _done_.store(fmode.load());
        SetState(_s_ok);
        LinkLog::Stamped(QLatin1String(name) + QStringLiteral(" OK"));
    } else {
        SetState(_s_err);
        LinkLog::Stamped(QLatin1String(name) + QStringLiteral(" ERR"));
    }
    fmode.store(_m_none);
    LinkLog::Plain(QLatin1String(LinkConst::Separator()));
}
