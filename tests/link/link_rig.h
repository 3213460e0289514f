#pragma once

#include "clock.h"
#include "comm64.h"
#include "event_wait.h"
#include "link_session.h"
#include "sim_server.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <chrono>
#include <functional>

// One QCoreApplication for the test process (the serial port needs its event loop).
inline QCoreApplication& TestApp() {
    static int argc = 1;
    static char name[] = "link_test";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* app =
        QCoreApplication::instance() ? nullptr : new QCoreApplication(argc, argv);
    return app ? *app : *QCoreApplication::instance();
}

// A WaitClock installed for the life of a test.
struct TestClock : WaitClock {
    explicit TestClock(Millis realWait = Millis(20))
        : WaitClock(realWait) {}
    ScopedClock scoped{*this};
};

// The emulator on a real pseudo-terminal, the real port and a link session on it.
struct LinkRig {
    explicit LinkRig(SimState state = {}, SimOptions options = {})
        : sim(SimController(std::move(state)), std::move(options)) {
        TestApp();
    }

    bool Start() {
        QString error;
        if (!sim.Start(&error))
            return false;
        comm.setDeviceName(sim.DevicePath());
        comm.setBaudRate(TComm64::cbr19200);
        comm.setMonitorEvents(TComm64::evRxChar);
        return link.StartLink();
    }

    TRW_thread& Worker() { return *link.Worker(); }

    // Asks for one mode and waits until the worker has finished it; the final state.
    TState Run(TMode mode, const QByteArray& request = {},
               std::chrono::milliseconds limit = std::chrono::milliseconds(30000)) {
        if (!request.isEmpty())
            link.tl.Set(ExchangeSlots::Request, request);
        link.state.store(_s_nil);
        Worker()._done_.store(_m_none);
        Worker().SetMode(mode);
        WaitFor(
            [&] {
                const TState s = link.state.load();
                return link.Worker() == nullptr ||
                       ((s == _s_ok || s == _s_err || s == _s_end) &&
                        Worker().GetMode() == _m_none && Worker()._mode_.load() == _m_none);
            },
            limit);
        return link.state.load();
    }

    int CountRequests(char code) const {
        int n = 0;
        for (const QByteArray& r : sim.Requests())
            n += !r.isEmpty() && r[0] == code;
        return n;
    }

    SimServer sim;
    TComm64 comm;
    LinkSession link{comm};
};
