#pragma once

#include <QByteArray>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>

// The shared receive buffer `rxl`: the port's receive event appends on the user-interface
// thread, the worker cuts frames out. Keeps the newest 512 bytes. A waiting reader wakes
// as soon as the bytes it waits for are in, not for each byte on the way, nor by polling.
class RxBuffer {
public:
    static constexpr int Capacity = 512;

    void Append(const QByteArray& bytes);
    void Clear();
    QByteArray Snapshot() const;
    int Size() const;

    // Bytes appended so far, dropped or cleared ones included; read without the lock, so a
    // test clock may ask while a wait holds it.
    uint64_t Received() const { return received_.load(); }
    // Waits until the buffer holds at least `size` bytes or until `maxWait`; true when it
    // does. One reader waits at a time.
    bool WaitForSize(int size, std::chrono::milliseconds maxWait);
    // The bytes a waiting reader still lacks; 0 when none waits.
    int Lacking() const;
    // Waits until no byte has come for `quiet`, at most `limit` in all; true when the line
    // fell quiet. Both spans are of the current clock.
    bool WaitQuiet(std::chrono::milliseconds quiet, std::chrono::milliseconds limit);

    // Runs `work` on the bytes under the lock (parse, trim) and returns its result.
    template <typename Work> auto WithBytes(Work&& work) {
        std::lock_guard<std::mutex> lock(mutex_);
        return work(bytes_);
    }

private:
    mutable std::mutex mutex_;
    std::condition_variable arrived_;
    QByteArray bytes_;
    int wanted_ = 0; // the waiting reader's size; appends short of it wake no one
    std::atomic<uint64_t> received_{0};
};
