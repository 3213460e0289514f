#pragma once

#include <QByteArray>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>

// The shared receive buffer `rxl`: the port's receive event appends on the user-interface
// thread, the worker cuts frames out. Keeps the newest 512 bytes. A waiting reader wakes
// as soon as bytes arrive instead of polling.
class RxBuffer {
public:
    static constexpr int Capacity = 512;

    void Append(const QByteArray& bytes);
    void Clear();
    QByteArray Snapshot() const;
    int Size() const;

    // Number of appends so far; pass it to WaitForAppend to wait for the next one.
    uint64_t Generation() const;
    // Bytes appended so far, dropped or cleared ones included; read without the lock, so a
    // test clock may ask while a wait holds it.
    uint64_t Received() const { return received_.load(); }
    // Waits until an append after `generation` or until `maxWait`; true when one came.
    bool WaitForAppend(uint64_t generation, std::chrono::milliseconds maxWait) const;

    // Runs `work` on the bytes under the lock (parse, trim) and returns its result.
    template <typename Work> auto WithBytes(Work&& work) {
        std::lock_guard<std::mutex> lock(mutex_);
        return work(bytes_);
    }

private:
    mutable std::mutex mutex_;
    mutable std::condition_variable arrived_;
    QByteArray bytes_;
    uint64_t generation_ = 0;
    std::atomic<uint64_t> received_{0};
};
