#include "controller_link.h"

#include "command_line.h"

#include <QEventLoop>
#include <QTimer>

namespace {
constexpr int PollMs = 10;
constexpr int TickMs = 100;
} // namespace

bool ControllerLink::Open(const QString& port) {
    comm_.setDeviceName(port);
    comm_.setBaudRate(TComm64::cbr19200);
    comm_.setParity(TComm64::paNone);
    comm_.setStopbits(TComm64::sb1_0);
    comm_.setDatabits(TComm64::da8);
    comm_.setMonitorEvents(TComm64::evRxChar);
    QObject::connect(&session_, &LinkSession::LinkLost, &session_, [this] { lost_ = true; });
    if (!session_.StartLink()) {
        PrintError(QStringLiteral("cannot open port %1").arg(port));
        return false;
    }
    return true;
}

bool ControllerLink::Run(TMode mode, const QByteArray& request, const std::function<void()>& tick) {
    TRW_thread* worker = session_.Worker();
    if (!worker || lost_) {
        PrintError(QStringLiteral("the line was lost"));
        return false;
    }
    if (!request.isEmpty())
        session_.tl.Set(ExchangeSlots::Request, request);
    session_.state.store(_s_nil);
    worker->_done_.store(_m_none);
    worker->SetMode(mode);
    QEventLoop loop;
    QTimer poll, ticker;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        const TState s = session_.state.load();
        const bool ended = s == _s_ok || s == _s_err || s == _s_end;
        if (lost_ || (ended && worker->GetMode() == _m_none && worker->_mode_.load() == _m_none))
            loop.quit();
    });
    if (tick)
        QObject::connect(&ticker, &QTimer::timeout, &loop, tick);
    poll.start(PollMs);
    ticker.start(TickMs);
    loop.exec();
    if (lost_) {
        PrintError(QStringLiteral("the line was lost"));
        return false;
    }
    if (session_.state.load() != _s_ok || worker->_done_.load() != mode) {
        PrintError(QStringLiteral("the controller does not answer"));
        return false;
    }
    return true;
}
