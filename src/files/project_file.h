#pragma once

#include "device/config_record.h"
#include "device/status_record.h"
#include "model/remote_list.h"
#include "record_list.h"

// A project file: record 0 the configuration, 1 the status, 2 the remote count (16-bit
// big-endian, never encrypted), then one record per remote in list order.
namespace ProjectRecord {
constexpr int Config = 0;
constexpr int Status = 1;
constexpr int Count = 2;
constexpr int FirstRemote = 3;
} // namespace ProjectRecord

DtList BuildProjectRecords(const TCfgClass& cfg, const TStatClass& status, const PltList& remotes);
// Whether the open check would take the project back (controller type and firmware).
bool ProjectReopenable(const TCfgClass& cfg, const TStatClass& status);
// False, writing nothing, for a project the open check would reject. A failed save leaves the
// previous file as it was, with the reason in error when given.
bool SaveProject(const QString& fileName, const QString& keyText, const TCfgClass& cfg,
                 const TStatClass& status, const PltList& remotes,
                 FileAccess access = FileAccess::UserUmask, QString* error = nullptr);

// Reads a record list that passes the check, first under the key and then, for a file
// saved without a key, in plain. With stopOnReadFailure a failed first read ends it.
bool ReadCheckedDtList(DtList& list, const QString& fileName, const QString& keyText,
                       bool stopOnReadFailure = false);
// The remote count of record 2; -1 when that record is missing or shorter than 2 bytes.
int RemoteCountOf(const DtList& list);

// How many remote records from the first one on are whole, up to the count (-1: none named),
// the records present and the list limit: a damaged file still gives what it holds.
int WholeRemoteRecords(const DtList& list, int count);

// Replaces configuration, status and remotes by the file's. On false (cannot be read or
// fails the check with the key and in plain) they are left empty: default configuration,
// status without data, no remotes. When the counted records are not all there and whole,
// `remotesDamaged` (when given) is set and the list holds the whole remotes before the first
// missing or cut one, at most MaxRemotes. `remotesCounted` (when given) gets the count the
// file names, -1 when it names none.
bool LoadProject(const QString& fileName, const QString& keyText, TCfgClass& cfg,
                 TStatClass& status, PltList& remotes, bool* remotesDamaged = nullptr,
                 int* remotesCounted = nullptr);

// The name a first save proposes: the trimmed configuration name, else type and
// identification, else empty; control characters and those file systems refuse become '_'.
QString ProposedProjectName(const TCfgClass& cfg, const TStatClass& status);
