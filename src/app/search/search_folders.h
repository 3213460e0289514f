#pragma once

#include <QString>
#include <QStringList>

// The folders a search reads besides the data folder (searched anyway), full paths in
// native form, each once: first where people keep their projects, which the program finds
// itself (the folder the project dialogs start in and the folders of the recent projects,
// those that exist), then the folders the user added. Kept in the settings store under the
// installation key: the added ones in SearchFolders, the program's own that the user took
// off the list in SearchFoldersLeftOut.
QStringList SearchFoldersBesideData(const QString& dataFolder);
// Puts a folder on the list (again, when the user had taken it off).
void AddSearchFolder(const QString& folder, const QString& dataFolder);
// Takes a folder off the list, for good where the program would find it again itself.
void RemoveSearchFolder(const QString& folder);
