/*
 * Applies per-pixel effects (brighten, half opacity, greyscale) to copies of images, and decodes
 * PNG bytes with the gamma chunk removed and no colour space attached. Each effect is a per-pixel
 * function that MapPixels runs either over a palette's colour table or over every pixel of an
 * ARGB32 copy. The input image is never changed. ApplyPngOptions chains the chosen effects in a
 * fixed order, and LoadPngWithoutGamma runs DropGammaChunk before decoding.
 */
#include "image_effects.h"

#include <QColorSpace>
#include <QtEndian>
#include <algorithm>

namespace {

// Formats that hold no colour, including Alpha8 and both mono layouts; the focus and greyscale
// effects hand these back as they are.
bool IsGrey(const QImage& image) {
    switch (image.format()) {
    case QImage::Format_Grayscale8:
    case QImage::Format_Grayscale16:
    case QImage::Format_Alpha8:
    case QImage::Format_Mono:
    case QImage::Format_MonoLSB:
        return true;
    default:
        return false;
    }
}

QRgb FocusPixel(QRgb p) {
    const int r = qRed(p), g = qGreen(p), b = qBlue(p);
    auto lift = [](int c, int o1, int o2) {
        // Each channel rises more when the other two are dark: c = 100 with o1 = o2 = 0 gives 100
        // + 512 * 20 / 256 = 140, while o1 = o2 = 255 adds 2 * 20 / 256 = 0.
        return std::min(255, c + ((512 - o1 - o2) * 20) / 256);
    };
    return qRgba(lift(r, g, b), lift(g, r, b), lift(b, r, g), qAlpha(p));
}

QRgb GreyPixel(QRgb p) {
    // The weights add up to 256, so x stays within 0..255; white gives x = 255 and then c = (65025
    // + 128) / 256 = 254.
    const int x = (77 * qRed(p) + 150 * qGreen(p) + 29 * qBlue(p)) / 256;
    const int c = (255 * x + 128) / 256;
    return qRgba(c, c, c, qAlpha(p));
}

QRgb BlendPixel(QRgb p) {
    // Alpha 255 becomes (32640 + 128) / 256 = 128, alpha 1 stays 1 and alpha 0 stays 0; colour
    // channels are kept because the pixels are not premultiplied.
    return qRgba(qRed(p), qGreen(p), qBlue(p), (qAlpha(p) * 128 + 128) / 256);
}

// Palette images change their colour table; every other image works on straight ARGB pixels.
template <typename F> QImage MapPixels(const QImage& image, F f) {
    // Only the colour table is mapped, so the result keeps the Indexed8 format and its pixel
    // indices.
    if (image.format() == QImage::Format_Indexed8) {
        QImage copy = image;
        QList<QRgb> table = copy.colorTable();
        for (QRgb& entry : table)
            entry = f(entry);
        copy.setColorTable(table);
        return copy;
    }
    // Unpremultiplied ARGB32 lets the pixel functions read and write channels directly; images
    // without alpha come out opaque.
    QImage copy = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < copy.height(); ++y) {
        // Non-const scanLine detaches the copy, so the caller's image data stays as it was.
        auto* line = reinterpret_cast<QRgb*>(copy.scanLine(y));
        for (int x = 0; x < copy.width(); ++x)
            line[x] = f(line[x]);
    }
    return copy;
}

} // namespace

QImage PngFocusEffect(const QImage& image) {
    return IsGrey(image) ? image : MapPixels(image, FocusPixel);
}

QImage PngBlendEffect(const QImage& image) {
    return MapPixels(image, BlendPixel);
}

QImage PngGrayscaleEffect(const QImage& image) {
    return IsGrey(image) ? image : MapPixels(image, GreyPixel);
}

// The order is fixed whatever the flag values: focus, then blend, then greyscale; with no flags
// the result is a copy of the input.
QImage ApplyPngOptions(const QImage& image, TPngOptions options) {
    QImage result = image;
    if (options.testFlag(pngFocus))
        result = PngFocusEffect(result);
    if (options.testFlag(pngBlend))
        result = PngBlendEffect(result);
    if (options.testFlag(pngGrayscale))
        result = PngGrayscaleEffect(result);
    return result;
}

QByteArray DropGammaChunk(const QByteArray& png) {
    static const QByteArray signature("\x89PNG\r\n\x1a\n", 8);
    constexpr int headerEnd = 8 + 8 + 13 + 4;
    // The input must be a PNG signature followed by an IHDR chunk, which is 8 + 8 + 13 + 4 bytes
    // in all; anything else is returned untouched.
    if (!png.startsWith(signature) || png.size() < headerEnd || png.mid(12, 4) != "IHDR")
        return png;
    // Byte 9 of the IHDR data holds the colour type.
    const int colourType = static_cast<unsigned char>(png.at(8 + 8 + 9));
    if (colourType != 2 && colourType != 3 && colourType != 6)
        return png;
    QByteArray out = png.left(8);
    qsizetype pos = 8;
    // Each chunk is a 4-byte length and a 4-byte type, then the data, then a 4-byte CRC: 12 +
    // length bytes.
    while (pos + 12 <= png.size()) {
        const quint32 length = qFromBigEndian<quint32>(png.constData() + pos);
        const qsizetype total = 12 + static_cast<qsizetype>(length);
        // A length above 2^31 - 1 or a chunk running past the end makes the whole input come back
        // unchanged rather than a partial copy.
        if (length > 0x7fffffffu || pos + total > png.size())
            return png;
        if (png.mid(pos + 4, 4) != "gAMA")
            out += png.mid(pos, total);
        pos += total;
    }
    // Trailing bytes too short for a chunk header leave pos short of the size, so the original
    // bytes are returned.
    return pos == png.size() ? out : png;
}

QImage LoadPngWithoutGamma(const QByteArray& png) {
    QImage image = QImage::fromData(DropGammaChunk(png), "PNG");
    // Clearing the colour space also drops any profile the decoder found, so painting applies no
    // colour conversion.
    image.setColorSpace(QColorSpace());
    return image;
}
