#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// One file a search reads: a project or a backup.
struct SearchedFile {
    QString fileName; // absolute
    bool backup = false;
    QDateTime backupTime; // from a backup's name
};

struct SearchedFiles {
    QList<SearchedFile> files; // in path order
    QStringList unreadableFolders;
};

// The *.zv files (any letter case) in the folders and all their subfolders, each once,
// found without reading a file's details: the readers do that in parallel. Hidden entries
// and linked folders are left out (a link can make a loop); a folder that is missing or
// cannot be listed is named in unreadableFolders. A backup is a file named as the backup
// store names them.
SearchedFiles ListSearchedFiles(const QStringList& folders);
