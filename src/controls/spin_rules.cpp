/*
 * Arithmetic and character rules for the spin edit and the painted edit, kept free of widgets.
 */
#include "spin_rules.h"

#include "control_constants.h"
#include "rounding.h"

#include <algorithm>

namespace SpinRules {

int LimitValue(int v, int minValue, int maxValue) {
    if (minValue == maxValue)
        return v;
    // Swapped limits still clamp, because the bounds are put in order first.
    return std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
}

int MinimumHeight(int fontLine, int systemLine, int border) {
    return fontLine + std::min(systemLine, fontLine) / 4 + 4 * border;
}

int CheckedHeight(int height, int minimumHeight, double ratio) {
    if (height < minimumHeight)
        return minimumHeight;
    // Above the minimum, height plays no further part: the result comes from the ratio alone,
    // rounded half to even.
    return std::max(minimumHeight, RoundHalfEven(minimumHeight * ratio));
}

int StepsWhileHeld(std::chrono::milliseconds held) {
    if (held < ControlLook::FirstRepeat)
        return 0;
    // Holding for exactly FirstRepeat gives 1 step; each full NextRepeat after that adds one more.
    return 1 + static_cast<int>((held - ControlLook::FirstRepeat) / ControlLook::NextRepeat);
}

bool AcceptsCharacter(QChar c, QChar decimalSeparator, bool editorEnabled) {
    const ushort code = c.unicode();
    constexpr ushort Backspace = 8;
    constexpr ushort Enter = 13;
    if (!editorEnabled)
        return code < 32 && code != Backspace && code != Enter;
    if (code < 32)
        return code != Enter;
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('+') ||
           c == QLatin1Char('-') || c == decimalSeparator;
}

} // namespace SpinRules

EditTextRect SpinEditTextRect(int clientWidth, int clientHeight, int minimumHeight, int buttonSide,
                              bool border) {
    // For example, client 100 x 30, minimum 23, button 20 and a border give left 22, top 7 / 2 + 1
    // = 4, right 78 and bottom 30.
    return {buttonSide + (border ? 2 : 4), (clientHeight - minimumHeight) / 2 + (border ? 1 : 3),
            clientWidth - buttonSide - 2, clientHeight};
}

EditTextRect PlainEditTextRect(int clientWidth, int clientHeight, int minimumHeight, bool border) {
    return {border ? 3 : 5, (clientHeight - minimumHeight) / 2 + (border ? 1 : 3), clientWidth - 3,
            clientHeight + 1};
}
