#include "clock.h"

namespace {

class SystemClock : public Clock {
public:
    Millis Now() const override {
        using namespace std::chrono;
        // Offset by one second so that a real reading is never 0 ("no time").
        return duration_cast<Millis>(steady_clock::now().time_since_epoch()) + Millis(1000);
    }
};

const SystemClock systemClock;
std::atomic<const Clock*> current{&systemClock};

} // namespace

const Clock& CurrentClock() {
    return *current.load();
}

void SetCurrentClock(const Clock* clock) {
    current.store(clock ? clock : &systemClock);
}
