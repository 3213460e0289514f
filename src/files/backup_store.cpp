#include "backup_store.h"

#include "cipher.h"
#include "private_folder.h"
#include "project_file.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

namespace Backups {

namespace {

const QString TimeFormat = QStringLiteral("yyyyMMdd-HHmmss-zzz");
const QString Extension = QStringLiteral(".zv");
constexpr QChar DigestMark = QLatin1Char('+');
constexpr int DigestLength = 8;

// Removes the controller's other backups beyond the newest KeepPerController, the one just
// made counted first. A name dated after it can only come from a clock that was wrong (this
// PC's before it was set right, or another PC's), so such files count as the oldest.
void PruneAround(const QString& folder, const QString& tag, const QString& newFile,
                 const QDateTime& newTime) {
    QList<Entry> others = List(folder, tag);
    others.removeIf([&newFile](const Entry& entry) {
        return QFileInfo(entry.fileName).fileName() == QFileInfo(newFile).fileName();
    });
    std::stable_sort(others.begin(), others.end(), [&newTime](const Entry& a, const Entry& b) {
        return (a.when > newTime) < (b.when > newTime);
    });
    for (int i = KeepPerController - 1; i < others.size(); ++i)
        QFile::remove(others[i].fileName);
}

bool ReadsBack(const QString& fileName, const QString& keyText, const DtList& saved) {
    DtList list;
    return ReadCheckedDtList(list, fileName, keyText, true) && list == saved;
}

// The configuration, status and count records as stored; fewer when the file ends or breaks
// first. The remotes are never read, so listing a few hundred backups stays quick.
DtList StoredHead(const QString& fileName) {
    DtList head;
    if (!QFileInfo(fileName).isFile())
        return head;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return head;
    QByteArray record;
    while (head.size() <= ProjectRecord::Count && ReadDt(file, record))
        head.append(record);
    return head;
}

// The head decrypted under the key, else as it is for a file saved without one; empty when
// neither passes the check.
DtList OpenHead(const DtList& stored, const QString& keyText) {
    for (const QString& key : {keyText, QString()}) {
        DtList head = stored;
        const bool decrypted = std::all_of(head.begin(), head.end(), [&key](QByteArray& record) {
            return DecryptDt(key, record);
        });
        if (decrypted && CheckDtList(head))
            return head;
    }
    return DtList();
}

} // namespace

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

QString FolderIn(const QString& dataFolder) {
    return QDir(dataFolder).filePath(QStringLiteral("backups")) + QLatin1Char('/');
}

QString ControllerTag(const TStatClass& status) {
    static const QRegularExpression unsafe(QStringLiteral("[^A-Za-z0-9.-]"));
    const QString identification = status.Typstr() + QLatin1Char(' ') + status.ZVsn();
    // No underscore: it ends the controller part of a file name.
    QString readable = identification;
    readable.replace(unsafe, QStringLiteral("-"));
    const QByteArray digest =
        QCryptographicHash::hash(identification.toUtf8(), QCryptographicHash::Md5).toHex();
    return readable + DigestMark + QString::fromLatin1(digest.left(DigestLength));
}

QString ReadablePart(const QString& tag) {
    return tag.section(DigestMark, 0, 0);
}

QString Save(const QString& folder, const QString& keyText, const TCfgClass& cfg,
             const TStatClass& status, const PltList& remotes, const QDateTime& when) {
    if (!MakePrivateFolder(folder))
        return QString();
    const QString tag = ControllerTag(status);
    QDateTime stamp = when;
    QString fileName;
    while (true) {
        fileName =
            QDir(folder).filePath(tag + QLatin1Char('_') + stamp.toString(TimeFormat) + Extension);
        if (!QFile::exists(fileName))
            break;
        stamp = stamp.addMSecs(1);
    }
    if (!SaveProject(fileName, keyText, cfg, status, remotes, FileAccess::Private))
        return QString();
    // A backup that does not read back as saved is none: it is not left to be listed, and
    // the older ones stay, since pruning comes only after a sound new one.
    if (!ReadsBack(fileName, keyText, BuildProjectRecords(cfg, status, remotes))) {
        QFile::remove(fileName);
        return QString();
    }
    PruneAround(folder, tag, fileName, stamp);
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

bool Describe(Entry& entry, const QString& keyText) {
    const DtList head = OpenHead(StoredHead(entry.fileName), keyText);
    entry.opened = !head.isEmpty();
    if (!entry.opened)
        return false;
    TCfgClass cfg;
    cfg.SetData(head[ProjectRecord::Config]);
    TStatClass status;
    status.SetData(head[ProjectRecord::Status], false);
    entry.controllerName = status.Typstr() + QLatin1Char(' ') + status.ZVsn();
    entry.site = cfg.nazwa().trimmed();
    entry.remotes = RemoteCountOf(head);
    return true;
}

} // namespace Backups
