#pragma once

#include "app/window/app_windows.h"
#include "app/window/main_window.h"
#include "files/settings_store.h"
#include "gui_test_support.h"
#include "named_child.h"

#include <QTimer>
#include <memory>

// The program's windows without start-up questions; every file dialog of the main window
// answers with what `file` holds at the time.
inline std::unique_ptr<AppWindows> WindowsAnsweringFiles(const QString& file) {
    GuiApp();
    std::unique_ptr<AppWindows> windows = CreateAppWindows(StartupOptions{});
    TForm1* form = windows->Form1;
    Named<QTimer>(form, "TimerIdle")->stop();
    form->SetStartupPending(false);
    form->SetFileQuestions(
        {[&file](QWidget*, const QString&, const QString&, const QString&) { return file; },
         [&file](QWidget*, const QString&, const QString&) { return file; }});
    return windows;
}
