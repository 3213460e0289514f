#pragma once

#include "app/window/app_windows.h"
#include "app/window/main_window.h"
#include "device/clock.h"
#include "hang_report.h"
#include "line_quiet.h"
#include "link/comm64.h"
#include "link/link_session.h"
#include "named_child.h"
#include "test_app.h"
#include "test_store.h"
#include "zvsim/sim_server.h"

#include <QApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>
#include <chrono>
#include <gtest/gtest.h>
#include <memory>

// A controller state given as JSON text.
inline SimState SimStateFrom(const char* json) {
    SimState state;
    QString error;
    EXPECT_TRUE(state.FromJson(QJsonDocument::fromJson(json).object(), &error))
        << error.toStdString();
    return state;
}

// The main window against the emulator on a real pseudo-terminal, its timers running and
// no start-up questions, with a store of its own.
class WindowSimRig {
public:
    WindowSimRig() { TestApp<QApplication>(); }

    void Start(SimState state, SimOptions options = {}, StartupOptions startup = {}) {
        sim = std::make_unique<SimServer>(SimController(std::move(state)), std::move(options));
        QString error;
        ASSERT_TRUE(sim->Start(&error)) << error.toStdString();
        windows = CreateAppWindows(startup);
        form = windows->Form1;
        // Restarted so that its first tick already sees no start-up questions.
        Named<QTimer>(form, "TimerIdle")->stop();
        form->SetStartupPending(false);
        Named<QTimer>(form, "TimerIdle")->start();
        form->Port()->setDeviceName(sim->DevicePath());
    }

    // From here on the link's time moves only while nothing is in flight on the line: a
    // slow reply is never taken for a silent one and asked again, however slowly the
    // machine runs, while a silent controller costs only its time-outs.
    void TieTimeToTheLine() {
        lineClock = std::make_unique<WaitClock>(std::chrono::milliseconds(1));
        lineClock->lineQuiet = [this] { return LineQuiet(*sim, form->Link()->Session()); };
        SetCurrentClock(lineClock.get());
    }

    ~WindowSimRig() {
        // The worker stops while the window it asks about the line is whole, and before the
        // clock it reads goes.
        if (form)
            form->StopLinkAndClosePort();
        windows.reset();
        SetCurrentClock(nullptr);
        if (sim)
            sim->Stop();
    }

    // Each of these tests ends within seconds; a hang shows its stacks well before the
    // runner's time-out.
    HangReport hangReport{std::chrono::seconds(90)};
    TestStore store;
    std::unique_ptr<SimServer> sim;
    std::unique_ptr<AppWindows> windows;
    TForm1* form = nullptr;
    std::unique_ptr<WaitClock> lineClock;
};
