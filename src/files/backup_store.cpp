#include "backup_store.h"

#include "private_folder.h"
#include "project_file.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <algorithm>

namespace Backups {

namespace {

const QString TimeFormat = QStringLiteral("yyyyMMdd-HHmmss-zzz");
const QString Extension = QStringLiteral(".zv");

// "<tag>_<time>.zv": the time is the part after the last underscore.
bool ParseName(const QString& name, Entry& entry) {
    if (!name.endsWith(Extension))
        return false;
    const QString stem = name.chopped(Extension.size());
    const int split = stem.lastIndexOf(QLatin1Char('_'));
    if (split <= 0)
        return false;
    entry.controller = stem.left(split);
    entry.when = QDateTime::fromString(stem.mid(split + 1), TimeFormat);
    return entry.when.isValid();
}

void Prune(const QString& folder, const QString& tag) {
    const QList<Entry> entries = List(folder, tag);
    for (int i = KeepPerController; i < entries.size(); ++i)
        QFile::remove(entries[i].fileName);
}

} // namespace

QString FolderIn(const QString& dataFolder) {
    return QDir(dataFolder).filePath(QStringLiteral("backups")) + QLatin1Char('/');
}

QString ControllerTag(const TStatClass& status) {
    static const QRegularExpression unsafe(QStringLiteral("[^A-Za-z0-9.-]"));
    // No underscore: it ends the controller part of a file name.
    QString tag = status.Typstr() + QLatin1Char(' ') + status.ZVsn();
    return tag.replace(unsafe, QStringLiteral("-"));
}

QString Save(const QString& folder, const QString& keyText, const TCfgClass& cfg,
             const TStatClass& status, const PltList& remotes, const QDateTime& when) {
    if (!MakePrivateFolder(folder))
        return QString();
    const QString tag = ControllerTag(status);
    QDateTime stamp = when;
    QString fileName;
    do {
        fileName =
            QDir(folder).filePath(tag + QLatin1Char('_') + stamp.toString(TimeFormat) + Extension);
        stamp = stamp.addMSecs(1);
    } while (QFile::exists(fileName));
    if (!SaveProject(fileName, keyText, cfg, status, remotes, FileAccess::Private))
        return QString();
    Prune(folder, tag);
    return fileName;
}

QList<Entry> List(const QString& folder, const QString& tag) {
    QList<Entry> out;
    const QDir dir(folder);
    for (const QString& name : dir.entryList({QLatin1Char('*') + Extension}, QDir::Files)) {
        Entry entry;
        if (!ParseName(name, entry) || (!tag.isEmpty() && entry.controller != tag))
            continue;
        entry.fileName = dir.filePath(name);
        out.append(entry);
    }
    std::sort(out.begin(), out.end(),
              [](const Entry& a, const Entry& b) { return a.when > b.when; });
    return out;
}

} // namespace Backups
