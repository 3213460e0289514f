#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// One zvctl command: its name, a one-line synopsis for the usage text, and the handler that
// gets the arguments after the name and returns an exit code.
struct ZvCommand {
    QString name;
    QString synopsis;
    std::function<int(const QStringList& args)> run;
};

// Commands on project, keyfob and CSV files.
QList<ZvCommand> FileCommands();
// Searches over every project and backup.
QList<ZvCommand> SearchCommands();
// Commands that talk to a controller over a serial port.
QList<ZvCommand> LinkCommands();
// "--port DEV COMMAND ..." becomes "COMMAND --port DEV ...".
void MoveLeadingPort(QStringList& args);
