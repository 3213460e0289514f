#pragma once

#include <QColor>

// The colour with its luminance moved by n steps on the 0..240 hue/luminance/saturation
// scale (positive lightens, clamped); every derived colour of the painted controls.
QColor ShadeColor(const QColor& colour, int n);

// The classic integer RGB <-> HLS conversion (HLSMAX 240, RGBMAX 255) behind ShadeColor.
struct HlsColour {
    int hue = 0;
    int luminance = 0;
    int saturation = 0;
};
HlsColour RgbToHls(const QColor& colour);
QColor HlsToRgb(const HlsColour& hls);
