#pragma once

#include "comm64.h"
#include "link_session.h"

#include <QByteArray>
#include <QString>
#include <functional>

// zvctl's link to one controller: the program's port and worker, run one mode at a time.
class ControllerLink {
public:
    // Opens the port at the program's line settings; prints why on failure.
    bool Open(const QString& port);
    // Runs a mode to its end; true when it succeeded. `tick` runs every 100 ms meanwhile.
    bool Run(TMode mode, const QByteArray& request = {}, const std::function<void()>& tick = {});
    QByteArray Answer() const { return session_.tl.Get(ExchangeSlots::Result); }
    ExchangeSlots& Slots() { return session_.tl; }
    TRW_thread* Worker() const { return session_.Worker(); }
    // Records acknowledged by the last list write, also after the line was lost.
    int RecordsWritten() const { return session_.RecordsWritten(); }

private:
    TComm64 comm_;
    LinkSession session_{comm_};
    bool lost_ = false;
};
