#pragma once

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>

// Every time-dependent rule (status age, retry windows, time-outs, auto-repeat, learn
// repeat) reads time here, and every timed wait of the link waits here, so tests can move
// time without sleeping.
class Clock {
public:
    using Millis = std::chrono::milliseconds;
    virtual ~Clock() = default;
    // Monotonic milliseconds since an arbitrary start; never 0 for a real reading.
    virtual Millis Now() const = 0;
    // The real time a wait of `span` takes at most.
    virtual Millis RealWait(Millis span) const { return span; }
    // Told, still under the wait's lock, when a wait of `span` ran out without being woken;
    // false when the clock holds still instead (the wait then ends early).
    virtual bool WaitTimedOut(Millis /*span*/) const { return true; }
    // Told after WaitTimedOut moved the clock, with the wait's lock released.
    virtual void Moved() const {}
};

// The clock in force; the steady system clock unless a test installed another.
const Clock& CurrentClock();
void SetCurrentClock(const Clock* clock); // nullptr restores the system clock

// Waits on `cv` until `done` holds, for at most `span` of the current clock; true when
// `done` holds. A test clock may end the wait early without moving; callers loop on time.
template <typename Done>
bool ClockWait(std::condition_variable& cv, std::unique_lock<std::mutex>& lock, Clock::Millis span,
               Done done) {
    const Clock& clock = CurrentClock();
    if (cv.wait_for(lock, clock.RealWait(span), done))
        return true;
    // Decided under the lock, so whatever the wait is for cannot slip in before the move.
    if (!clock.WaitTimedOut(span))
        return false;
    lock.unlock();
    clock.Moved();
    lock.lock();
    return done();
}

// A clock that moves only when told to; safe to read from any thread.
class ManualClock : public Clock {
public:
    explicit ManualClock(Millis start = Millis(1000000))
        : now_(start.count()) {}
    Millis Now() const override { return Millis(now_.load()); }
    void Advance(Millis step) const { now_.fetch_add(step.count()); }

private:
    mutable std::atomic<long long> now_;
};

// A manual clock that moves only when the code under test waits: a wait that runs out
// moves it by the wait's full length, however long it really took. Each wait takes at most
// `realWait` of real time, so a line that stays silent costs almost nothing. With
// `lineQuiet` set, a wait that runs out while it says no moves nothing (the waiter looks
// again), so a reply still on its way never arrives late however slowly the machine runs;
// it is asked under the wait's lock, so it must not take the lock of the receive buffer.
// `onTimedOut` (optional) sees each new time on the waiting thread, so a test can act at
// an exact moment.
class WaitClock : public ManualClock {
public:
    explicit WaitClock(Millis realWait = Millis(20))
        : realWait_(realWait.count()) {}
    Millis RealWait(Millis span) const override { return std::min(span, Millis(realWait_.load())); }
    void SetRealWait(Millis realWait) { realWait_.store(realWait.count()); }
    bool WaitTimedOut(Millis span) const override {
        if (lineQuiet && !lineQuiet())
            return false;
        Advance(span);
        return true;
    }
    void Moved() const override {
        if (onTimedOut)
            onTimedOut(Now());
    }

    // Both set before the code under test runs and left alone while it runs.
    std::function<bool()> lineQuiet;
    std::function<void(Millis now)> onTimedOut;

private:
    std::atomic<long long> realWait_;
};

// Installs a clock for the life of a scope (tests).
class ScopedClock {
public:
    explicit ScopedClock(const Clock& clock) { SetCurrentClock(&clock); }
    ~ScopedClock() { SetCurrentClock(nullptr); }
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;
};
