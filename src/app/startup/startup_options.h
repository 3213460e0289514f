#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;

// The command line: "/serw" as the first argument opens the service views; "--port NAME",
// anywhere, sets the port for this run only.
struct StartupOptions {
    bool serviceMode = false;
    QString portOverride;
    // Where a restart goes on (not in the help): "--project FILE" opens the project once
    // the start-up questions are over, "--connect" connects then.
    QString project;
    bool connect = false;
};

// `arguments` without the program itself.
StartupOptions ParseStartupOptions(const QStringList& arguments);

// Where the running program stands, for a restart to go on from there.
struct ResumePlace {
    QString port; // given only when this run's port came from --port
    QString project;
    bool connected = false;
};

// This run's arguments (the service switch kept first) with the port, the project and the
// connection of `place` in place of those given at start.
QStringList ResumeArguments(const QStringList& arguments, const ResumePlace& place);

// Answers --help and --version the way Qt programs do: the text on standard output, then
// the process ends. Returns when neither was asked for.
void AnswerInformationOptions(const QCoreApplication& app);
