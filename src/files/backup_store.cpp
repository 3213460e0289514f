#include "backup_store.h"

#include "cipher.h"
#include "project_file.h"
#include "safe_save/private_folder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

namespace Backups {

namespace {

const QString TimeFormat = QStringLiteral("yyyyMMdd-HHmmss-zzz");
// "+hhmm" or "-hhmm" after the time: without it the autumn hour names two times alike.
constexpr int OffsetLength = 5;
const QString Extension = QStringLiteral(".zv");
constexpr QChar DigestMark = QLatin1Char('+');
constexpr int DigestLength = 8;

QString OffsetText(const QDateTime& when) {
    const int minutes = when.offsetFromUtc() / 60;
    return QString::asprintf("%c%02d%02d", minutes < 0 ? '-' : '+', qAbs(minutes) / 60,
                             qAbs(minutes) % 60);
}

QDateTime ParseTime(const QString& text) {
    static const QRegularExpression offset(QStringLiteral("([+-])(\\d\\d)(\\d\\d)$"));
    const QRegularExpressionMatch match = offset.match(text);
    if (!match.hasMatch() || text.size() != TimeFormat.size() + OffsetLength)
        return QDateTime::fromString(text, TimeFormat); // local time, as named before
    const QDateTime wall = QDateTime::fromString(text.chopped(OffsetLength), TimeFormat);
    const int seconds = (match.captured(2).toInt() * 60 + match.captured(3).toInt()) * 60;
    if (!wall.isValid())
        return QDateTime();
    return QDateTime(wall.date(), wall.time(), Qt::OffsetFromUTC,
                     match.captured(1) == QLatin1String("-") ? -seconds : seconds);
}

QString FileIdentity(const QString& fileName) {
    const QString canonical = QFileInfo(fileName).canonicalFilePath();
    return canonical.isEmpty() ? QFileInfo(fileName).absoluteFilePath() : canonical;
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
    entry.when = ParseTime(stem.mid(split + 1));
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
             const TStatClass& status, const PltList& remotes, const QDateTime& when,
             QString* error) {
    const auto failed = [error](const QString& fileName, const QString& why) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(fileName), why);
        return QString();
    };
    if (!MakePrivateFolder(folder))
        return failed(folder, QStringLiteral("the folder cannot be created"));
    const QString tag = ControllerTag(status);
    QDateTime stamp = when;
    QString fileName;
    while (true) {
        fileName = QDir(folder).filePath(tag + QLatin1Char('_') + stamp.toString(TimeFormat) +
                                         OffsetText(stamp) + Extension);
        if (!QFile::exists(fileName))
            break;
        stamp = stamp.addMSecs(1);
    }
    if (!SaveProject(fileName, keyText, cfg, status, remotes, FileAccess::Private, error))
        return QString();
    // A backup that does not read back as saved is none: it is not left to be listed.
    if (!ReadsBack(fileName, keyText, BuildProjectRecords(cfg, status, remotes))) {
        QFile::remove(fileName);
        return failed(fileName, QStringLiteral("the backup does not read back as saved"));
    }
    return fileName;
}

// A name dated after the new backup can only come from a clock that was wrong (this PC's
// before it was set right, or another PC's), so such files count as the oldest.
void Prune(const QString& newBackup, const QStringList& spared) {
    Entry made;
    if (!ParseName(QFileInfo(newBackup).fileName(), made))
        return;
    QStringList keep{FileIdentity(newBackup)};
    for (const QString& file : spared)
        keep.append(FileIdentity(file));
    QList<Entry> others = List(QFileInfo(newBackup).path(), made.controller);
    others.removeIf(
        [&keep](const Entry& entry) { return keep.contains(FileIdentity(entry.fileName)); });
    std::stable_sort(others.begin(), others.end(), [&made](const Entry& a, const Entry& b) {
        return (a.when > made.when) < (b.when > made.when);
    });
    for (int i = KeepPerController - 1; i < others.size(); ++i)
        QFile::remove(others[i].fileName);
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
