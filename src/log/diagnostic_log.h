#pragma once

#include <QMutex>
#include <QString>
#include <QStringList>
#include <atomic>
#include <chrono>
#include <functional>

// The link trace: any thread appends lines; the log window drains them on its timer.
// Off at start, so an idle program pays one atomic load per line.
namespace DiagLog {

// The longest a writer or the window waits for a pending list; a writer that runs out of
// time drops its line, the window tries again on its next tick.
constexpr std::chrono::milliseconds LockWait{1000};

// The lines waiting for one pane of the log window.
class PendingList {
public:
    // Keeps the line unless logging is off or the program is ending; thread-safe.
    void Add(const QString& line);
    void SetEnabled(bool on) { enabled_.store(on); }
    bool Enabled() const { return enabled_.load(std::memory_order_relaxed); }
    bool IsEmpty() const { return empty_.load(); }
    // Takes every pending line, oldest first; nothing when the lock wait ran out.
    QStringList Take();
    // Called on the writer's thread, under the lock, by the first line after a Take, so the
    // window can start its flush timer (through a queued call: timers belong to their
    // thread). Clearing it waits for a call in progress.
    void SetWake(std::function<void()> wake);

private:
    std::atomic<bool> enabled_{false};
    std::atomic<bool> empty_{true};
    QMutex lock_;
    QStringList lines_;
    std::function<void()> wake_;
};

PendingList& Main();   // the link trace, in the log window's pane "Memo1"
PendingList& Second(); // its second pane "Memo2", with its own switch

// From now on lines are dropped at once, without waiting for a lock.
void SetTerminating(bool on);

// Shorthands for the main list.
void Log(const QString& line);
void SetEnabled(bool on);
bool Enabled();
QStringList TakePending();

} // namespace DiagLog
