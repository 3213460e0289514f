/*
 * Adds remotes read from a project file (.ZV) or a keyfob list (.KQ2/.KQ4) to a remote list. It
 * skips serial numbers the list already holds and stops once the list reaches PltList::MaxRemotes.
 * ImportRemotesFrom chooses the reader by extension, and both readers report how many entries were
 * read and how many were added.
 */
#include "remote_import.h"

#include "project_file.h"

#include <QFileInfo>

namespace {

// Adds one remote unless its serial number is already there (or 0); true when added.
bool AddIfNew(PltList& remotes, uint32_t sn, const QString& name) {
    if (remotes.FindSerial(sn) != PltList::NotFound)
        return false;
    return remotes.GenerateNewPlt(sn, name) >= 0;
}

} // namespace

ImportCounts ImportKqEntries(const QList<KqEntry>& entries, PltList& remotes) {
    ImportCounts counts;
    counts.read = entries.size();
    const int before = remotes.size();
    for (const KqEntry& entry : entries) {
        if (remotes.size() >= PltList::MaxRemotes)
            break;
        AddIfNew(remotes, entry.sn, entry.name);
    }
    // Added is the list's growth, not the number of entries tried: of 5 entries with 2 already
    // present, the list grows by 3.
    counts.added = remotes.size() - before;
    return counts;
}

ImportCounts ZVimport(const QString& fileName, const QString& keyText, PltList& remotes) {
    ImportCounts counts;
    DtList list;
    if (!ReadCheckedDtList(list, fileName, keyText, true)) {
        counts.opened = false;
        return counts;
    }
    const int count = RemoteCountOf(list);
    // A negative count leaves read and added at 0 while opened stays true.
    if (count < 0)
        return counts;
    counts.read = count;
    // The list must hold FirstRemote records before the remotes plus one per remote; a shorter
    // list reports the count read but adds nothing.
    if (list.size() < count + ProjectRecord::FirstRemote)
        return counts;
    for (int i = 0; i < count && remotes.size() < PltList::MaxRemotes; ++i) {
        const TpilotClass remote(list[ProjectRecord::FirstRemote + i]);
        if (AddIfNew(remotes, remote.sn(), remote.nazwa()))
            ++counts.added;
    }
    return counts;
}

ImportCounts ImportRemotesFrom(const QString& fileName, const QString& keyText, PltList& remotes) {
    const QString extension = QFileInfo(fileName).suffix().toUpper();
    if (extension == QLatin1String("ZV"))
        return ZVimport(fileName, keyText, remotes);
    if (extension == QLatin1String("KQ2") || extension == QLatin1String("KQ4"))
        return ImportKqEntries(ReadKqFile(fileName), remotes);
    return ImportCounts();
}
