#pragma once

#include <QChar>
#include <chrono>

// Plain rules of the spin edit, callable without a display.
namespace SpinRules {

// v clamped to min..max; equal limits mean no limit at all.
int LimitValue(int v, int minValue, int maxValue);
// Height the font needs: f + min(s, f) div 4 + 4 x border, f and s the edit's and system
// font line heights.
int MinimumHeight(int fontLine, int systemLine, int border = 1);
// The height ChkSize settles on: the stored ratio of the minimum height, never below the
// minimum.
int CheckedHeight(int height, int minimumHeight, double ratio);
// Steps made while a button is held for the given time (the release click not counted).
int StepsWhileHeld(std::chrono::milliseconds held);
// Whether a typed character reaches the field (digits, signs, the decimal separator and
// control characters other than Enter; only controls other than Backspace and Enter when
// the editor is disabled).
bool AcceptsCharacter(QChar c, QChar decimalSeparator, bool editorEnabled);

} // namespace SpinRules

// Text rectangle of the program's edits inside the client area, by their minimum height.
struct EditTextRect {
    int left;
    int top;
    int right;
    int bottom;
};
// The spin edit's text rectangle between its minus and plus buttons.
EditTextRect SpinEditTextRect(int clientWidth, int clientHeight, int minimumHeight, int buttonSide,
                              bool border);
// The painted edit's text rectangle.
EditTextRect PlainEditTextRect(int clientWidth, int clientHeight, int minimumHeight, bool border);
