/*
 * Saves and loads a project as a record list: the configuration, the status, a two-byte big-endian
 * remote count, then one record per remote. Saving first runs the same check opening does on the
 * head records, so a file is never written that could not be opened again. Loading reads under the
 * key and then in plain, fills configuration, status and remotes, and keeps the whole remotes of a
 * damaged file. It also proposes a file name for a first save.
 */
#include "project_file.h"

#include <QDir>
#include <algorithm>

namespace {

constexpr int DefaultType = 4;

QByteArray StatusRecordToSave(const TStatClass& status) {
    if (status.ValidData())
        return status.GetData();
    // A status without valid data is saved as zeros of the status record size with DefaultType in
    // byte 1, so record 1 still has the size the check demands.
    QByteArray empty(TStatClass::RecordSize, '\0');
    empty[1] = char(DefaultType);
    return empty;
}

} // namespace

bool ProjectReopenable(const TCfgClass& cfg, const TStatClass& status) {
    return CheckDtList({cfg.GetData(), StatusRecordToSave(status)});
}

DtList BuildProjectRecords(const TCfgClass& cfg, const TStatClass& status, const PltList& remotes) {
    DtList list;
    // An invalid configuration is saved as a zero record of the configuration size, keeping the
    // status at index 1.
    list.append(cfg.Valid() ? cfg.GetData() : QByteArray(TCfgClass::RecordSize, '\0'));
    list.append(StatusRecordToSave(status));
    const int count = remotes.size();
    QByteArray countRecord(2, '\0');
    // Big-endian: 300 remotes give the bytes 0x01 and 0x2C.
    countRecord[0] = char(count >> 8);
    countRecord[1] = char(count & 0xFF);
    list.append(countRecord);
    for (const TpilotClass& remote : remotes.Items())
        list.append(remote.GetData());
    return list;
}

bool SaveProject(const QString& fileName, const QString& keyText, const TCfgClass& cfg,
                 const TStatClass& status, const PltList& remotes, FileAccess access,
                 QString* error) {
    // The check sees the configuration and status exactly as BuildProjectRecords will write them.
    if (!ProjectReopenable(cfg, status)) {
        // A file that could never be opened again.
        if (error)
            *error = QStringLiteral("%1: the program could not open this project again")
                         .arg(QDir::toNativeSeparators(fileName));
        return false;
    }
    DtList list = BuildProjectRecords(cfg, status, remotes);
    return SaveDtList(list, fileName, keyText, access, error);
}

bool ReadCheckedDtList(DtList& list, const QString& fileName, const QString& keyText,
                       bool stopOnReadFailure) {
    ClearDtList(list);
    // Without stopOnReadFailure, records read before a failure are still checked.
    if (!LoadDtList(list, fileName, keyText) && stopOnReadFailure) {
        ClearDtList(list);
        return false;
    }
    if (CheckDtList(list))
        return true;
    ClearDtList(list);
    // A missing file loads as an empty list, fails the check under the key and in plain, and gives
    // false.
    LoadDtList(list, fileName, QString());
    return CheckDtList(list);
}

int RemoteCountOf(const DtList& list) {
    if (list.size() <= ProjectRecord::Count || list[ProjectRecord::Count].size() < 2)
        return -1;
    const QByteArray& count = list[ProjectRecord::Count];
    return (uint8_t(count[0]) << 8) | uint8_t(count[1]);
}

int WholeRemoteRecords(const DtList& list, int count) {
    // A list of only two records gives -1 here, so no remote is taken.
    const int present =
        std::min(int(list.size()) - ProjectRecord::FirstRemote, PltList::MaxRemotes);
    const int limit = count < 0 ? present : std::min(count, present);
    int whole = 0;
    // Stops at the first record shorter than a remote record: count 5 with the third one cut gives
    // 2.
    while (whole < limit &&
           list[ProjectRecord::FirstRemote + whole].size() >= TpilotClass::RecordSize)
        ++whole;
    return whole;
}

bool LoadProject(const QString& fileName, const QString& keyText, TCfgClass& cfg,
                 TStatClass& status, PltList& remotes, bool* remotesDamaged, int* remotesCounted) {
    // Everything is reset first, so a false return leaves the empty state.
    remotes.clear();
    cfg = TCfgClass();
    status.SetData(QByteArray(), false);
    if (remotesDamaged)
        *remotesDamaged = false;
    if (remotesCounted)
        *remotesCounted = -1;
    DtList list;
    if (!ReadCheckedDtList(list, fileName, keyText))
        return false;
    cfg.SetData(list[ProjectRecord::Config]);
    status.SetData(list[ProjectRecord::Status], false);
    status.ClrLastIDX();
    const int count = RemoteCountOf(list);
    const int whole = WholeRemoteRecords(list, count);
    for (int i = 0; i < whole; ++i)
        remotes.Append(list[ProjectRecord::FirstRemote + i]);
    // A file without a count record gives count -1 and 0 whole records, which reads as damaged.
    if (remotesDamaged)
        *remotesDamaged = whole != count;
    if (remotesCounted)
        *remotesCounted = count;
    return true;
}

// Control characters and those file systems refuse become '_'.
QString SafeFileName(QString name) {
    static const QString refused = QStringLiteral("\\/:*?\"<>|");
    for (QChar& c : name)
        if (c.category() == QChar::Other_Control || refused.contains(c))
            c = QLatin1Char('_');
    return name;
}

QString ProposedProjectName(const TCfgClass& cfg, const TStatClass& status) {
    const QString name = cfg.nazwa().trimmed();
    if (!name.isEmpty())
        return SafeFileName(name) + QStringLiteral(".zv");
    if (!status.ZVsn().isEmpty())
        return SafeFileName(status.Typstr() + QLatin1Char('_') + status.ZVsn()) +
               QStringLiteral(".zv");
    return QString();
}
