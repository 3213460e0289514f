#pragma once

#include "device/clock.h"
#include "link/comm64.h"
#include "link/link_session.h"
#include "support/event_wait.h"
#include "support/line_quiet.h"
#include "support/test_app.h"
#include "zvsim/sim_server.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <mutex>
#include <optional>
#include <vector>

// A WaitClock installed for the life of a test.
struct TestClock : WaitClock {
    explicit TestClock(Millis realWait = Millis(20))
        : WaitClock(realWait) {}
    ScopedClock scoped{*this};
};

// The emulator on a real pseudo-terminal, the real port and a link session on it. Unless
// real time is asked for, the rig's wait clock moves only while nothing is in flight on the
// line: every byte the worker handed over was read by the emulator, which holds no request
// and has nothing left to send, and every byte it sent reached the receive buffer. A reply
// then never arrives late in clock time however slowly the machine runs, while a dropped
// or damaged one costs exactly its time-out.
struct LinkRig {
    enum Time { WaitTime, RealTime };

    explicit LinkRig(SimState state = {}, SimOptions options = {}, Time time = WaitTime)
        : sim(SimController(std::move(state)), std::move(options)) {
        TestApp();
        if (time == WaitTime) {
            clock.lineQuiet = [this] { return LineQuiet(sim, link); };
            inForce_.emplace(clock);
        }
    }

    // A failure says why: the emulator's or the port's own reason.
    testing::AssertionResult Start() {
        QString error;
        if (!sim.Start(&error))
            return testing::AssertionFailure() << "emulator: " << error.toStdString();
        comm.setDeviceName(sim.DevicePath());
        comm.setBaudRate(TComm64::cbr19200);
        comm.setMonitorEvents(TComm64::evRxChar);
        return StartLink();
    }

    // Starts the link; the clock's time at each of a new worker's frames is noted.
    testing::AssertionResult StartLink() {
        const bool fresh = link.Worker() == nullptr;
        if (!link.StartLink())
            return testing::AssertionFailure() << "port " << sim.DevicePath().toStdString() << ": "
                                               << comm.OpenError().toStdString();
        if (fresh) {
            // The new worker idles until it is given a mode, so it reads no SendProc yet.
            TRW_thread& worker = Worker();
            worker.SendProc = [this, send = worker.SendProc](const QByteArray& frame) {
                {
                    std::lock_guard<std::mutex> lock(handedMutex_);
                    handedAt_.push_back(clock.Now());
                }
                send(frame);
            };
        }
        return testing::AssertionSuccess();
    }

    TRW_thread& Worker() { return *link.Worker(); }

    // Asks for one mode and waits until the worker has finished it; the final state.
    WorkerModes::TState Run(WorkerModes::TMode mode, const QByteArray& request = {},
                            std::chrono::milliseconds limit = std::chrono::milliseconds(30000)) {
        if (!request.isEmpty())
            link.tl.Set(ExchangeSlots::Request, request);
        link.state.store(WorkerModes::_s_nil);
        Worker()._done_.store(WorkerModes::_m_none);
        Worker().SetMode(mode);
        WaitFor(
            [&] {
                const WorkerModes::TState s = link.state.load();
                return link.Worker() == nullptr ||
                       ((s == WorkerModes::_s_ok || s == WorkerModes::_s_err ||
                         s == WorkerModes::_s_end) &&
                        Worker().GetMode() == WorkerModes::_m_none &&
                        Worker()._mode_.load() == WorkerModes::_m_none);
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

    // The clock's time at each frame the workers handed over, in order.
    std::vector<Clock::Millis> HandedAt() const {
        std::lock_guard<std::mutex> lock(handedMutex_);
        return handedAt_;
    }

    // Declared before the session, so its worker has stopped before any of these goes.
    WaitClock clock{Clock::Millis(1)}; // the real wait only sets how often a waiter looks again
    std::optional<ScopedClock> inForce_;
    mutable std::mutex handedMutex_;
    std::vector<Clock::Millis> handedAt_;
    SimServer sim;
    TComm64 comm;
    LinkSession link{comm};
};
