#pragma once

#include "device/config_record.h"
#include "device/status_record.h"
#include "model/project_diff.h"
#include "model/remote_list.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>

// The --json field names shared by every zvctl command that reports a controller.
QJsonObject ConfigJson(const TCfgClass& cfg, bool showPassword);
QJsonObject StatusJson(const TStatClass& status);
QJsonObject RemoteJson(const TpilotClass& remote);
QJsonObject RemoteFactsJson(const ProjectDiff::RemoteFacts& remote);
QJsonArray RemotesJson(const PltList& remotes);

// The same facts as lines for people.
QStringList ConfigLines(const TCfgClass& cfg, bool showPassword);
QStringList StatusLines(const TStatClass& status);
QStringList RemoteLines(const PltList& remotes);
// Position, serial number, name and the outputs of keys 1 to 8, in columns.
QString RemoteLine(const TpilotClass& remote);

// Text from a file for a terminal: a control character (ESC and the like) never reaches it.
QString Printable(QString text);

// Prints a JSON object or array, indented, to stdout.
void PrintJson(const QJsonObject& object);
void PrintJsonArray(const QJsonArray& array);
