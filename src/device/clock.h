#pragma once

#include <atomic>
#include <chrono>

// Every time-dependent rule (status age, retry windows, time-outs, auto-repeat, learn
// repeat) reads time here, so tests can move time without sleeping.
class Clock {
public:
    using Millis = std::chrono::milliseconds;
    virtual ~Clock() = default;
    // Monotonic milliseconds since an arbitrary start; never 0 for a real reading.
    virtual Millis Now() const = 0;
};

// The clock in force; the steady system clock unless a test installed another.
const Clock& CurrentClock();
void SetCurrentClock(const Clock* clock); // nullptr restores the system clock

// A clock that moves only when told to; safe to read from any thread.
class ManualClock : public Clock {
public:
    explicit ManualClock(Millis start = Millis(1000000))
        : now_(start.count()) {}
    Millis Now() const override { return Millis(now_.load()); }
    void Advance(Millis step) { now_.fetch_add(step.count()); }

private:
    std::atomic<long long> now_;
};

// Installs a clock for the life of a scope (tests).
class ScopedClock {
public:
    explicit ScopedClock(const Clock& clock) { SetCurrentClock(&clock); }
    ~ScopedClock() { SetCurrentClock(nullptr); }
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;
};
