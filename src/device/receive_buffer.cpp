/*
 * Passes bytes from the port's receive event to the worker under one mutex and one condition
 * variable. Append trims the buffer to the newest Capacity bytes. It wakes waiters only when the
 * size a WaitForSize caller set in wanted_ is reached. received_ counts every byte ever appended,
 * so WaitQuiet can tell that bytes arrived even when trimming keeps the size unchanged.
 */
#include "receive_buffer.h"

#include "clock.h"

void RxBuffer::Append(const QByteArray& bytes) {
    bool wake = false;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        bytes_.append(bytes);
        received_.fetch_add(uint64_t(bytes.size()));
        if (bytes_.size() > Capacity)
            bytes_.remove(0, bytes_.size() - Capacity);
        // With wanted_ at 0 every append wakes, which WaitQuiet relies on.
        wake = bytes_.size() >= wanted_;
    }
    if (wake)
        arrived_.notify_all();
}

void RxBuffer::Clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    bytes_.clear();
}

QByteArray RxBuffer::Snapshot() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return bytes_;
}

int RxBuffer::Size() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return bytes_.size();
}

int RxBuffer::Lacking() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return wanted_ > bytes_.size() ? wanted_ - int(bytes_.size()) : 0;
}

bool RxBuffer::WaitForSize(int size, std::chrono::milliseconds maxWait) {
    std::unique_lock<std::mutex> lock(mutex_);
    wanted_ = size;
    const bool reached = ClockWait(arrived_, lock, maxWait, [&] { return bytes_.size() >= size; });
    // Reset so that later appends wake any waiter again.
    wanted_ = 0;
    return reached;
}

bool RxBuffer::WaitQuiet(std::chrono::milliseconds quiet, std::chrono::milliseconds limit) {
    const Clock& clock = CurrentClock();
    const auto end = clock.Now() + limit;
    auto quietFrom = clock.Now();
    uint64_t seen = received_.load();
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        const auto now = clock.Now();
        // quietFrom restarts whenever the counter moves, so true means a full quiet span passed
        // with no new byte.
        if (now - quietFrom >= quiet)
            return true;
        if (now >= end)
            return false;
        // Every append wakes this wait: no reader waits for a size meanwhile.
        ClockWait(arrived_, lock, std::min(quiet - (now - quietFrom), end - now),
                  [&] { return received_.load() != seen; });
        // The counter, not the size, shows new bytes: at 512 bytes an append keeps the size the
        // same.
        if (received_.load() != seen) {
            seen = received_.load();
            quietFrom = clock.Now();
        }
    }
}
