/*
 * Holds process-wide start-up state in file-local variables: the language file in force, the
 * restart flag and optional restart arguments. Setters fill them while the program runs.
 * RunExitHook reads them after the message loop ends, starts a new copy while the ResCNT count
 * allows it, and then clears the language file and the arguments.
 */
#include "restart_control.h"

#include "files/settings_keys.h"
#include "files/settings_store.h"
#include "startup_constants.h"

#include <QCoreApplication>
#include <QProcess>
#include <QThread>
#include <optional>

namespace RestartControl {
namespace {

QString languageFile;
bool restartFlag = false;
// An empty optional means this run's own arguments are reused; an empty list that was set means
// the restart gets no arguments.
std::optional<QStringList> restartArguments;

bool StartThisProgram(const QString& program, const QStringList& arguments) {
    return QProcess::startDetached(program, arguments);
}

} // namespace

QString CurrentLanguageFile() {
    return languageFile;
}

void SetCurrentLanguageFile(const QString& file) {
    languageFile = file;
}

void SetRestartFlag(bool on) {
    restartFlag = on;
}

void SetRestartArguments(const QStringList& arguments) {
    restartArguments = arguments;
}

void RequestRestart() {
    restartFlag = true;
    // Ends the message loop without the close questions: the user has just agreed.
    QCoreApplication::exit(0);
}

bool RunExitHook(const Launcher& launch) {
    bool restarted = false;
    if (restartFlag) {
        bool ok = false;
        // A missing or non-numeric count reads as 0, so the first restart writes 1.
        int count = RegReadStr(InstallKey(), QLatin1String(SettingsKeys::ResCnt)).toInt(&ok);
        if (!ok)
            count = 0;
        // With MaxRestarts at 5, counts 0 to 4 each allow one more restart. At 5 the count goes
        // back to 0 and nothing starts, which ends a loop of failing starts.
        if (count < Startup::MaxRestarts) {
            RegWriteStr(InstallKey(), QLatin1String(SettingsKeys::ResCnt),
                        QString::number(count + 1));
            QThread::msleep(Startup::RestartWait.count());
            const QString program = QCoreApplication::applicationFilePath();
            const QStringList arguments =
                restartArguments.value_or(QCoreApplication::arguments().mid(1));
            restarted = launch ? launch(program, arguments) : StartThisProgram(program, arguments);
        } else {
            RegWriteStr(InstallKey(), QLatin1String(SettingsKeys::ResCnt), QStringLiteral("0"));
        }
    }
    languageFile.clear();
    restartArguments.reset();
    return restarted;
}

} // namespace RestartControl
