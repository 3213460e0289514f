#pragma once

#include <QFileDevice>
#include <QString>

// Owner read and write only, less what the umask takes away.
QFileDevice::Permissions PrivateFilePermissions();

// Creates the folder with its missing parents, each one made here private to the user
// (0700 less the umask); folders that exist are left as they are. True when it is a folder.
bool MakePrivateFolder(const QString& path);
