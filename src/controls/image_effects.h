#pragma once

#include <QByteArray>
#include <QFlags>
#include <QImage>

// Image effects of the image button, applied to a copy at each painting.
enum TPngOption : unsigned char { pngBlend = 0x01, pngGrayscale = 0x02, pngFocus = 0x04 };
Q_DECLARE_FLAGS(TPngOptions, TPngOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TPngOptions)

// Brightens each channel c to min(255, c + ((512 - o1 - o2) * 20) div 256); grey images stay.
QImage PngFocusEffect(const QImage& image);
// Halves every pixel's opacity (rounded); an image without alpha counts as opaque.
QImage PngBlendEffect(const QImage& image);
// Grey level X = (77R + 150G + 29B) div 256, channels (255X + 128) div 256; grey images stay.
QImage PngGrayscaleEffect(const QImage& image);
// The chosen effects in the order focus, blend, greyscale, on a copy.
QImage ApplyPngOptions(const QImage& image, TPngOptions options);

// The PNG bytes without their gAMA chunk when the colour type is truecolour (2), palette (3)
// or truecolour with alpha (6); any other data comes back unchanged.
QByteArray DropGammaChunk(const QByteArray& png);
// Decodes PNG bytes with the gAMA chunk dropped and no colour-space conversion attached.
QImage LoadPngWithoutGamma(const QByteArray& png);
