/*
 * Checks ShadeColor, which moves a colour's luminance on an HLS scale, against known results, and
 * checks that RgbToHls and HlsToRgb round-trip within one step per channel.
 */
#include "controls/shade_color.h"

#include <gtest/gtest.h>

struct ShadeCase {
    QColor in;
    int n;
    QColor out;
};

class ShadeColorTest : public ::testing::TestWithParam<ShadeCase> {};

TEST_P(ShadeColorTest, MovesLuminanceOnTheHlsScale) {
    const ShadeCase& c = GetParam();
    // Compares through rgb() so alpha plays no part, and prints the actual colour's name on
    // failure.
    EXPECT_EQ(ShadeColor(c.in, c.n).rgb(), c.out.rgb())
        << ShadeColor(c.in, c.n).name().toStdString();
}

// Luminance on this scale runs from 0 to 240, so white cannot get lighter and black cannot get
// darker, and a shift of 0 must return the input exactly.
INSTANTIATE_TEST_SUITE_P(KnownColours, ShadeColorTest,
                         ::testing::Values(ShadeCase{Qt::white, -10, QColor(244, 244, 244)},
                                           ShadeCase{Qt::white, 10, Qt::white},  // clamped at 240
                                           ShadeCase{Qt::black, -40, Qt::black}, // clamped at 0
                                           ShadeCase{QColor(192, 192, 192), 20,
                                                     QColor(213, 213, 213)},
                                           ShadeCase{QColor(0, 0, 128), 0, QColor(0, 0, 128)},
                                           ShadeCase{QColor(103, 41, 35), 0, QColor(103, 41, 35)}));

TEST(ShadeColor, RoundTripKeepsSaturatedColoursAndLightensThem) {
    for (const QColor& c : {QColor(103, 35, 65), QColor(0, 255, 0), QColor(113, 184, 255)}) {
        // The integer conversion may lose one step per channel on a round trip.
        const QColor back = HlsToRgb(RgbToHls(c));
        EXPECT_NEAR(back.red(), c.red(), 1);
        EXPECT_NEAR(back.green(), c.green(), 1);
        EXPECT_NEAR(back.blue(), c.blue(), 1);
        const QColor lighter = ShadeColor(c, 40);
        EXPECT_GT(lighter.lightness(), c.lightness());
        // A hue tolerance of 3 covers the rounding of integer HLS; a larger drift would show that
        // the shade changes the colour, not just its lightness.
        EXPECT_NEAR(lighter.hslHue(), c.hslHue(), 3);
    }
}

TEST(ShadeColor, NavigationColourShades) {
    // The navigation tile's hover (+20) and pressed (+80) fills stay dark red in hue.
    const QColor base(103, 41, 35);
    const HlsColour b = RgbToHls(base);
    // The navigation colour's hover (+20) and pressed (+80) shades must move luminance by exactly
    // n, with nothing lost to rounding.
    EXPECT_EQ(RgbToHls(ShadeColor(base, 20)).luminance, b.luminance + 20);
    EXPECT_EQ(RgbToHls(ShadeColor(base, 80)).luminance, b.luminance + 80);
}
