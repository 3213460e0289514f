#pragma once

#include "app/startup/restart_control.h"
#include "app/window/app_windows.h"

class QApplication;

// Hooks into the run for tests: one before each window is created, and the start of a new
// instance by the exit hook.
struct RunSeams {
    BeforeWindow beforeWindow;
    RestartControl::Launcher launch;
};

// The whole life of the process after QApplication exists: instance guard, language, splash,
// windows, message loop and exit hook. Returns the exit code.
int RunProgram(QApplication& app, const RunSeams& seams = {});
