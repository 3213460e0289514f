/*
 * Integer RGB and HLS conversion on a 0..240 HLS scale, used to lighten or darken colours.
 * ShadeColor converts to HLS, moves and clamps the luminance, and converts back, so every result
 * goes through both conversions and their integer rounding. Greys get hue 160 and saturation 0,
 * and they come back as pure greys.
 */
#include "shade_color.h"

#include <algorithm>

namespace {

constexpr int HlsMax = 240;
constexpr int RgbMax = 255;
constexpr int UndefinedHue = HlsMax * 2 / 3;

// Gives one channel's 0..240 value from the two magic levels. The hue is wrapped once into 0..240.
// It then ramps up from n1 to n2 below 40, holds n2 below 120, ramps back down below 160 and holds
// n1 beyond. Each ramp rounds by adding 20 before dividing by 40.
int HueToRgb(int n1, int n2, int hue) {
    if (hue < 0)
        hue += HlsMax;
    if (hue > HlsMax)
        hue -= HlsMax;
    if (hue < HlsMax / 6)
        return n1 + ((n2 - n1) * hue + HlsMax / 12) / (HlsMax / 6);
    if (hue < HlsMax / 2)
        return n2;
    if (hue < HlsMax * 2 / 3)
        return n1 + ((n2 - n1) * (HlsMax * 2 / 3 - hue) + HlsMax / 12) / (HlsMax / 6);
    return n1;
}

int Channel(int value) {
    return std::clamp(value, 0, RgbMax);
}

} // namespace

HlsColour RgbToHls(const QColor& colour) {
    const int r = colour.red();
    const int g = colour.green();
    const int b = colour.blue();
    const int cMax = std::max({r, g, b});
    const int cMin = std::min({r, g, b});
    HlsColour hls;
    // Adding 255 before dividing by 510 rounds to the nearest value; grey 128 gives 61695 / 510 =
    // 120.
    hls.luminance = ((cMax + cMin) * HlsMax + RgbMax) / (2 * RgbMax);
    if (cMax == cMin) {
        hls.hue = UndefinedHue;
        return hls;
    }
    const int span = cMax - cMin;
    if (hls.luminance <= HlsMax / 2)
        hls.saturation = (span * HlsMax + (cMax + cMin) / 2) / (cMax + cMin);
    else
        hls.saturation =
            (span * HlsMax + (2 * RgbMax - cMax - cMin) / 2) / (2 * RgbMax - cMax - cMin);
    const int rDelta = ((cMax - r) * (HlsMax / 6) + span / 2) / span;
    const int gDelta = ((cMax - g) * (HlsMax / 6) + span / 2) / span;
    const int bDelta = ((cMax - b) * (HlsMax / 6) + span / 2) / span;
    if (r == cMax)
        hls.hue = bDelta - gDelta;
    else if (g == cMax)
        hls.hue = HlsMax / 3 + rDelta - bDelta;
    else
        hls.hue = HlsMax * 2 / 3 + gDelta - rDelta;
    if (hls.hue < 0)
        hls.hue += HlsMax;
    if (hls.hue > HlsMax)
        hls.hue -= HlsMax;
    return hls;
}

QColor HlsToRgb(const HlsColour& hls) {
    const int lum = hls.luminance;
    const int sat = hls.saturation;
    if (sat == 0) {
        // Continuing grey 128 lightened by 20: luminance 140 gives 140 x 255 / 240 = 148, so the
        // result is (148, 148, 148).
        const int grey = Channel(lum * RgbMax / HlsMax);
        return QColor(grey, grey, grey);
    }
    const int magic2 = lum <= HlsMax / 2 ? (lum * (HlsMax + sat) + HlsMax / 2) / HlsMax
                                         : lum + sat - (lum * sat + HlsMax / 2) / HlsMax;
    const int magic1 = 2 * lum - magic2;
    auto channel = [&](int hue) {
        return Channel((HueToRgb(magic1, magic2, hue) * RgbMax + HlsMax / 2) / HlsMax);
    };
    return QColor(channel(hls.hue + HlsMax / 3), channel(hls.hue), channel(hls.hue - HlsMax / 3));
}

QColor ShadeColor(const QColor& colour, int n) {
    HlsColour hls = RgbToHls(colour);
    hls.luminance = std::clamp(hls.luminance + n, 0, HlsMax);
    return HlsToRgb(hls);
}
