#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;

// The command line: "/serw" as the first argument opens the service views; "--port NAME",
// anywhere, sets the port for this run only.
struct StartupOptions {
    bool serviceMode = false;
    QString portOverride;
};

// `arguments` without the program itself.
StartupOptions ParseStartupOptions(const QStringList& arguments);

// Answers --help and --version the way Qt programs do: the text on standard output, then
// the process ends. Returns when neither was asked for.
void AnswerInformationOptions(const QCoreApplication& app);
