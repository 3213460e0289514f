/*
 * Keeps a second writer off a project with a lock file beside it, and skips the lock when the name
 * is an open descriptor or not a regular file. DiskStamp records a file's size and times so that a
 * rewrite since reading can be told apart.
 */
#include "project_lock.h"

#include "safe_save/safe_save.h"

#include <QDir>
#include <QFileInfo>

namespace {

bool NeedsNoLock(const QString& projectFile) {
    const QFileInfo info(projectFile);
    return OpenDescriptorNamed(projectFile) >= 0 || (info.exists() && !info.isFile());
}

} // namespace

ProjectLock::ProjectLock(const QString& projectFile)
    : projectFile_(projectFile)
    , lock_(projectFile + QStringLiteral(".lock")) {
    // Held while a window asks its question before a save: age never makes it stale, only a
    // holder that no longer runs.
    lock_.setStaleLockTime(0);
}

bool ProjectLock::Lock(QString* refusal, std::chrono::milliseconds wait) {
    // tryLock waits up to `wait` in milliseconds, 3000 by default.
    if (NeedsNoLock(projectFile_) || lock_.tryLock(int(wait.count())))
        return true;
    if (!refusal)
        return false;
    const QString file = QDir::toNativeSeparators(projectFile_);
    qint64 pid = 0;
    QString host, program;
    // The holder can be named only when the lock is held and its info can be read; any other
    // failure means the lock file itself could not be made.
    if (lock_.error() == QLockFile::LockFailedError && lock_.getLockInfo(&pid, &host, &program))
        *refusal = QStringLiteral("%1 is being changed by %2 (process %3 on %4); try again when "
                                  "it has finished")
                       .arg(file, program)
                       .arg(pid)
                       .arg(host);
    else
        *refusal = QStringLiteral("%1: its lock file %2 cannot be made")
                       .arg(file, QDir::toNativeSeparators(projectFile_ + QStringLiteral(".lock")));
    return false;
}

DiskStamp DiskStamp::Of(const QString& fileName) {
    const QFileInfo info(fileName);
    DiskStamp stamp;
    // A missing file keeps size -1 and null times, so two missing files compare equal.
    if (!info.exists())
        return stamp;
    stamp.size = info.size();
    stamp.modified = info.lastModified();
    stamp.changed = info.metadataChangeTime();
    return stamp;
}

bool DiskStamp::operator==(const DiskStamp& other) const {
    return size == other.size && modified == other.modified && changed == other.changed;
}
