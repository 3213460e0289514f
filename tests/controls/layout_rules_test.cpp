/*
 * Exercises the pure layout rules behind the controls: glyph and caption placement in a button,
 * caption shortening and wrapping against a width function, message box sizes, panel icon
 * positions, spin edit limits, heights, auto repeat and key filter, edit text rectangles, and the
 * bar trace store. Each check calls free functions or static members with plain numbers, so no
 * widget is shown. The width function counts ten pixels per character, which makes every width
 * exact.
 */
#include "controls/bar_trace.h"
#include "controls/button_layout.h"
#include "controls/caption_shortening.h"
#include "controls/message_box_geometry.h"
#include "controls/panel_geometry.h"
#include "controls/spin_rules.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

struct LayoutCase {
    const char* name;
    ButtonLayoutInput in;
    QPoint glyph;
    QPoint text;
};

class ButtonLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(ButtonLayoutTest, PlacesGlyphAndCaption) {
    const LayoutCase& c = GetParam();
    const ButtonLayoutResult r = LayoutButton(c.in);
    EXPECT_EQ(r.glyph, c.glyph) << c.name;
    EXPECT_EQ(r.text, c.text) << c.name;
}

namespace {
// Builds the input in the struct's member order. A margin of -1 leaves the content centred, and
// spacing defaults to 4.
ButtonLayoutInput In(QRect client, QSize glyph, QSize text, TButtonLayout layout,
                     bool pressed = false, int margin = -1, int spacing = 4, bool rtl = false) {
    return {client, glyph, text, layout, margin, spacing, pressed, rtl};
}
} // namespace

// Vertical centring rounds up: an 18-high glyph in 31 gives (31 - 18 + 1) div 2 = 7, and 19-high
// text gives 6. With the glyph right, 20 + 4 + 40 = 64 leaves a margin of 18, so the text starts
// at 18 and the glyph at 18 + 40 + 4 = 62. Glyph on top uses 25 + 4 + 15 = 44 of 60, so the glyph
// sits at 8 and the text at 8 + 25 + 4 = 37. The offset client adds its 2 and 3 to the fixed
// margin 6 and to the centred y of 5.
INSTANTIATE_TEST_SUITE_P(
    Layouts, ButtonLayoutTest,
    ::testing::Values(
        // Message box button: 1 x 18 glyph, M = (163 - (1 + 4 + 30)) div 2 = 64.
        LayoutCase{"left",
                   In({0, 0, 163, 31}, {1, 18}, {30, 19}, TButtonLayout::GlyphLeft),
                   {64, 7},
                   {69, 6}},
        LayoutCase{"left pressed",
                   In({0, 0, 163, 31}, {1, 18}, {30, 19}, TButtonLayout::GlyphLeft, true),
                   {65, 8},
                   {70, 7}},
        LayoutCase{"no glyph drops spacing",
                   In({0, 0, 100, 30}, {0, 0}, {40, 20}, TButtonLayout::GlyphLeft),
                   {30, 15},
                   {30, 5}},
        LayoutCase{"right",
                   In({0, 0, 100, 30}, {20, 20}, {40, 20}, TButtonLayout::GlyphRight),
                   {62, 5},
                   {18, 5}},
        LayoutCase{
            "right-to-left swaps",
            In({0, 0, 100, 30}, {20, 20}, {40, 20}, TButtonLayout::GlyphLeft, false, -1, 4, true),
            {62, 5},
            {18, 5}},
        LayoutCase{"top",
                   In({0, 0, 60, 60}, {25, 25}, {40, 15}, TButtonLayout::GlyphTop),
                   {18, 8},
                   {10, 37}},
        LayoutCase{"bottom",
                   In({0, 0, 60, 60}, {25, 25}, {40, 15}, TButtonLayout::GlyphBottom),
                   {18, 27},
                   {10, 8}},
        LayoutCase{"fixed margin, offset client",
                   In({2, 3, 100, 30}, {20, 20}, {40, 20}, TButtonLayout::GlyphLeft, false, 6),
                   {8, 8},
                   {32, 8}},
        LayoutCase{"spacing -1 uses thirds",
                   In({0, 0, 90, 30}, {20, 20}, {40, 20}, TButtonLayout::GlyphLeft, false, -1, -1),
                   {10, 5},
                   {29, 5}}));

// Width 80 fits "Ustaw..." at 8 characters. At 30 only the dots themselves would fit, so the
// caption stays whole. Multi-line input is cut line by line, trimmed, and rejoined with CR LF. The
// loop checks that from 31 pixels up the result is never wider than asked.
TEST(CaptionShortening, CutsWideLinesToFitWithDots) {
    const TextWidthFn tenPerChar = [](const QString& s) { return 10 * static_cast<int>(s.size()); };
    EXPECT_EQ(ShortenCaption("Ustawienia", 80, tenPerChar), "Ustaw...");
    EXPECT_EQ(ShortenCaption("Ustawienia", 100, tenPerChar), "Ustawienia");
    EXPECT_EQ(ShortenCaption("Ustawienia", 30, tenPerChar), "Ustawienia"); // dots do not fit
    EXPECT_EQ(ShortenCaption("Lista\nUstawienia ", 60, tenPerChar), "Lista\r\nUst...");
    EXPECT_EQ(ShortenCaption("  Menu\r\n", 60, tenPerChar), "Menu");
    for (int w = 31; w < 120; ++w)
        EXPECT_LE(tenPerChar(ShortenCaption("Ustawienia", w, tenPerChar)), w) << w;
}

// At 100, "Liste des" is 90 wide and fits, but adding the next word would not. At 60 only "Liste"
// fits. At 40 not even the first word fits, so nothing wraps. A caption that already holds a line
// break is left as it is. fromUtf8 keeps é as one character, so its width is counted once.
TEST(CaptionShortening, WrapsAtTheLastBlankThatLetsTheFirstLineFit) {
    const TextWidthFn tenPerChar = [](const QString& s) { return 10 * static_cast<int>(s.size()); };
    const struct {
        const char* text;
        int width;
        const char* wrapped;
    } cases[] = {
        {"Liste des télécommandes", 100, "Liste des\ntélécommandes"},
        {"Liste des télécommandes", 60, "Liste\ndes télécommandes"},
        {"Liste des télécommandes", 230, "Liste des télécommandes"}, // fits
        {"Liste des télécommandes", 40, "Liste des télécommandes"},  // no first line fits
        {"Fernbedienungsliste", 100, "Fernbedienungsliste"},         // no blank
        {"Lista\npilotów i nadajników", 100, "Lista\npilotów i nadajników"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WrapCaption(QString::fromUtf8(c.text), c.width, tenPerChar),
                  QString::fromUtf8(c.wrapped))
            << c.text << " " << c.width;
}

// Only the two-character sequence backslash r turns into a line break; other backslashes, as in a
// path, stay.
TEST(CaptionShortening, BackslashRBreaksTheLine) {
    EXPECT_EQ(ExpandLineBreaks("Lista\\rpilotów"), "Lista\npilotów");
    EXPECT_EQ(ExpandLineBreaks("C:\\temp"), "C:\\temp");
}

// The width is 1.2 × the text width, rounded, and never below 163.
TEST(MessageBoxGeometry, ButtonWidthIsTextTimesOnePointTwoWithFloor) {
    EXPECT_EQ(MessageBoxGeometry::ButtonWidth(0), 163);
    EXPECT_EQ(MessageBoxGeometry::ButtonWidth(136), 163); // 163.2
    EXPECT_EQ(MessageBoxGeometry::ButtonWidth(137), 164); // 164.4
    EXPECT_EQ(MessageBoxGeometry::ButtonWidth(200), 240);
    EXPECT_EQ(MessageBoxGeometry::ButtonWidth(140), 168);
}

// The width is 1.1 × the sum of buttons 1 and 2, plus button 0 only when the flag is set: 326 ×
// 1.1 gives 359, 489 × 1.1 gives 538, and 170 + 165 = 335 gives 368.5. Without the flag, button
// 0's 999 is ignored.
TEST(MessageBoxGeometry, WindowWidthCountsHiddenButtonsOneAndTwo) {
    EXPECT_EQ(MessageBoxGeometry::WindowWidth({163, 163, 163}, false), 359); // 358.6
    EXPECT_EQ(MessageBoxGeometry::WindowWidth({163, 163, 163}, true), 538);  // 537.9
    EXPECT_EQ(MessageBoxGeometry::WindowWidth({999, 163, 164}, false), 360); // 359.7
    EXPECT_EQ(MessageBoxGeometry::WindowWidth({0, 170, 165}, false), 368); // 368.5: halves to even
    EXPECT_EQ(MessageBoxGeometry::WindowHeight(83, 24), 83 + 24 + 62);
}

// A centred icon sits at (41 - 25) div 2 = 8 on both axes. With the fourth argument 7, x becomes 7
// while y stays centred at (50 - 45) div 2 = 2. A centred value below 1 is raised to 1.
// CaptionLeft turns -2 into 7 + 32 = 39, but keeps a given left of 40.
TEST(PanelGeometry, NavigationAndMenuIcons) {
    EXPECT_EQ(PanelGeometry::ListIconPosition(41, 25, -1, -1), QPoint(8, 8));
    EXPECT_EQ(PanelGeometry::ListIconPosition(50, 45, -1, 7), QPoint(7, 2));
    EXPECT_EQ(PanelGeometry::ListIconPosition(20, 25, -1, -1), QPoint(1, 1)); // at least 1
    EXPECT_EQ(PanelGeometry::ListIconPosition(41, 25, 4, -1), QPoint(4, 4));
    EXPECT_EQ(PanelGeometry::ResourceIconPosition(41, {25, 25}, -1, 3), QPoint(8, 8));
    EXPECT_EQ(PanelGeometry::ResourceIconPosition(41, {41, 41}, -1, 3), QPoint(3, 0));
    EXPECT_EQ(PanelGeometry::ResourceIconPosition(50, {32, 45}, 6, 2), QPoint(6, 6));
    EXPECT_EQ(PanelGeometry::CaptionLeft(-2, 7, true, 32), 39);
    EXPECT_EQ(PanelGeometry::CaptionLeft(-2, -1, true, 32), -2);
    EXPECT_EQ(PanelGeometry::CaptionLeft(40, 7, true, 32), 40);
    EXPECT_EQ(PanelGeometry::MultiLineTop(41, 16), 4);
}

// Equal limits, here 0 and 0, switch clamping off; otherwise the value is clamped into the range.
TEST(SpinRules, LimitsClampUnlessEqual) {
    EXPECT_EQ(SpinRules::LimitValue(3601, 1, 3600), 3600);
    EXPECT_EQ(SpinRules::LimitValue(0, 1, 3600), 1);
    EXPECT_EQ(SpinRules::LimitValue(9999, 1, 3600), 3600);
    EXPECT_EQ(SpinRules::LimitValue(-5, 0, 0), -5);
    EXPECT_EQ(SpinRules::LimitValue(77, 0, 0), 77);
}

// The minimum height is the font height plus 7, whatever the second argument is. The stored ratios
// work out as 1.1 × 20 = 22 and 1.1 × 25 = 27.5.
TEST(SpinRules, HeightFollowsTheFontAndTheStoredRatio) {
    EXPECT_EQ(SpinRules::MinimumHeight(14, 16), 14 + 3 + 4);
    EXPECT_EQ(SpinRules::MinimumHeight(20, 12), 20 + 3 + 4);
    EXPECT_EQ(SpinRules::CheckedHeight(22, 20, 1.1), 22);
    EXPECT_EQ(SpinRules::CheckedHeight(10, 20, 1.1), 20);       // grows back to the minimum
    EXPECT_EQ(SpinRules::CheckedHeight(20, 20, 1.1), 22);       // then to the stored ratio
    EXPECT_EQ(SpinRules::CheckedHeight(30, 25, 1.1), 28);       // 27.5 rounds to even
    EXPECT_EQ(SpinRules::CheckedHeight(26, 26, 21.0 / 26), 26); // a ratio below 1 keeps the minimum
}

// The first step comes after 400 ms, then one step every 100 ms: 1050 ms gives 1 + 650 div 100 =
// 7, and 1100 ms gives 8.
TEST(SpinRules, AutoRepeatStepsWhileHeld) {
    EXPECT_EQ(SpinRules::StepsWhileHeld(399ms), 0);
    EXPECT_EQ(SpinRules::StepsWhileHeld(400ms), 1);
    EXPECT_EQ(SpinRules::StepsWhileHeld(1050ms), 7);
    EXPECT_EQ(SpinRules::StepsWhileHeld(1100ms), 8);
}

// Digits, signs and the given decimal separator pass, while a comma does not. Return is refused.
// Backspace passes only when the third argument is true. With it false, digits and backspace are
// refused, yet character 3 still passes.
TEST(SpinRules, CharacterFilter) {
    const QChar dot('.');
    for (QChar c : QStringLiteral("0123456789+-."))
        EXPECT_TRUE(SpinRules::AcceptsCharacter(c, dot, true)) << c.toLatin1();
    for (QChar c : QStringLiteral("a ,eZ"))
        EXPECT_FALSE(SpinRules::AcceptsCharacter(c, dot, true)) << c.toLatin1();
    EXPECT_FALSE(SpinRules::AcceptsCharacter(QChar(13), dot, true));
    EXPECT_TRUE(SpinRules::AcceptsCharacter(QChar(8), dot, true));
    EXPECT_TRUE(SpinRules::AcceptsCharacter(QChar(3), dot, false));
    EXPECT_FALSE(SpinRules::AcceptsCharacter(QChar(8), dot, false));
    EXPECT_FALSE(SpinRules::AcceptsCharacter(QChar('5'), dot, false));
}

// For the plain field, right is 120 - 3 and bottom is top + 20, the text height.
TEST(EditTextRects, BorderlessFieldsStartFiveAndThreeInside) {
    const EditTextRect plain = PlainEditTextRect(120, 24, 20, false);
    EXPECT_EQ(plain.left, 5);
    EXPECT_EQ(plain.top, 5); // (24 - 20) div 2 + 3
    EXPECT_EQ(plain.right, 117);
    EXPECT_EQ(plain.bottom, 25);
    const EditTextRect spin = SpinEditTextRect(90, 22, 20, 22, false);
    EXPECT_EQ(spin.left, 26);
    EXPECT_EQ(spin.top, 4);
    EXPECT_EQ(spin.right, 66);
}

// An AddData call with a negative second argument returns false and adds to no trace, so the size
// stays 1. After SetRange, values are clamped to the top of 200 and offset by the bottom of 10.
TEST(BarTrace, MarkersValuesAndWidth) {
    BarTrace trace;
    ASSERT_TRUE(trace.AddData(255, 0, 127, 128, 100));
    EXPECT_EQ(trace.At(0).values.value(0), 127);
    EXPECT_EQ(trace.At(1).values.value(0), 0);
    EXPECT_EQ(trace.At(2).values.value(0), 127);
    EXPECT_EQ(trace.At(3).values.value(0), 0);
    EXPECT_EQ(trace.At(0).marks.value(0), 1);
    EXPECT_EQ(trace.At(2).marks.value(0), 0);
    EXPECT_EQ(trace.At(3).marks.value(0), 1);
    EXPECT_FALSE(trace.AddData(1, -1, 1, 1, 100));
    EXPECT_EQ(trace.At(0).values.size(), 1);

    trace.SetRange(2, 10, 200);
    trace.AddData(127, 0, 50, 3, 100);
    EXPECT_EQ(trace.At(0).values.last(), 190); // 254 clamped to 200, minus 10
    EXPECT_EQ(trace.At(1).values.last(), 0);
    EXPECT_EQ(trace.At(2).values.last(), 90);
    EXPECT_EQ(trace.BarHeight(95, 38), 19);

    // Thirty more entries take trace 0 well past ten, so Trim has entries to drop; it keeps values
    // and marks at the same length.
    for (int i = 0; i < 30; ++i)
        trace.AddData(1, 40);
    trace.Trim(0, 40 / 4);
    EXPECT_EQ(trace.At(0).values.size(), 10);
    EXPECT_EQ(trace.At(0).marks.size(), 10);
}
