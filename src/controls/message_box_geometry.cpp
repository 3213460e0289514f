#include "message_box_geometry.h"

#include "rounding.h"

#include <algorithm>

namespace MessageBoxGeometry {

int ButtonWidth(int textWidth, int minWidth) {
    return std::max(RoundHalfEven(1.2 * textWidth), minWidth);
}

int WindowWidth(const std::array<int, 3>& buttonWidths, bool button0Shown) {
    const int sum = buttonWidths[1] + buttonWidths[2] + (button0Shown ? buttonWidths[0] : 0);
    // 11 / 10 rather than 1.1: 1.1 is inexact and would move halves off their even neighbour.
    return RoundHalfEven(11.0 * sum / 10.0);
}

int WindowHeight(int messageTop, int messageHeight, int button1Height) {
    return messageTop + messageHeight + 2 * button1Height;
}

} // namespace MessageBoxGeometry
