#include "search_folders.h"

#include "settings_keys.h"
#include "settings_store.h"

#include <QDir>

namespace {

// One form for a folder however it was chosen: absolute, no trailing separator, native.
QString FolderForm(const QString& folder) {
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

} // namespace

QStringList ExtraSearchFolders() {
    return RegReadList(InstallKey(), QLatin1String(SettingsKeys::SearchFolders));
}

void StoreExtraSearchFolders(const QStringList& folders) {
    RegWriteList(InstallKey(), QLatin1String(SettingsKeys::SearchFolders), folders);
}

QStringList WithSearchFolder(const QStringList& folders, const QString& folder,
                             const QString& dataFolder) {
    if (SameFolder(folder, dataFolder))
        return folders;
    for (const QString& kept : folders)
        if (SameFolder(kept, folder))
            return folders;
    return folders + QStringList{FolderForm(folder)};
}
