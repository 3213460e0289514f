/*
 * Walks the given folders depth-first using a stack and collects each .zv file, marking as a
 * backup each file whose name the backup store's parser accepts. Folders go in as canonical paths
 * and are recorded as visited, so a folder given twice, or given and also reached from another
 * given folder, is listed once. The result is sorted by path.
 */
#include "searched_files.h"

#include "files/backup_store.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace {

SearchedFile Described(const QString& fileName, const QString& name) {
    SearchedFile file;
    file.fileName = fileName;
    Backups::Entry entry;
    // When the name does not parse, backup stays false and backupTime stays invalid.
    if (Backups::ParseName(name, entry)) {
        file.backup = true;
        file.backupTime = entry.when;
    }
    return file;
}

} // namespace

SearchedFiles ListSearchedFiles(const QStringList& folders) {
    SearchedFiles out;
    QSet<QString> visited;
    QStringList pending;
    for (const QString& folder : folders) {
        const QFileInfo info(folder);
        // A missing path, a plain file or a folder that cannot be listed is reported in native
        // separators and never walked.
        if (!info.isDir() || !QDir(folder).isReadable())
            out.unreadableFolders.append(QDir::toNativeSeparators(folder));
        else
            pending.append(info.canonicalFilePath());
    }
    while (!pending.isEmpty()) {
        // takeLast makes the walk depth-first; the order does not matter, because the list is
        // sorted at the end.
        const QString folder = pending.takeLast();
        if (visited.contains(folder))
            continue;
        visited.insert(folder);
        if (!QDir(folder).isReadable()) {
            out.unreadableFolders.append(QDir::toNativeSeparators(folder));
            continue;
        }
        // The entry types come with the folder listing, so no file is looked at here.
        QDirIterator entries(folder, QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot);
        while (entries.hasNext()) {
            const QString path = entries.next();
            const QFileInfo entry = entries.fileInfo();
            if (entry.isDir()) {
                // Linked folders are not followed, so a link back to an ancestor cannot make the
                // walk loop.
                if (!entry.isSymLink())
                    pending.append(path);
            } else if (path.endsWith(QLatin1String(".zv"), Qt::CaseInsensitive)) {
                out.files.append(Described(path, entries.fileName()));
            }
        }
    }
    // Paths compare as strings, so for example ".../a/x.zv" comes before ".../b/y.zv" whatever
    // order the folders were walked in.
    std::sort(out.files.begin(), out.files.end(),
              [](const SearchedFile& a, const SearchedFile& b) { return a.fileName < b.fileName; });
    return out;
}
