#include "message_box_geometry.h"

#include "rounding.h"

#include <algorithm>

namespace MessageBoxGeometry {

int ButtonWidth(int textWidth, int minWidth) {
    return std::max(RoundHalfEven(1.2 * textWidth), minWidth);
}

int WindowWidth(const std::array<int, 3>& buttonWidths, bool button0Shown) {
    const int sum = buttonWidths[1] + buttonWidths[2] + (button0Shown ? buttonWidths[0] : 0);
    return RoundHalfEven(1.1 * sum);
}

int WindowHeight(int messageTop, int messageHeight, int button1Height) {
    return messageTop + messageHeight + 2 * button1Height;
}

} // namespace MessageBoxGeometry
