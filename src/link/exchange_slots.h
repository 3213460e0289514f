#pragma once

#include <QByteArray>
#include <array>
#include <mutex>

// The exchange list `tl` shared by the owner and the worker: slot 0 request, slot 1
// result, slot 2 the latest learn notification. Each access holds the lock for one copy.
class ExchangeSlots {
public:
    static constexpr int Request = 0;
    static constexpr int Result = 1;
    static constexpr int NewRemote = 2;

    QByteArray Get(int slot) const;
    void Set(int slot, const QByteArray& bytes);
    void Append(int slot, const QByteArray& bytes);
    // Copies the slot and empties it.
    QByteArray Take(int slot);

    // Runs `work` on one slot under the lock (the owner drains list entries this way).
    template <typename Work> auto WithSlot(int slot, Work&& work) {
        std::lock_guard<std::mutex> lock(mutex_);
        return work(slots_[slot]);
    }

private:
    mutable std::mutex mutex_;
    std::array<QByteArray, 3> slots_;
};
