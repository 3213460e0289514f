/*
 * RunProgram runs the process's start and end in a fixed order. The stored language is applied
 * first, then the single-instance guard and fonts, then accessibility. Start options are parsed
 * before the splash shows and the windows are built. The event loop runs only when window creation
 * succeeded. When creation throws, the error text is stored under the language setting and the
 * restart flag is set instead. In every path past the guard, the guard is released and the exit
 * hook runs.
 */
#include "program_run.h"

#include "app/dialogs/splash_window.h"
#include "app/startup/instance_guard.h"
#include "app/startup/language_choice.h"
#include "app/startup/start_check.h"
#include "app/startup/startup_constants.h"
#include "app/startup/startup_options.h"
#include "app/window/main_window.h"
#include "controls/control_accessibility.h"
#include "controls/message_box.h"
#include "controls/program_fonts.h"
#include "files/settings_keys.h"
#include "files/settings_store.h"
#include "lang/formatted_text.h"
#include "lang/language_module.h"
#include "lang/text_ids.h"
#include "lang/text_table.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QTimer>
#include <exception>

namespace {

void SayLanguageFileRefused(const QString& file) {
    ShowOkMessage(ResourceText(Text::LanguageChangeTitle),
                  FormattedText(Text::LanguageFileDamaged, QFileInfo(file).fileName()));
}

} // namespace

int RunProgram(QApplication& app, const RunSeams& seams) {
    // The chosen language first, so that the help speaks it too.
    QString refusedLanguage;
    // When the stored language file is refused, its name is left in refusedLanguage and reported
    // once the window shows.
    RestartControl::SetCurrentLanguageFile(ApplyStoredLanguageChoice(&refusedLanguage));
    InstallQtTranslations();
    AnswerInformationOptions(app);
    const QString programName =
        QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    InstanceGuard guard(programName);
    // A second copy only shows a message and exits with code 0.
    if (!guard.Acquire()) {
        QMessageBox::information(nullptr, programName, QLatin1String(Startup::AlreadyRunning));
        return 0;
    }

    SetupProgramFonts();
    // Before any window: a screen reader asks for a control as soon as it shows.
    InstallControlAccessibility();
    const StartupOptions options = ParseStartupOptions(app.arguments().mid(1));

    TFormSplash splash;
    splash.show();
    splash.repaint();
    // processEvents lets the splash paint before the slower window creation starts.
    QCoreApplication::processEvents();

    std::unique_ptr<AppWindows> windows;
    try {
        windows = CreateAppWindows(options, seams.beforeWindow);
    } catch (const std::exception& error) {
        // Most likely a language file that does not fit: start again with the built-in texts.
        guard.Release();
        RegWriteStr(InstallKey(), QLatin1String(SettingsKeys::LangResFile),
                    QString::fromLocal8Bit(error.what()));
        RestartControl::SetRestartFlag(true);
    }
    int result = 0;
    if (windows) {
        windows->Form1->show();
        // The zero-delay timer holds the message until the event loop runs, after the main window
        // has shown.
        if (!refusedLanguage.isEmpty())
            QTimer::singleShot(0, windows->Form1,
                               [refusedLanguage] { SayLanguageFileRefused(refusedLanguage); });
        ScheduleStartCheck();
        // Raising the splash keeps it above the main window that was just shown.
        splash.raise();
        result = app.exec();
        // The windows are destroyed before the guard is released and the exit hook runs.
        windows.reset();
    }
    guard.Release();
    // The exit hook also runs after a failed creation; there, the restart flag was set in the
    // catch branch.
    RestartControl::RunExitHook(seams.launch);
    return result;
}
