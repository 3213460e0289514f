#pragma once

#include <QString>
#include <QStringList>

// The command line: "/serw" as the first argument opens the service views; "--port NAME"
// may follow it and sets the port for this run only.
struct StartupOptions {
    bool serviceMode = false;
    QString portOverride;
};

// `arguments` without the program itself.
StartupOptions ParseStartupOptions(const QStringList& arguments);
