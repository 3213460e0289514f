#pragma once

#include "device/config_record.h"
#include "device/status_record.h"
#include "model/remote_list.h"

#include <QDateTime>
#include <QList>
#include <QString>

// Copies of what a controller held before a write: project files under the data folder's
// backups/, named after the controller and the time with its offset from UTC, the newest
// KeepPerController kept for each controller.
namespace Backups {

constexpr int KeepPerController = 20;

struct Entry {
    QString fileName;   // full path
    QString controller; // the controller part of the name: its tag
    QDateTime when;
    // What the file holds, filled by Describe; empty while it has not opened.
    bool opened = false;
    QString controllerName; // type and identification text
    QString site;           // the configuration's name, which a project is named after
    int remotes = -1;
};

// dataFolder + "backups/", not created.
QString FolderIn(const QString& dataFolder);
// The controller's type and identification in a form fit for a file name: the readable
// characters, then '+' and a digest of the whole identification. Backups named before the
// digest carry the readable part alone.
QString ControllerTag(const TStatClass& status);
// Writes the backup (creating the folder) and reads it back; its path, empty when it could
// not be written or does not read back as saved, with the file and the reason in error when
// given. Nothing is pruned here: see Prune.
QString Save(const QString& folder, const QString& keyText, const TCfgClass& cfg,
             const TStatClass& status, const PltList& remotes, const QDateTime& when,
             QString* error = nullptr);
// Once the write a backup guarded has completed: removes that controller's other backups
// beyond the newest KeepPerController, the new one counted first, but never a file of
// `spared` (the write's input, the project the window has open), by whatever path named.
void Prune(const QString& newBackup, const QStringList& spared);
// The controller tag and time of a backup's file name (without its folder); false for a
// name no backup has. Names before the offset was added read in local time.
bool ParseName(const QString& name, Entry& entry);
// The backups in the folder, newest first; only those of one controller when tag is given.
QList<Entry> List(const QString& folder, const QString& tag = QString());
// Reads the head of the entry's file under the key (or in plain) into its description;
// false, leaving it empty, when the file does not open.
bool Describe(Entry& entry, const QString& keyText);
// The readable part of a tag, without its digest.
QString ReadablePart(const QString& tag);

} // namespace Backups
