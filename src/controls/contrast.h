#pragma once

#include <QColor>

// Contrast of text and its background as the Web Content Accessibility Guidelines measure it:
// at least 4.5 to 1 for text, 3 to 1 for large text (24 px, or bold from 18.66 px).
namespace Contrast {

constexpr double Text = 4.5;
constexpr double LargeText = 3.0;

// The relative luminance of an sRGB colour, 0 for black to 1 for white.
double Luminance(const QColor& c);
// From 1 (the same luminance) to 21 (black on white).
double Ratio(const QColor& a, const QColor& b);
// The ratio text of this pixel size and weight needs.
double Needed(int pixelSize, bool bold);
// `ink` where it stands out from `fill` by `ratio`; otherwise the same hue made darker or
// lighter, whichever reaches the ratio, until it does (black or white at the end).
QColor Readable(const QColor& ink, const QColor& fill, double ratio = Text);

} // namespace Contrast
