#pragma once

#include "exchange_slots.h"
#include "reply_match.h"

#include <QByteArray>
#include <QThread>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>

class RxBuffer;

// The worker's modes and the owner's state variable, under the names the link has always
// used for them, kept out of the global namespace.
namespace WorkerModes {

enum TMode : uint8_t {
    _m_none = 0,
    _m_STOP = 1,
    _m_chkpass = 2,
    _m_send = 3,
    _m_stat = 4,
    _m_cfgRd = 5,
    _m_cfgWR = 6,
    _m_pltRD = 7,
    _m_pltWR = 8,
    _m_PltWREx = 9,
    _m_newplt = 10,
    _m_RD_LV = 11,
    _m_wrdef = 12,
    _m_RD_bits = 13, // the slot bit list alone (blocks 0..3), no records
    _m_pltChk = 14,  // after a list write: its slot bit list and records read back
    _m_pltLead = 15, // a list write's records read back in order up to the first that differs
};

enum TState : uint8_t { _s_nil = 0, _s_ok = 1, _s_err = 2, _s_noData = 3, _s_busy = 4, _s_end = 5 };

} // namespace WorkerModes

using PState = std::atomic<WorkerModes::TState>*;

// The transfer worker: runs one command mode at a time on its own thread, repeating
// exchanges that get no answer, and reports through the owner's state variable. It never
// touches the port; frames leave through SendProc.
class TRW_thread : public QThread {
public:
    using TSendProc = std::function<void(const QByteArray& buf)>;
    using Millis = std::chrono::milliseconds;

    TRW_thread(ExchangeSlots& tl, RxBuffer& rxtl, PState stat, QObject* parent = nullptr);
    ~TRW_thread() override;

    TSendProc SendProc; // set before start
    // Called on the worker's thread whenever there is news for the owner: a mode ended, a
    // list transfer moved on, a remote was heard. Set before start.
    std::function<void()> NewsProc;

    std::atomic<WorkerModes::TMode> _mode_{WorkerModes::_m_none};
    std::atomic<WorkerModes::TMode> _done_{WorkerModes::_m_none};
    std::atomic<bool> break_it{false};

    WorkerModes::TMode GetMode() const { return fmode.load(); }
    uint32_t progresMX() const { return fprogresMX.load(); }
    int32_t progresPos() const { return fprogresPos.load(); }
    // Records the controller acknowledged in the last list write, from the request's front.
    int32_t recordsWritten() const { return frecordsWritten.load(); }

    // Asks for a mode and wakes an idle worker at once.
    void SetMode(WorkerModes::TMode mode);
    // Asks the thread to end at its next check and wakes any pause.
    void Terminate();

protected:
    void run() override;

private:
    bool Terminated() const { return isInterruptionRequested(); }
    // Sleeps up to `span`; false when the thread was terminated meanwhile.
    bool Pause(Millis span);
    void IdleWait(bool failing);
    void SetState(WorkerModes::TState s) { state->store(s); }
    void Notify() {
        if (NewsProc)
            NewsProc();
    }
    // One more record of the list transfer under way.
    void Advanced() {
        fprogresPos.fetch_add(1);
        Notify();
    }
    void EndOperation(bool ok, const char* name);

    // A frame the caller takes for itself while it waits for a reply: never the reply, and
    // nothing is cleared from the receive buffer before the request goes, so none is lost.
    // Only the frame that answers this request is the reply (ReplyMatch); after an attempt
    // that got none in time, the line is let fall quiet before the next request goes.
    using TAside = std::function<bool(const QByteArray& frame)>;
    bool SendRx(const QByteArray& data, QByteArray& reply, bool log, Millis timeout,
                const TAside& aside = {});
    // Takes what came before a request (late replies) off the line, noting what it answered.
    void DrainLine(bool log);
    // Cuts the next whole frame out of the receive buffer; without one, waits at most a
    // reply poll for the bytes it lacks and returns false.
    bool NextFrame(QByteArray& frame, bool log);
    void do_Send();
    // List modes (list_transfers.cpp).
    QByteArray RdBits(int first);
    // Puts a bit list entry into slot 1; false (state set to _s_err) when none was read.
    bool ResultBits(const QByteArray& bits);
    // One record read; false (after logging a wrong code) when no whole record came back.
    bool ReadRemote(int index, QByteArray& reply);
    void RdPlt();
    // Puts the bit list of blocks first.. into the answer slot, tagged as a list read does.
    void RdBitList(int first, const char* name);
    void WrPlt();
    void WrPltEx();
    void WrDefPlt();
    void NewPlt();
    // Writes the record entries of `data` (entry size 31) front first; true when all were
    // written. `written` is told each index written.
    bool WriteRecords(QByteArray& data, long long& lastOk, const std::function<void(int)>& written);
    bool WriteRemote(const QByteArray& request);
    // Reads back the list write in the request slot: its slot bit list and every record, or
    // its records in order up to the first that differs.
    void ChkPlt(bool untilDifference);

    ExchangeSlots& tl;
    RxBuffer& rxtl;
    PState state;
    std::atomic<WorkerModes::TMode> fmode{WorkerModes::_m_none};
    std::atomic<uint32_t> fprogresMX{0};
    std::atomic<int32_t> fprogresPos{0};
    std::atomic<int32_t> frecordsWritten{0};
    ReplyMatch replies_;
    bool lateReplyDue_ = false; // the last exchange had an attempt its reply may still follow
    std::mutex wakeMutex_;
    std::condition_variable wake_;
};
