/*
 * Prints start-up facts for an unattended check. When the environment variable is set, a
 * zero-delay single-shot timer fires once the event loop runs. It then prints four lines and exits
 * with code 0.
 */
#include "start_check.h"

#include "files/settings_store.h"
#include "lang/text_ids.h"
#include "lang/text_table.h"
#include "restart_control.h"

#include <QCoreApplication>
#include <QTimer>
#include <cstdio>

void ScheduleStartCheck() {
    if (!qEnvironmentVariableIsSet("DEZOZI_START_CHECK"))
        return;
    QTimer::singleShot(0, QCoreApplication::instance(), [] {
        std::printf("program: %s\ndata folder: %s\nlanguage file: %s\nlanguage: %s\n",
                    qPrintable(QCoreApplication::applicationFilePath()),
                    qPrintable(GetDataFilePath()),
                    qPrintable(RestartControl::CurrentLanguageFile()),
                    qPrintable(ResourceText(Text::LanguageCode)));
        // The output is flushed before the exit, so the lines reach a pipe or file even though the
        // process ends right after.
        std::fflush(stdout);
        QCoreApplication::exit(0);
    });
}
