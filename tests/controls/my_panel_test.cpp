/*
 * Widget tests for TMyPanel in two roles, navigation tiles and menu entries, checked mostly by
 * grabbing the rendered widget and probing pixel colours. The Column fixture builds three tiles on
 * one page, styled with ApplyNavigationTileStyle and given one-colour icon lists so FindColour can
 * locate the drawn icon by a colour used nowhere else. Tiles 0 and 1 point at each other as down
 * panels, forming a two-entry ring for keyboard moves, while tile 2 stays outside it. Fills are
 * compared against ShadeColor of the base colour, so these tests rely on ShadeColor giving the
 * same shades the panel paints.
 */
#include "controls/image_list.h"
#include "controls/my_panel.h"
#include "controls/shade_color.h"
#include "support/pixel_probe.h"
#include "widget_test_main.h"

#include <QLineEdit>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QtMath>

namespace {

// Base fill of an unselected navigation tile; the hover and pressed fills are derived from it with
// ShadeColor.
const QColor NavRed(103, 41, 35);

// One image of a single colour, so the only pixels of that colour in a grab belong to the icon and
// FindColour returns its top-left corner.
TImageList SolidList(QSize size, QColor colour) {
    TImageList list(size);
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    list.Add(image);
    return list;
}

struct Column : ::testing::Test {
    void SetUp() override {
        page.resize(200, 200);
        // Tiles are 41 pixels tall and stacked 41 apart, so they touch without overlapping; each
        // uses index 0, the only image in the lists.
        for (int i = 0; i < 3; ++i) {
            tiles[i] = new TMyPanel(&page);
            ApplyNavigationTileStyle(tiles[i], &icons, &iconsOn);
            tiles[i]->SetImageIndex(0);
            tiles[i]->setGeometry(0, 41 * i, 180, 41);
        }
        tiles[0]->SetCaption("Ustawienia");
        tiles[1]->SetCaption("Lista pilotów");
        // Mutual links make a ring of two: Down from either tile lands on the other.
        tiles[0]->SetDownPanel(tiles[1]);
        tiles[1]->SetDownPanel(tiles[0]);
        page.show();
    }
    // icons and iconsOn are declared before page, so they are destroyed after it; the tiles, which
    // were handed their addresses, are deleted with page first.
    TImageList icons = SolidList({25, 25}, QColor(1, 2, 3));
    TImageList iconsOn = SolidList({25, 25}, QColor(4, 5, 6));
    QWidget page;
    // Owned by page, which deletes them; the fixture never frees them itself.
    TMyPanel* tiles[3] = {};
};

} // namespace

TEST_F(Column, TileIconAtEightEightAndStateFills) {
    TMyPanel* t = tiles[0];
    QImage image = t->grab().toImage();
    EXPECT_EQ(FindColour(image, qRgb(1, 2, 3)), QPoint(8, 8));
    // (170, 2) is near the right end of the top row, clear of the icon and the caption, so it
    // reads the plain background fill.
    EXPECT_EQ(image.pixelColor(170, 2), NavRed);

    QTest::mouseMove(t, QPoint(100, 20));
    // An explicit enter event puts the tile into its hover state instead of depending on the
    // cursor move to produce one.
    QEnterEvent enter(QPointF(100, 20), QPointF(100, 20), QPointF(100, 20));
    QApplication::sendEvent(t, &enter);
    EXPECT_EQ(t->grab().toImage().pixelColor(170, 2), ShadeColor(NavRed, 20));

    QTest::mousePress(t, Qt::LeftButton, {}, QPoint(100, 20));
    EXPECT_TRUE(t->IsPressed());
    EXPECT_EQ(t->grab().toImage().pixelColor(170, 2), ShadeColor(NavRed, 80));

    // The spy starts after the press, so its count covers only the release and the later click.
    QSignalSpy clicks(t, &TMyPanel::clicked);
    QTest::mouseRelease(t, Qt::LeftButton, {}, QPoint(100, 20));
    EXPECT_EQ(clicks.count(), 1);
    // ASSERT, because every probe below assumes the selected look.
    ASSERT_TRUE(t->Selected());
    image = t->grab().toImage();
    EXPECT_EQ(image.pixelColor(170, 2), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(1, 20), QColor(0, 255, 0)); // 3-pixel lime bar
    // Column 1 is inside the bar and column 3 already shows the white fill, which bounds the bar
    // at the left edge.
    EXPECT_EQ(image.pixelColor(3, 20), QColor(Qt::white));
    EXPECT_EQ(FindColour(image, qRgb(4, 5, 6)), QPoint(8, 8)); // selected icons
    // Scans the caption area between the icon and the probe column; any pixel with lightness under
    // 60 counts as dark caption text on the white selected fill.
    bool blackText = false;
    for (int x = 30; x < 170 && !blackText; ++x)
        for (int y = 10; y < 30 && !blackText; ++y)
            blackText = image.pixelColor(x, y).lightness() < 60;
    EXPECT_TRUE(blackText);

    // Clicking the selected tile keeps it selected and still reports the click.
    QTest::mouseClick(t, Qt::LeftButton, {}, QPoint(100, 20));
    EXPECT_TRUE(t->Selected());
    EXPECT_EQ(clicks.count(), 2);
}

// The deselection group here is the three tiles on the page, including tile 2, which has no down
// link.
TEST_F(Column, SelectingDeselectsTheRestOfTheGroup) {
    tiles[0]->SetSelected(true);
    tiles[2]->SetSelected(true);
    EXPECT_FALSE(tiles[0]->Selected());
    EXPECT_FALSE(tiles[1]->Selected());
    EXPECT_TRUE(tiles[2]->Selected());
    tiles[1]->setEnabled(false);
    tiles[1]->SetSelected(true); // a disabled tile is never selected
    // The refused selection of the disabled tile clears nothing, so tile 2 stays selected.
    EXPECT_TRUE(tiles[2]->Selected());
}

TEST_F(Column, KeyboardRingMovesSelectionAndFiresClick) {
    tiles[0]->SetSelected(true);
    // The spies attach after the first SetSelected, so they count only the clicks fired by key
    // moves.
    QSignalSpy second(tiles[1], &TMyPanel::clicked);
    QSignalSpy first(tiles[0], &TMyPanel::clicked);
    QTest::keyClick(tiles[0], Qt::Key_Down);
    EXPECT_TRUE(tiles[1]->Selected());
    EXPECT_FALSE(tiles[0]->Selected());
    EXPECT_EQ(second.count(), 1);
    // Down from tile 1 wraps back to tile 0, because the ring holds only two tiles.
    QTest::keyClick(tiles[1], Qt::Key_Down);
    EXPECT_TRUE(tiles[0]->Selected());
    EXPECT_EQ(first.count(), 1);
    QTest::keyClick(tiles[0], Qt::Key_Up);
    EXPECT_TRUE(tiles[1]->Selected());
    // Tab is sent as a raw event rather than through keyClick so that its accepted flag can be
    // read afterwards.
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QCoreApplication::sendEvent(tiles[1], &tab); // Tab moves forward through the ring too
    EXPECT_TRUE(tiles[0]->Selected());
    EXPECT_TRUE(tab.isAccepted()) << "the parent must not move the focus a second time";
    // An entry that is not selected ignores the keys.
    QTest::keyClick(tiles[1], Qt::Key_Down);
    EXPECT_TRUE(tiles[0]->Selected());
}

TEST_F(Column, FocusedTileShowsAFrameInTheInkOfItsFill) {
    // Pixels of the colour along the line two pixels inside the top edge, past the bar.
    const auto dots = [](TMyPanel* tile, const QColor& colour) {
        const QImage image = tile->grab().toImage();
        int n = 0;
        // Starts at x = 3 to skip the bar and stops before the last two columns; at a width of 180
        // that probes 175 pixels.
        for (int x = 3; x < image.width() - 2; ++x)
            n += image.pixelColor(x, 2) == colour;
        return n;
    };
    tiles[0]->SetSelected(true);
    // Selecting is expected to focus the tile; the wait lets the focus change be processed before
    // anything is grabbed.
    ASSERT_TRUE(QTest::qWaitFor([&] { return tiles[0]->hasFocus(); }));
    EXPECT_EQ(dots(tiles[1], Qt::white), 0);
    // At least 80 of the 175 probed pixels must be frame ink, so a frame drawn with gaps still
    // passes.
    EXPECT_GE(dots(tiles[0], Qt::black), 80) << "black on the white of the selected tile";
    tiles[1]->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return tiles[1]->hasFocus(); }));
    EXPECT_GE(dots(tiles[1], Qt::white), 80) << "white on the red of the others";
    EXPECT_EQ(dots(tiles[0], Qt::black), 0);
}

TEST_F(Column, EnterAndSpaceClickTheFocusedTile) {
    QSignalSpy clicks(tiles[1], &TMyPanel::clicked);
    // Return selects tile 1 and Space clicks it again; both emit clicked, which gives the count of
    // two.
    QTest::keyClick(tiles[1], Qt::Key_Return);
    EXPECT_TRUE(tiles[1]->Selected());
    QTest::keyClick(tiles[1], Qt::Key_Space);
    EXPECT_EQ(clicks.count(), 2);
}

TEST(MyPanel, KeyTextStandsAtTheRightEndAndTheCaptionMakesRoomForIt) {
    TImageList icons = SolidList({32, 45}, QColor(7, 8, 9));
    TMyPanel entry;
    ApplyMenuEntryStyle(&entry, QColor(60, 60, 60), &icons);
    entry.SetImageIndex(0);
    entry.SetCaption("OTWÓRZ");
    entry.SetKeyText("Ctrl+O");
    // This width is exactly what the caption and key text need, so the caption shows in full; one
    // pixel less must shorten it.
    entry.resize(entry.WholeCaptionWidth(), 50);
    EXPECT_EQ(entry.ShownCaption(), "OTWÓRZ");
    // Ink near the right end: the key text, 10 pixels in from the edge.
    const QImage image = entry.grab().toImage();
    int ink = 0;
    // Probes the four columns ending ten pixels short of the right edge; lightness over 120 is ink
    // that stands out from the dark menu fill.
    for (int x = image.width() - 14; x < image.width() - 10; ++x)
        for (int y = 15; y < 35; ++y)
            ink += image.pixelColor(x, y).lightness() > 120;
    EXPECT_GT(ink, 0);
    entry.resize(entry.WholeCaptionWidth() - 1, 50);
    EXPECT_NE(entry.ShownCaption(), "OTWÓRZ") << "the caption never runs under its key";
}

TEST(MyPanel, KeysThatMoveNothingLeaveTheFocusFree) {
    const QColor menu(60, 60, 60);
    TImageList icons = SolidList({32, 45}, QColor(7, 8, 9));
    QWidget window;
    TMyPanel* entries[2] = {new TMyPanel(&window), new TMyPanel(&window)};
    for (int i = 0; i < 2; ++i) {
        ApplyMenuEntryStyle(entries[i], menu, &icons);
        entries[i]->setGeometry(0, 50 * i, 200, 50);
    }
    auto* after = new QLineEdit(&window);
    after->move(0, 110);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The entry is never selected, so no arrow key has anything to move and each press must stay
    // unaccepted, leaving it free for the parent.
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_Left, Qt::Key_Right}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(entries[0], &press);
        EXPECT_FALSE(press.isAccepted()) << key;
    }
    // Tab from a focused entry that is not selected goes on to the next control.
    entries[0]->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return entries[0]->hasFocus(); }));
    // Tab and Backtab follow the ordinary focus chain through both entries and the line edit, and
    // never select an entry.
    QTest::keyClick(entries[0], Qt::Key_Tab);
    EXPECT_TRUE(entries[1]->hasFocus());
    QTest::keyClick(entries[1], Qt::Key_Tab);
    EXPECT_TRUE(after->hasFocus());
    QTest::keyClick(after, Qt::Key_Backtab);
    EXPECT_TRUE(entries[1]->hasFocus());
    QTest::keyClick(entries[1], Qt::Key_Backtab);
    EXPECT_TRUE(entries[0]->hasFocus());
    EXPECT_FALSE(entries[0]->Selected());
}

TEST(MyPanel, MenuEntryIconAndPressedFill) {
    const QColor menu(60, 60, 60);
    TImageList icons = SolidList({32, 45}, QColor(7, 8, 9));
    TMyPanel entry;
    ApplyMenuEntryStyle(&entry, menu, &icons);
    entry.SetImageIndex(0);
    entry.SetCaption("Otwórz");
    entry.resize(200, 50);
    // Menu icons are placed at (7, 2), while navigation tiles place theirs at (8, 8).
    EXPECT_EQ(FindColour(entry.grab().toImage(), qRgb(7, 8, 9)), QPoint(7, 2));
    QTest::mousePress(&entry, Qt::LeftButton, {}, QPoint(100, 20));
    // The pressed menu fill is the menu colour lightened by 120 on ShadeColor's scale.
    EXPECT_EQ(entry.grab().toImage().pixelColor(190, 2), ShadeColor(menu, 120));
}

TEST(MyPanel, IconsAreDrawnForThePixelRatioTheyShowAt) {
    const QRgb ink = qRgb(7, 8, 9);
    TImageList icons({25, 25});
    // The list gets a generator taking the device pixel ratio instead of a fixed image; at 1.5 it
    // returns ceil(37.5) = 38 pixels square, tagged with that ratio.
    icons.Add([ink](qreal ratio) { // a checkerboard of device pixels shows any scaling
        QImage image(qCeil(25 * ratio), qCeil(25 * ratio), QImage::Format_ARGB32);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, (x + y) % 2 ? qRgb(250, 250, 0) : ink);
        image.setDevicePixelRatio(ratio);
        return image;
    });
    TMyPanel tile;
    ApplyNavigationTileStyle(&tile, &icons, nullptr);
    tile.SetImageIndex(0);
    tile.resize(180, 41);
    for (const qreal ratio : {1.0, 1.5, 2.0}) {
        // The target is sized in device pixels for each ratio, e.g. 270 × 62 at 1.5 (41 × 1.5 =
        // 61.5, rounded up).
        QImage shot(qCeil(180 * ratio), qCeil(41 * ratio), QImage::Format_ARGB32);
        shot.setDevicePixelRatio(ratio);
        tile.render(&shot);
        // The icon covers its place in device pixels one to one: drawn, not scaled.
        const int side = qCeil(25 * ratio);
        const QPoint at = FindColour(shot, ink);
        // The logical offset of 8 scales to device pixels: 8 at 1.0, 12 at 1.5 and 16 at 2.0.
        EXPECT_EQ(at, QPoint(qRound(8 * ratio), qRound(8 * ratio))) << ratio;
        // The device-pixel square at the icon's place must equal the generator's image for that
        // ratio, converted to the shot's format so both images compare alike.
        EXPECT_EQ(shot.copy(QRect(at, QSize(side, side))),
                  icons.Image(0, ratio).convertToFormat(shot.format()))
            << ratio;
    }
}

TEST(MyPanel, ExpandedContainerOpensUnderTheEntry) {
    QWidget page;
    page.resize(200, 300);
    auto* head = new TMyPanel(&page);
    head->setGeometry(0, 10, 200, 41);
    auto* group = new QWidget(&page);
    // The dynamic property expanded is the state the panel is expected to toggle on the container
    // of its down panel.
    group->setProperty("expanded", false);
    // Placed far below the head at y = 200, so the move under the head can be seen.
    group->setGeometry(0, 200, 200, 82);
    auto* sub = new TMyPanel(group);
    sub->setGeometry(0, 0, 200, 41);
    head->SetDownPanel(sub);
    page.show();

    ASSERT_EQ(head->GroupContainer(), group);
    head->SetSelected(true);
    EXPECT_TRUE(group->property("expanded").toBool());
    // 51 is the head's bottom edge: top 10 plus height 41.
    EXPECT_EQ(group->y(), 51);
    head->SetSelected(true); // selecting again folds the group
    EXPECT_FALSE(group->property("expanded").toBool());
    // Right only opens the group; Down then moves the selection into it, onto sub.
    QTest::keyClick(head, Qt::Key_Right);
    EXPECT_TRUE(group->property("expanded").toBool());
    EXPECT_TRUE(head->Selected()); // Right only opened the group
    QTest::keyClick(head, Qt::Key_Down);
    EXPECT_TRUE(sub->Selected());
    EXPECT_FALSE(head->Selected());
}

TEST(MyPanel, ResourceIconAndItsAlternativeName) {
    const QImage icon(":/controls/icons/nav_settings.png");
    ASSERT_EQ(icon.size(), QSize(25, 25));
    TMyPanel tile;
    // No image lists are given, so the only icon source is the resource name set below.
    ApplyNavigationTileStyle(&tile, nullptr, nullptr);
    tile.SetSelected(true);
    tile.resize(180, 41);
    tile.SetImgResName(":/controls/icons/nav_settings");
    // Counts navigation-colour pixels in the 25 × 25 square where the icon sits at (8, 8).
    auto plumPixels = [&] {
        const QImage image = tile.grab().toImage();
        int count = 0;
        for (int y = 8; y < 33; ++y)
            for (int x = 8; x < 33; ++x)
                count += image.pixelColor(x, y) == QColor(103, 41, 35);
        return count;
    };
    EXPECT_EQ(plumPixels(), 0); // white icon on the white selected fill
    // With AltName set, the tile draws a different resource image, and at least 21 of its pixels
    // must be in the navigation colour.
    tile.AltName = true;
    EXPECT_GT(plumPixels(), 20);

    // At double density the twice-size twin is drawn one to one.
    QImage twin(":/controls/icons/nav_settings_on@2x.png");
    ASSERT_EQ(twin.size(), QSize(50, 50));
    // QImage gives a file ending in @2x a ratio of 2; resetting it to 1 makes drawImage place all
    // 50 × 50 pixels one to one.
    twin.setDevicePixelRatio(1); // compared pixel for pixel
    QImage shot(360, 82, QImage::Format_ARGB32);
    shot.setDevicePixelRatio(2);
    tile.render(&shot);
    // Expected result: the twin drawn over the white selected fill, so any transparent pixels in
    // it show white.
    QImage expected(50, 50, QImage::Format_ARGB32);
    expected.fill(Qt::white);
    QPainter(&expected).drawImage(0, 0, twin);
    // The icon's logical (8, 8) becomes (16, 16) in device pixels at ratio 2.
    QImage drawn = shot.copy(16, 16, 50, 50);
    drawn.setDevicePixelRatio(1);
    EXPECT_EQ(drawn, expected);
}
