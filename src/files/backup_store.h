#pragma once

#include "config_record.h"
#include "remote_list.h"
#include "status_record.h"

#include <QDateTime>
#include <QList>
#include <QString>

// Copies of what a controller held before a write: project files under the data folder's
// backups/, named after the controller and the time, the newest KeepPerController kept for
// each controller.
namespace Backups {

constexpr int KeepPerController = 20;

struct Entry {
    QString fileName;   // full path
    QString controller; // the controller part of the name
    QDateTime when;
};

// dataFolder + "backups/", not created.
QString FolderIn(const QString& dataFolder);
// The controller's type and identification text in a form fit for a file name.
QString ControllerTag(const TStatClass& status);
// Writes the backup (creating the folder) and removes that controller's backups beyond the
// newest KeepPerController; the new file's path, empty when it could not be written.
QString Save(const QString& folder, const QString& keyText, const TCfgClass& cfg,
             const TStatClass& status, const PltList& remotes, const QDateTime& when);
// The backups in the folder, newest first; only those of one controller when tag is given.
QList<Entry> List(const QString& folder, const QString& tag = QString());

} // namespace Backups
