#pragma once

#include "device/receive_buffer.h"
#include "exchange_slots.h"
#include "rw_thread.h"

#include <QObject>
#include <QTimer>
#include <atomic>
#include <memory>

class TComm64;

// The owner's side of one link: the port's received bytes go into `rxl`, the worker's
// frames reach the port through a queued call on this object's thread, and a frame of a
// worker that has since been stopped is dropped. Stopping never waits on this thread.
class LinkSession : public QObject {
    Q_OBJECT
public:
    explicit LinkSession(TComm64& comm, QObject* parent = nullptr);
    ~LinkSession() override;

    ExchangeSlots tl;
    RxBuffer rxl;
    std::atomic<WorkerModes::TState> state{WorkerModes::_s_nil};

    // Opens the port when closed, raises RTS and DTR, starts a worker when none runs.
    bool StartLink();
    void StopLink();
    TRW_thread* Worker() const { return rwt_.get(); }
    TComm64& Comm() const { return comm_; }
    // Bytes the workers handed over for the port so far (a frame dropped later included).
    uint64_t BytesHanded() const { return handed_.load(); }
    // Records the controller acknowledged in the last list write (TRW_thread::recordsWritten),
    // kept when the worker stops, as on a hang-up: the rest of the write starts after them.
    int RecordsWritten() const;

signals:
    // The port hung up; the link is stopped and the port closed.
    void LinkLost();
    // The worker has news (a mode ended, a transfer moved on, a remote was heard): queued
    // on this object's thread, at most one waiting at a time, never from a stopped worker.
    void News();

private:
    void OnRxChar(int count);
    // Lets the port's reader sleep until the rest of the frame under way is in; `sent`
    // bytes of a request just written make a reply frame due.
    void AwaitRest(int sent = 0);

    TComm64& comm_;
    std::unique_ptr<TRW_thread> rwt_;
    std::shared_ptr<std::atomic<bool>> live_;
    std::atomic<uint64_t> handed_{0};
    std::shared_ptr<std::atomic<bool>> newsWaiting_ = std::make_shared<std::atomic<bool>>(false);
    int written_ = 0; // of the last worker stopped
    // Wakes the reader for what came when the rest of a frame is late.
    QTimer restLate_;
};
