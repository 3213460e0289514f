#pragma once

#include <QString>
#include <QStringList>

// The folders a search reads besides the data folder, kept in the settings store
// (SearchFolders under the installation key) as full paths in native form.
QStringList ExtraSearchFolders();
void StoreExtraSearchFolders(const QStringList& folders);
// The list with the folder added at its end, in native form, unless it holds the folder
// already or the folder is the data folder (searched anyway).
QStringList WithSearchFolder(const QStringList& folders, const QString& folder,
                             const QString& dataFolder);
