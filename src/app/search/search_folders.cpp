/*
 * Keeps the list of folders a search reads besides the data folder, made from the folders the
 * program finds itself and the folders the user added. Two stored lists under the installation key
 * are read afresh by each call: the added folders and the found folders the user took off. Every
 * comparison goes through FolderForm, so different spellings of one folder match; names are
 * case-insensitive only on Windows.
 */
#include "search_folders.h"

#include "files/file_places.h"
#include "files/settings_keys.h"
#include "files/settings_store.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

// One form for a folder however it was chosen: absolute, no trailing separator, native.
QString FolderForm(const QString& folder) {
    // A relative path is resolved against the current directory before it is cleaned.
    return QDir::toNativeSeparators(QDir::cleanPath(QDir(folder).absolutePath()));
}

bool SameFolder(const QString& a, const QString& b) {
#ifdef Q_OS_WIN
    constexpr Qt::CaseSensitivity names = Qt::CaseInsensitive;
#else
    constexpr Qt::CaseSensitivity names = Qt::CaseSensitive;
#endif
    return FolderForm(a).compare(FolderForm(b), names) == 0;
}

bool Holds(const QStringList& folders, const QString& folder) {
    return std::any_of(folders.cbegin(), folders.cend(),
                       [&folder](const QString& kept) { return SameFolder(kept, folder); });
}

QStringList Without(QStringList folders, const QString& folder) {
    folders.removeIf([&folder](const QString& kept) { return SameFolder(kept, folder); });
    return folders;
}

// Each add and remove reads the stored list, changes it and writes it whole.
QStringList Stored(const char* value) {
    return RegReadList(InstallKey(), QLatin1String(value));
}

void Store(const char* value, const QStringList& folders) {
    RegWriteList(InstallKey(), QLatin1String(value), folders);
}

// Where the program finds projects itself: the save dialog proposes the first.
QStringList FoundFolders() {
    // The start folder is listed without checking that it exists; recent projects count only when
    // their folder does. Duplicates are possible here and are dropped by SearchFoldersBesideData.
    QStringList folders{StartFolder(FileKind::Project)};
    for (const QString& project : RecentProjects()) {
        const QFileInfo file(project);
        if (file.absoluteDir().exists())
            folders.append(file.absolutePath());
    }
    return folders;
}

} // namespace

// The data folder never appears, since it is searched anyway. A left-out folder stays hidden only
// while it comes from FoundFolders: if it is also in SearchFolders, it is listed.
QStringList SearchFoldersBesideData(const QString& dataFolder) {
    const QStringList leftOut = Stored(SettingsKeys::SearchFoldersLeftOut);
    QStringList folders;
    const auto add = [&](const QString& folder) {
        if (!SameFolder(folder, dataFolder) && !Holds(folders, folder))
            folders.append(FolderForm(folder));
    };
    for (const QString& folder : FoundFolders())
        if (!Holds(leftOut, folder))
            add(folder);
    for (const QString& folder : Stored(SettingsKeys::SearchFolders))
        add(folder);
    return folders;
}

// A folder the user took off comes back because it leaves the left-out list first. It joins the
// added list only when it is not the data folder and not already there.
void AddSearchFolder(const QString& folder, const QString& dataFolder) {
    Store(SettingsKeys::SearchFoldersLeftOut,
          Without(Stored(SettingsKeys::SearchFoldersLeftOut), folder));
    const QStringList added = Stored(SettingsKeys::SearchFolders);
    if (!SameFolder(folder, dataFolder) && !Holds(added, folder))
        Store(SettingsKeys::SearchFolders, added + QStringList{FolderForm(folder)});
}

// A found folder is recorded as left out, or it would come back on the next listing; an added-only
// folder just leaves the added list.
void RemoveSearchFolder(const QString& folder) {
    Store(SettingsKeys::SearchFolders, Without(Stored(SettingsKeys::SearchFolders), folder));
    const QStringList leftOut = Stored(SettingsKeys::SearchFoldersLeftOut);
    if (Holds(FoundFolders(), folder) && !Holds(leftOut, folder))
        Store(SettingsKeys::SearchFoldersLeftOut, leftOut + QStringList{FolderForm(folder)});
}
