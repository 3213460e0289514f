/*
 * Checks the PNG image effects against pixel values worked out by hand, and checks gamma stripping
 * against a PNG built in memory. Each table case runs one effect on a single ARGB pixel made by
 * OnePixel. The combined test runs all three flags through ApplyPngOptions and confirms the source
 * image is left untouched. PngWithGamma uses Crc32 to splice a valid gAMA chunk into an encoded
 * PNG, and DropGammaChunk and LoadPngWithoutGamma then have to remove it.
 */
#include "controls/image_effects.h"

#include <QBuffer>
#include <QColorSpace>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {

QImage OnePixel(QRgb pixel) {
    QImage image(1, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, pixel);
    return image;
}

struct EffectCase {
    const char* name;
    QImage (*effect)(const QImage&);
    QRgb in;
    QRgb out;
};

// Bitwise CRC-32 in the form PNG chunks carry it, taken over the chunk type and data but not the
// length field; it starts from all ones and is inverted at the end.
quint32 Crc32(const QByteArray& data) {
    quint32 crc = 0xffffffffu;
    for (char ch : data) {
        crc ^= static_cast<unsigned char>(ch);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A PNG of the image with a gAMA chunk of gamma 1.0 inserted right after IHDR.
QByteArray PngWithGamma(const QImage& image) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    QByteArray body("gAMA");
    char value[4];
    qToBigEndian<quint32>(100000, value);
    body.append(value, 4);
    // The chunk is the 4-byte length, 4-byte type, 4 data bytes and 4-byte CRC, 16 bytes in all,
    // which is exactly what DropGammaChunk is expected to cut.
    QByteArray chunk(4, '\0');
    qToBigEndian<quint32>(4, chunk.data());
    chunk += body;
    char crc[4];
    qToBigEndian<quint32>(Crc32(body), crc);
    chunk.append(crc, 4);
    // The 8-byte PNG signature plus the 25-byte IHDR chunk (length, type, 13 data bytes, CRC) puts
    // the new chunk directly after IHDR.
    png.insert(8 + 25, chunk);
    return png;
}

} // namespace

class PngEffectTest : public ::testing::TestWithParam<EffectCase> {};

TEST_P(PngEffectTest, KnownPixel) {
    const EffectCase& c = GetParam();
    const QImage out = c.effect(OnePixel(c.in));
    EXPECT_EQ(out.pixel(0, 0), c.out) << c.name << " gave " << std::hex << out.pixel(0, 0);
}

// Worked: "grey" gives X = (7700 + 7500 + 5800) div 256 = 82, then (20910 + 128) div 256 = 82.
// "grey white" gives X = 256 × 255 div 256 = 255, then 65153 div 256 = 254. "blend 101" gives
// 50.5, rounded to 51.
INSTANTIATE_TEST_SUITE_P(
    Formulas, PngEffectTest,
    ::testing::Values(
        // c + ((512 - o1 - o2) * 20) div 256 per channel
        EffectCase{"focus", PngFocusEffect, qRgba(100, 50, 200, 255), qRgba(120, 66, 228, 255)},
        EffectCase{"focus black", PngFocusEffect, qRgba(0, 0, 0, 77), qRgba(40, 40, 40, 77)},
        EffectCase{"focus white", PngFocusEffect, qRgb(255, 255, 255), qRgb(255, 255, 255)},
        // opacity x 128 / 256, rounded
        EffectCase{"blend opaque", PngBlendEffect, qRgba(10, 20, 30, 255), qRgba(10, 20, 30, 128)},
        EffectCase{"blend 101", PngBlendEffect, qRgba(10, 20, 30, 101), qRgba(10, 20, 30, 51)},
        EffectCase{"blend clear", PngBlendEffect, qRgba(10, 20, 30, 0), qRgba(10, 20, 30, 0)},
        // X = (77R + 150G + 29B) div 256, then (255X + 128) div 256
        EffectCase{"grey", PngGrayscaleEffect, qRgba(100, 50, 200, 200), qRgba(82, 82, 82, 200)},
        EffectCase{"grey white", PngGrayscaleEffect, qRgb(255, 255, 255), qRgb(254, 254, 254)}));

TEST(PngEffects, CombinedInFocusBlendGreyOrderOnACopy) {
    const QImage source = OnePixel(qRgba(100, 50, 200, 255));
    const QImage out = ApplyPngOptions(source, pngGrayscale | pngBlend | pngFocus);
    // focus (120, 66, 228) -> grey X = (9240 + 9900 + 6612) div 256 = 100 -> 100
    EXPECT_EQ(out.pixel(0, 0), qRgba(100, 100, 100, 128));
    EXPECT_EQ(source.pixel(0, 0), qRgba(100, 50, 200, 255));
}

// Indexed images keep their format because the colour table entries are transformed rather than
// the pixels, so both indices map to focused colours; grey images pass through every effect
// unchanged.
TEST(PngEffects, PaletteEntriesChangeAndGreyImagesStay) {
    QImage palette(2, 1, QImage::Format_Indexed8);
    palette.setColorTable({qRgb(100, 50, 200), qRgb(0, 0, 0)});
    palette.setPixel(0, 0, 0);
    palette.setPixel(1, 0, 1);
    const QImage focused = PngFocusEffect(palette);
    EXPECT_EQ(focused.format(), QImage::Format_Indexed8);
    EXPECT_EQ(focused.pixel(0, 0), qRgb(120, 66, 228));
    EXPECT_EQ(focused.pixel(1, 0), qRgb(40, 40, 40));

    QImage grey(1, 1, QImage::Format_Grayscale8);
    grey.fill(10);
    EXPECT_EQ(PngFocusEffect(grey), grey);
    EXPECT_EQ(PngGrayscaleEffect(grey), grey);
}

TEST(PngGamma, ChunkDroppedFromTruecolourButKeptInGreyImages) {
    QImage colour(2, 2, QImage::Format_ARGB32);
    colour.fill(qRgba(200, 100, 50, 255));
    const QByteArray withGamma = PngWithGamma(colour);
    ASSERT_TRUE(withGamma.contains("gAMA"));
    const QByteArray dropped = DropGammaChunk(withGamma);
    EXPECT_FALSE(dropped.contains("gAMA"));
    EXPECT_EQ(dropped.size(), withGamma.size() - 16);
    const QImage loaded = LoadPngWithoutGamma(withGamma);
    EXPECT_EQ(loaded.pixel(1, 1), qRgba(200, 100, 50, 255));
    // Without the gAMA chunk the loaded image takes no colour space from the file, and the pixel
    // comes back exactly as it was saved.
    EXPECT_FALSE(loaded.colorSpace().isValid());

    QImage grey(2, 2, QImage::Format_Grayscale8);
    grey.fill(90);
    const QByteArray greyPng = PngWithGamma(grey);
    EXPECT_EQ(DropGammaChunk(greyPng), greyPng);
    EXPECT_EQ(DropGammaChunk(QByteArray("not a png")), QByteArray("not a png"));
}
