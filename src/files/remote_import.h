#pragma once

#include "keyfob_list.h"
#include "model/remote_list.h"

#include <QString>

struct ImportCounts {
    int read = 0;
    int added = 0;
    bool opened = true; // false when a project source could not be read or failed the check
};

// Adds the keyfobs whose serial numbers the list lacks, while it has room, with the
// pattern remote's keys.
ImportCounts ImportKqEntries(const QList<KqEntry>& entries, PltList& remotes);
// The serial numbers and names of a project file's remotes (read: its remote count).
ImportCounts ZVimport(const QString& fileName, const QString& keyText, PltList& remotes);
// By extension, in any letter case: .ZV, .KQ2 or .KQ4; anything else reads nothing.
ImportCounts ImportRemotesFrom(const QString& fileName, const QString& keyText, PltList& remotes);
