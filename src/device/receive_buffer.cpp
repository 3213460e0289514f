#include "receive_buffer.h"

#include "clock.h"

void RxBuffer::Append(const QByteArray& bytes) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        bytes_.append(bytes);
        received_.fetch_add(uint64_t(bytes.size()));
        if (bytes_.size() > Capacity)
            bytes_.remove(0, bytes_.size() - Capacity);
        ++generation_;
    }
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

uint64_t RxBuffer::Generation() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return generation_;
}

bool RxBuffer::WaitForAppend(uint64_t generation, std::chrono::milliseconds maxWait) const {
    std::unique_lock<std::mutex> lock(mutex_);
    return ClockWait(arrived_, lock, maxWait, [&] { return generation_ != generation; });
}
