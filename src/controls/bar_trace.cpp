/*
 * Turns raw samples into four channels of a bar trace. AddData rejects negative inputs, and Append
 * splits each input into a marker bit and a value scaled and clamped to the range SetRange set.
 * Trim then keeps no more samples than the client is wide, and BarHeight converts a stored value
 * to pixels.
 */
#include "bar_trace.h"

#include "rounding.h"

#include <algorithm>

void BarTrace::SetRange(int mul, int min, int max) {
    mlt_ = mul;
    mn_ = min;
    mx_ = max;
}

bool BarTrace::AddData(int b0, int b1, int b2, int b3, int clientWidth) {
    if (b0 < 0 || b1 < 0 || b2 < 0 || b3 < 0)
        return false;
    const std::array<int, 4> inputs{b0, b1, b2, b3};
    for (int i = 0; i < 4; ++i)
        Append(i, inputs[i], clientWidth);
    return true;
}

bool BarTrace::AddData(int b0, int clientWidth) {
    if (b0 < 0)
        return false;
    Append(0, b0, clientWidth);
    return true;
}

void BarTrace::Append(int channel, int input, int clientWidth) {
    Channel& c = channels_[channel];
    c.marks.append((input & 0x80) ? 1 : 0);
    // With multiplier 2, min 10 and max 200, input 0x85 sets the mark and stores clamp(10, 10,
    // 200) - 10 = 0; std::max keeps the clamp range valid when max is below min.
    const int v = std::clamp((input & 0x7f) * mlt_, mn_, std::max(mn_, mx_));
    c.values.append(v - mn_);
    Trim(channel, clientWidth);
}

void BarTrace::Trim(int channel, int maxSamples) {
    Channel& c = channels_[channel];
    // A negative maxSamples counts as zero and empties the channel.
    const qsizetype excess = c.values.size() - std::max(maxSamples, 0);
    if (excess > 0) {
        c.values.remove(0, excess);
        c.marks.remove(0, excess);
    }
}

int BarTrace::BarHeight(int value, int clientHeight) const {
    if (mx_ == mn_)
        return 0;
    return RoundHalfEven(static_cast<double>(value) * clientHeight / (mx_ - mn_));
}
