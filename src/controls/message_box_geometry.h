#pragma once

#include "control_constants.h"

#include <array>

// Sizes of the message box, from the measured caption widths (pixels).
namespace MessageBoxGeometry {

// 1.2 x the caption's text width, rounded (halves to even), at least minWidth.
int ButtonWidth(int textWidth, int minWidth = ControlLook::MessageButtonWidth);
// 1.1 x the sum of the button widths, button 0 counted only when it is shown.
int WindowWidth(const std::array<int, 3>& buttonWidths, bool button0Shown);
// The message label's bottom plus twice the height of button 1.
int WindowHeight(int messageTop, int messageHeight,
                 int button1Height = ControlLook::MessageButtonHeight);

} // namespace MessageBoxGeometry
