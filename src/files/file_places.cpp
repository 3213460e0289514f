/*
 * Keeps the start folders of the file dialogs and the recent-projects list in the settings store,
 * under the installation's key. Stored folders are checked when read: one that no longer exists,
 * or that lies in the data folder, falls back to the documents folder. The recent list is held in
 * RecentProjectsMax numbered values, and every change rewrites all of them from a list built in
 * memory.
 */
#include "file_places.h"

#include "settings_keys.h"
#include "settings_store.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

QString PlacesKey() {
    return InstallKey() + QLatin1Char('\\') + QLatin1String(SettingsKeys::FilePlacesKey);
}

QString FolderValue(FileKind kind) {
    switch (kind) {
    case FileKind::Project:
        return QLatin1String(SettingsKeys::ProjectFolder);
    case FileKind::Csv:
        return QLatin1String(SettingsKeys::CsvFolder);
    case FileKind::Pdf:
        return QLatin1String(SettingsKeys::PdfFolder);
    case FileKind::KeyfobList:
        return QLatin1String(SettingsKeys::KeyfobFolder);
    case FileKind::Log:
        return QLatin1String(SettingsKeys::LogFolder);
    }
    return QString();
}

QString RecentValue(int i) {
    // Values are numbered from 1, so slot 0 is stored under the name with suffix 1.
    return QLatin1String(SettingsKeys::RecentProject) + QString::number(i + 1);
}

// The folder with links resolved; empty when it does not exist.
QString Resolved(const QString& folder) {
    // canonicalFilePath is empty for a path that does not exist, which is how callers detect a
    // missing folder.
    return QFileInfo(QDir::fromNativeSeparators(folder)).canonicalFilePath();
}

bool InDataFolder(const QString& resolvedFolder) {
    const QString data = Resolved(GetDataFilePath());
    // Comparing with a trailing '/' keeps a sibling such as data2 from matching data; canonical
    // paths use '/' on every platform.
    return !data.isEmpty() &&
           (resolvedFolder == data || resolvedFolder.startsWith(data + QLatin1Char('/')));
}

QString FullPath(const QString& file) {
    return QDir::toNativeSeparators(QDir::cleanPath(QFileInfo(file).absoluteFilePath()));
}

bool SameFile(const QString& a, const QString& b) {
#ifdef Q_OS_WIN
    // On Windows, paths are compared case-insensitively after being made absolute and cleaned.
    return FullPath(a).compare(FullPath(b), Qt::CaseInsensitive) == 0;
#else
    return FullPath(a) == FullPath(b);
#endif
}

void StoreRecent(const QStringList& files) {
    // Every slot is written, empty beyond the end of the list, so a shorter list clears old
    // entries.
    for (int i = 0; i < RecentProjectsMax; ++i)
        RegWriteStr(PlacesKey(), RecentValue(i), files.value(i));
}

} // namespace

QString DocumentsFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir::toNativeSeparators(QFileInfo(documents).isDir() ? documents : QDir::homePath());
}

QString StartFolder(FileKind kind) {
    const QString stored = RegReadStr(PlacesKey(), FolderValue(kind));
    const QString resolved = stored.isEmpty() ? QString() : Resolved(stored);
    if (!resolved.isEmpty() && QFileInfo(resolved).isDir() && !InDataFolder(resolved))
        return stored;
    return DocumentsFolder();
}

void RememberFolder(FileKind kind, const QString& chosenFile) {
    if (!chosenFile.isEmpty())
        RegWriteStr(PlacesKey(), FolderValue(kind),
                    QDir::toNativeSeparators(QFileInfo(chosenFile).absolutePath()));
}

QStringList RecentProjects() {
    QStringList files;
    for (int i = 0; i < RecentProjectsMax; ++i) {
        const QString file = RegReadStr(PlacesKey(), RecentValue(i));
        if (!file.isEmpty())
            files.append(file);
    }
    return files;
}

void AddRecentProject(const QString& file) {
    // For example, adding A to the list B, A, C gives A, B, C; once the list is full, the oldest
    // entry falls off through mid.
    QStringList files{FullPath(file)};
    for (const QString& kept : RecentProjects())
        if (!SameFile(kept, file))
            files.append(kept);
    StoreRecent(files.mid(0, RecentProjectsMax));
}

void DropRecentProject(const QString& file) {
    QStringList files = RecentProjects();
    files.removeIf([&file](const QString& kept) { return SameFile(kept, file); });
    // The remaining entries move up to close the gap.
    StoreRecent(files);
}
