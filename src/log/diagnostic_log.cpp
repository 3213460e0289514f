#include "diagnostic_log.h"

#include <QMutex>
#include <QMutexLocker>
#include <atomic>

namespace DiagLog {
namespace {

std::atomic<bool> enabled{false};
QMutex pendingLock;
QStringList pending;

} // namespace

void Log(const QString& line) {
    if (!enabled.load(std::memory_order_relaxed))
        return;
    QMutexLocker lock(&pendingLock);
    pending.append(line);
}

void SetEnabled(bool on) {
    enabled.store(on);
}

bool Enabled() {
    return enabled.load();
}

QStringList TakePending() {
    QMutexLocker lock(&pendingLock);
    QStringList lines;
    lines.swap(pending);
    return lines;
}

} // namespace DiagLog
