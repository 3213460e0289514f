/*
 * Keeps two process-wide lists of pending lines, each guarded by its own QMutex; any thread fills
 * them and Take empties them. empty_ records whether a wake is owed, so Add calls wake_ only for
 * the first line after a Take.
 */
#include "diagnostic_log.h"

namespace DiagLog {
namespace {

std::atomic<bool> terminating{false};

} // namespace

void PendingList::Add(const QString& line) {
    if (!Enabled() || terminating.load())
        return;
    // A writer that cannot get the lock within LockWait drops its line instead of blocking longer.
    if (!lock_.tryLock(int(LockWait.count())))
        return;
    lines_.append(line);
    // Under the lock, so that a window that clears its wake never gets one afterwards.
    if (empty_.exchange(false) && wake_)
        wake_();
    lock_.unlock();
}

QStringList PendingList::Take() {
    QStringList taken;
    if (!lock_.tryLock(int(LockWait.count())))
        return taken;
    taken.swap(lines_);
    empty_.store(true);
    lock_.unlock();
    return taken;
}

void PendingList::SetWake(std::function<void()> wake) {
    QMutexLocker locker(&lock_);
    wake_ = std::move(wake);
}

PendingList& Main() {
    static PendingList list;
    return list;
}

PendingList& Second() {
    static PendingList list;
    return list;
}

void SetTerminating(bool on) {
    terminating.store(on);
}

void Log(const QString& line) {
    Main().Add(line);
}

void SetEnabled(bool on) {
    Main().SetEnabled(on);
}

bool Enabled() {
    return Main().Enabled();
}

QStringList TakePending() {
    return Main().Take();
}

} // namespace DiagLog
