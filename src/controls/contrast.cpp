#include "contrast.h"

#include <algorithm>
#include <cmath>

namespace Contrast {

namespace {

double Linear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

} // namespace

double Luminance(const QColor& c) {
    const QColor rgb = c.toRgb();
    return 0.2126 * Linear(rgb.red()) + 0.7152 * Linear(rgb.green()) + 0.0722 * Linear(rgb.blue());
}

double Ratio(const QColor& a, const QColor& b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

double Needed(int pixelSize, bool bold) {
    // 18 pt and 14 pt bold at 96 pixels per inch.
    return pixelSize >= 24 || (bold && pixelSize * 3 >= 56) ? LargeText : Text;
}

QColor Readable(const QColor& ink, const QColor& fill, double ratio) {
    if (Ratio(ink, fill) >= ratio)
        return ink;
    // Darker ink on a light fill, lighter on a dark one: the side with room for the ratio.
    const bool darker = Ratio(Qt::black, fill) >= Ratio(Qt::white, fill);
    QColor shade = ink.toHsl();
    for (int step = 0; step < 256 && Ratio(shade, fill) < ratio; ++step) {
        const int l = shade.lightness() + (darker ? -1 : 1);
        shade.setHsl(shade.hslHue(), shade.hslSaturation(), std::clamp(l, 0, 255));
    }
    return shade.toRgb();
}

} // namespace Contrast
