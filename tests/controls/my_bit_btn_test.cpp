/*
 * Checks what TMyBitBtn paints and how it reacts to keys and size, mostly by grabbing the widget
 * and sampling single pixels. OpaqueButton gives a 100 × 30 plum button with a lime highlight and
 * a caption. Rows near the bottom show the bar, and the middle rows show the fill. Other tests set
 * up transparent or styled buttons, focus real widgets in shown windows, or run dialogs whose exec
 * loop receives keys queued with a zero timer.
 */
#include "controls/my_bit_btn.h"
#include "controls/shade_color.h"
#include "support/pixel_probe.h"
#include "widget_test_main.h"

#include <QDialog>
#include <QEnterEvent>
#include <QHelpEvent>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QToolTip>

namespace {

const QColor Plum(103, 35, 65);

QImage Square(QColor c, int side = 10) {
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(c);
    return image;
}

// Sends the enter event straight to the widget, so hover state is set without moving a real
// cursor.
void Hover(QWidget* w) {
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QApplication::sendEvent(w, &enter);
}

// Grabs the whole widget on each call, so the pixel always reflects the current state.
QColor PixelAt(QWidget* w, int x, int y) {
    return w->grab().toImage().pixelColor(x, y);
}

struct OpaqueButton : ::testing::Test {
    void SetUp() override {
        b.resize(100, 30);
        b.SetColor(Plum);
        b.SetoColor(QColor(0, 255, 0));
        b.setText("OK");
    }
    TMyBitBtn b;
};

} // namespace

// Row 27 lies in the bar and row 24 in the fill above it. Once pressed, the fill takes oColor, and
// the corner pixel shows the brush the hover bar left.
TEST_F(OpaqueButton, BarFollowsHoverAndVanishesWhenPressed) {
    EXPECT_EQ(PixelAt(&b, 50, 27), ShadeColor(Plum, -40)); // resting bar
    EXPECT_EQ(PixelAt(&b, 50, 24), Plum);
    Hover(&b);
    EXPECT_EQ(PixelAt(&b, 50, 27), QColor(0, 255, 0)); // hover bar in oColor
    b.setDown(true);
    const QImage pressed = b.grab().toImage();
    EXPECT_EQ(pressed.pixelColor(1, 1), QColor(0, 255, 0));   // brush left by the hover bar
    EXPECT_EQ(pressed.pixelColor(50, 28), QColor(0, 255, 0)); // pressed fill is oColor
}

// When oColor equals the fill, focus shows as a frame in the darker shade at the left edge instead
// of a bar, and pressing lightens the fill by 10. The button is shown so that it can really take
// focus.
TEST_F(OpaqueButton, SameHighlightColourGivesFrameOnFocusAndLighterPress) {
    b.SetoColor(Plum);
    b.show();
    b.setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return b.hasFocus(); }));
    const QImage focused = b.grab().toImage();
    EXPECT_EQ(focused.pixelColor(1, 15), ShadeColor(Plum, -40));
    EXPECT_EQ(focused.pixelColor(50, 27), Plum); // no bar
    b.setDown(true);
    EXPECT_EQ(PixelAt(&b, 50, 15), ShadeColor(Plum, 10));
}

// With no caption no bar is drawn. Disabled with blend and grey, the fill turns 40 lighter.
TEST_F(OpaqueButton, NoCaptionNoBarAndDisabledBlendFill) {
    b.setText(QString());
    EXPECT_EQ(PixelAt(&b, 50, 27), Plum);
    b.SetPngDisableOptions(pngBlend | pngGrayscale);
    b.setEnabled(false);
    EXPECT_EQ(PixelAt(&b, 50, 15), ShadeColor(Plum, 40));
}

// The 10-pixel square centres at ((80 - 10) div 2, (30 - 10 + 1) div 2) = (35, 10). A 20-pixel
// image at ratio 2 covers the same 10 logical pixels.
TEST(MyBitBtn, PressingMovesGlyphOnePixelRightAndDown) {
    TMyBitBtn b;
    b.resize(80, 30);
    b.SetTransparent(true);
    b.SetPngOptions({});
    b.SetPngImage(Square(QColor(10, 200, 30)));
    const QPoint rest = FindColour(b.grab().toImage(), qRgb(10, 200, 30));
    EXPECT_EQ(rest, QPoint((80 - 10) / 2, (30 - 10 + 1) / 2));
    b.setDown(true);
    EXPECT_EQ(FindColour(b.grab().toImage(), qRgb(10, 200, 30)), rest + QPoint(1, 1));
    // A picture drawn for a double-density screen takes the same place.
    b.setDown(false);
    QImage sharp = Square(QColor(10, 200, 30), 20);
    sharp.setDevicePixelRatio(2);
    b.SetPngImage(sharp);
    EXPECT_EQ(FindColour(b.grab().toImage(), qRgb(10, 200, 30)), rest);
}

// Rendering into a transparent canvas keeps the alpha that a grab would lose. Grey 82 matches the
// grayscale formula for this colour, with one unit allowed for compositing at half opacity.
TEST(MyBitBtn, DisabledImageIsGreyAndHalfTransparent) {
    TMyBitBtn b;
    b.resize(40, 40);
    b.SetTransparent(true);
    b.SetColor(Qt::white);
    b.SetPngDisableOptions(pngBlend | pngGrayscale);
    b.SetPngImage(Square(QColor(100, 50, 200)));
    b.setEnabled(false);
    QImage canvas(40, 40, QImage::Format_ARGB32);
    canvas.fill(Qt::transparent);
    b.render(&canvas, QPoint(), QRegion(), QWidget::DrawChildren);
    // grey 82 at opacity 128 over a transparent page
    EXPECT_EQ(canvas.pixelColor(20, 20).alpha(), 128);
    EXPECT_NEAR(canvas.pixelColor(20, 20).red(), 82, 1);
    EXPECT_EQ(canvas.pixelColor(20, 20).red(), canvas.pixelColor(20, 20).blue());
}

// hasRed scans for a strongly red, little-blue pixel, which appears only once hover switches the
// caption to the highlight colour.
TEST(MyBitBtn, TransparentHoverCaptionTakesHighlightColour) {
    TMyBitBtn b;
    ApplyDialogTextButtonStyle(&b);
    b.SetoColor(QColor(200, 0, 0));
    b.resize(163, 31);
    b.setText("MMMM");
    auto hasRed = [&] {
        const QImage image = b.grab().toImage();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y).red() > 150 && image.pixelColor(x, y).blue() < 60)
                    return true;
        return false;
    };
    EXPECT_FALSE(hasRed());
    Hover(&b);
    EXPECT_TRUE(hasRed());
}

// The default button is active while the line edit has focus. Return ends exec with 1. Escape ends
// it with the cancel button's 2, and so does Space on the focused cancel button. Each key is
// queued so that it arrives inside the running exec loop.
TEST(MyBitBtn, DefaultButtonTakesEnterAndEndsDialogWithModalResult) {
    QDialog dialog;
    auto* edit = new QLineEdit(&dialog);
    auto* ok = new TMyBitBtn(&dialog);
    auto* cancel = new TMyBitBtn(&dialog);
    ok->move(0, 30);
    cancel->move(0, 60);
    ok->setText("OK");
    ok->SetModalResult(1);
    ok->setDefault(true);
    cancel->setText("Anuluj");
    cancel->SetModalResult(2);
    cancel->SetCancel(true);
    dialog.show();
    edit->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return edit->hasFocus(); }));
    EXPECT_TRUE(ok->IsActive());
    EXPECT_FALSE(cancel->IsActive());

    QTimer::singleShot(0, &dialog, [&] { QTest::keyClick(edit, Qt::Key_Return); });
    EXPECT_EQ(dialog.exec(), 1);

    QTimer::singleShot(0, &dialog, [&] { QTest::keyClick(edit, Qt::Key_Escape); });
    EXPECT_EQ(dialog.exec(), 2);

    QTimer::singleShot(0, &dialog, [&] {
        cancel->setFocus();
        QTest::keyClick(cancel, Qt::Key_Space);
    });
    EXPECT_EQ(dialog.exec(), 2);
}

// Pixels of the colour along the line three pixels inside the top edge, where the focus
// frame runs.
int FrameDots(const QWidget* w, const QColor& colour) {
    // grab is not const, hence the cast. Row 3 is scanned from x = 3 to width - 4, which for a
    // 100-wide button is 94 pixels.
    const QImage image = const_cast<QWidget*>(w)->grab().toImage();
    int dots = 0;
    for (int x = 3; x < image.width() - 3; ++x)
        dots += image.pixelColor(x, 3) == colour;
    return dots;
}

// Each look gets its own page with the background behind the button. While another widget has
// focus, no pixel of the frame colour is on row 3. Once focused, a dotted frame covers about half
// of the 94 pixels, so at least 40 are required.
TEST(MyBitBtn, FocusShowsADottedFrameThatStandsOutFromWhatIsBehind) {
    struct Case {
        const char* look;
        QColor behind;
        QColor frame;
    };
    for (const Case& c : {Case{"header icon", QColor(27, 24, 24), Qt::white},
                          Case{"dialog text", Qt::white, QColor(0, 0, 128)},
                          Case{"action", Qt::white, Qt::white}}) {
        SCOPED_TRACE(c.look);
        QWidget page;
        QPalette pal = page.palette();
        pal.setColor(QPalette::Window, c.behind);
        page.setPalette(pal);
        page.setAutoFillBackground(true);
        auto* b = new TMyBitBtn(&page);
        if (QLatin1String(c.look) == "header icon")
            ApplyHeaderIconStyle(b, Square(Plum), Square(Plum), c.behind);
        else if (QLatin1String(c.look) == "dialog text")
            ApplyDialogTextButtonStyle(b);
        else
            ApplyActionButtonStyle(b, Square(Plum));
        b->setGeometry(10, 10, 100, 40);
        auto* other = new QLineEdit(&page);
        other->move(10, 60);
        page.show();
        other->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return other->hasFocus(); }));
        EXPECT_EQ(FrameDots(b, c.frame), 0);
        b->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return b->hasFocus(); }));
        EXPECT_GE(FrameDots(b, c.frame), 40) << "every other pixel of 94";
    }
}

// Outside a dialog, Return and keypad Enter each click the focused button, while Ctrl+Return does
// not, which gives two clicks.
TEST(MyBitBtn, EnterPressesTheFocusedButtonOutsideADialogToo) {
    QWidget window;
    auto* b = new TMyBitBtn(&window);
    window.show();
    b->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return b->hasFocus(); }));
    int clicks = 0;
    QObject::connect(b, &QPushButton::clicked, [&] { ++clicks; });
    QTest::keyClick(b, Qt::Key_Return);
    QTest::keyClick(b, Qt::Key_Enter, Qt::KeypadModifier);
    QTest::keyClick(b, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(clicks, 2);
}

// The tooltip shown over the middle of a widget, "" for none.
QString TipOver(QWidget* w) {
    const QPoint centre = w->rect().center();
    QHelpEvent help(QEvent::ToolTip, centre, w->mapToGlobal(centre));
    QApplication::sendEvent(w, &help);
    const QString tip = QToolTip::isVisible() ? QToolTip::text() : QString();
    QToolTip::hideText();
    return tip;
}

// At exactly WholeCaptionWidth the caption is shown whole and no tooltip appears. One pixel
// narrower, it ends in an ellipsis, still fits beside the 18-pixel glyph and spacing, and the
// tooltip shows the whole caption. An explicit tooltip takes precedence.
TEST(MyBitBtn, ACaptionTooLongBesideTheGlyphEndsInDotsAndShowsWholeAsTooltip) {
    TMyBitBtn b;
    b.SetPngImage(Square(Plum, 18));
    b.setText("Wiederholen");
    b.resize(b.WholeCaptionWidth(), 31);
    b.show();
    EXPECT_EQ(b.ShownCaption(), "Wiederholen");
    EXPECT_EQ(TipOver(&b), QString());

    b.resize(b.WholeCaptionWidth() - 1, 31);
    EXPECT_TRUE(b.ShownCaption().endsWith(QChar(0x2026))) << qPrintable(b.ShownCaption());
    EXPECT_LE(b.fontMetrics().horizontalAdvance(b.ShownCaption()) + 18 + b.Spacing(), b.width());
    EXPECT_EQ(TipOver(&b), "Wiederholen");
    b.setToolTip("own hint");
    EXPECT_EQ(TipOver(&b), "own hint");
}
