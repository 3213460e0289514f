#include "link_session.h"

#include "comm64.h"
#include "device/frame.h"
#include "link_constants.h"

#include <QMetaObject>
#include <algorithm>

using namespace WorkerModes;

LinkSession::LinkSession(TComm64& comm, QObject* parent)
    : QObject(parent)
    , comm_(comm) {
    connect(&comm_, &TComm64::OnRxCharSignal, this, [this](int count) { OnRxChar(count); });
    restLate_.setSingleShot(true);
    restLate_.setObjectName(QStringLiteral("RestLate"));
    connect(&restLate_, &QTimer::timeout, this, [this] { comm_.AwaitBytes(0); });
    connect(&comm_, &TComm64::HangUp, this, [this] {
        StopLink();
        emit LinkLost();
    });
}

LinkSession::~LinkSession() {
    StopLink();
}

void LinkSession::OnRxChar(int count) {
    if (count <= 0)
        return;
    const QByteArray got = comm_._Read_(count);
    if (!got.isEmpty())
        rxl.Append(got);
    AwaitRest();
}

void LinkSession::AwaitRest(int sent) {
    // At 19200 baud a byte comes every 0.52 ms; waking for each one costs more than the
    // whole exchange. The cap keeps a length misread from noise from holding bytes back long.
    constexpr int MaxHeld = 64;
    const int framed =
        rxl.WithBytes([sent](QByteArray& bytes) { return FrameLacking(bytes, sent > 0); });
    const int lacking = std::min(std::max(rxl.Lacking(), framed), MaxHeld);
    if (lacking <= 1) {
        restLate_.stop();
        comm_.AwaitBytes(0);
        return;
    }
    comm_.AwaitBytes(lacking);
    // Late is after the request's own bytes and the lacking ones have crossed the line.
    const int baud = std::max(TComm64::BaudValue(comm_.BaudRate()), 1);
    const int wireMs = (sent + lacking) * 10 * 1000 / baud;
    restLate_.start(wireMs + int(LinkConst::ReplyPoll.count()));
}

bool LinkSession::StartLink() {
    if (!comm_.Enabled() && !comm_.Open())
        return false;
    comm_.RTS(true);
    comm_.DTR(true);
    if (rwt_)
        return true;
    rwt_ = std::make_unique<TRW_thread>(tl, rxl, &state);
    live_ = std::make_shared<std::atomic<bool>>(true);
    // The worker is stopped before this object goes, so `self` outlives every call here;
    // a call still queued when this object is destroyed is discarded with it.
    LinkSession* self = this;
    auto live = live_;
    rwt_->SendProc = [self, live](const QByteArray& buf) {
        if (buf.isEmpty())
            return;
        self->handed_.fetch_add(uint64_t(buf.size()));
        QMetaObject::invokeMethod(
            self,
            [self, live, buf] {
                if (!live->load())
                    return;
                TComm64& comm = self->comm_;
                if (!comm.Enabled() && !comm.Open())
                    return;
                if (comm._Write_(buf) > 0)
                    self->AwaitRest(int(buf.size()));
            },
            Qt::QueuedConnection);
    };
    auto waiting = newsWaiting_;
    rwt_->NewsProc = [self, live, waiting] {
        if (waiting->exchange(true))
            return;
        QMetaObject::invokeMethod(
            self,
            [self, live, waiting] {
                waiting->store(false);
                if (live->load())
                    emit self->News();
            },
            Qt::QueuedConnection);
    };
    rwt_->_mode_.store(_m_none);
    rwt_->start();
    return true;
}

void LinkSession::StopLink() {
    if (!rwt_)
        return;
    live_->store(false);
    rwt_->Terminate();
    rwt_->wait();
    written_ = rwt_->recordsWritten();
    rwt_.reset();
    restLate_.stop();
    comm_.AwaitBytes(0);
}

int LinkSession::RecordsWritten() const {
    return rwt_ ? rwt_->recordsWritten() : written_;
}
