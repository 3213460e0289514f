/*
 * Keeps one running copy per user with a QLockFile in the per-user runtime folder, or in the temp
 * folder when Qt reports none. The constructor only fixes the path. Acquire tries the lock once
 * without waiting, and Release drops it.
 */
#include "instance_guard.h"

#include "startup_constants.h"

#include <QDir>
#include <QStandardPaths>
#include <QThread>

InstanceGuard::InstanceGuard(const QString& programName) {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    path_ = QDir(folder).filePath(programName + QStringLiteral(".lock"));
}

bool InstanceGuard::Acquire() {
    QThread::msleep(Startup::GuardWait.count());
    lock_ = std::make_unique<QLockFile>(path_);
    lock_->setStaleLockTime(0);
    if (lock_->tryLock(0))
        return true;
    // On failure the lock object is dropped, so Release does nothing and a later Acquire builds a
    // fresh one.
    lock_.reset();
    return false;
}

void InstanceGuard::Release() {
    if (lock_)
        lock_->unlock();
    lock_.reset();
}
