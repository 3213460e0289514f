#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// The process-wide start-up state: the language file in force and the restart request
// that the exit hook acts on (after a failed start or a change of language).
namespace RestartControl {

QString CurrentLanguageFile();
void SetCurrentLanguageFile(const QString& file);
// Sets the restart flag and ends the message loop; the exit hook does the rest.
void RequestRestart();
void SetRestartFlag(bool on);
// The arguments the restart starts the program with; this run's own unless set.
void SetRestartArguments(const QStringList& arguments);

// Starts a program file detached with its arguments; the default starts the absolute path of
// this executable.
using Launcher = std::function<bool(const QString& program, const QStringList& arguments)>;

// After the message loop: when a restart is requested and ResCNT is below the limit,
// counts it, waits 500 ms and starts the program again with the restart's arguments (the
// service switch and --port stay); at the limit writes "0". Returns true when a new
// instance was started.
bool RunExitHook(const Launcher& launch = {});

} // namespace RestartControl
