#include "app/run/program_run.h"
#include "safe_save/safe_save.h"

#include <QApplication>
#include <cstdio>
#include <cstring>

int main(int argc, char* argv[]) {
    // A save past the file-size limit is reported like a full disk; unsaved work stays.
    IgnoreFileSizeSignal();
    // Answered before any window system is needed, so it also works without a display.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("DEzozi %s\n", DEZOZI_VERSION);
            return 0;
        }
    }
    QApplication app(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral(DEZOZI_VERSION));
    // Lets the desktop match the windows to the installed entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(DEZOZI_APP_ID));
    return RunProgram(app);
}
