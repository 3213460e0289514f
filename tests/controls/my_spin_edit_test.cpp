/*
 * Tests for TMySpinEdit, a line edit with up and down TTimerSpeedButton children. They cover
 * stepping within the limits, clamping when focus leaves, read-only and editor-disabled modes, the
 * press-and-hold repeat, sizing, and Return in a dialog. The OutputTime fixture sets up a focused
 * field limited to 1 to 3600 with a four-character limit, plus a second line edit to move focus
 * to. The repeat tests call TimerExpired directly instead of waiting, reading each interval back
 * from RepeatTimer, so they take no real time.
 */
#include "controls/my_spin_edit.h"
#include "controls/spin_rules.h"
#include "widget_test_main.h"

#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace std::chrono_literals;

namespace {

struct OutputTime : ::testing::Test {
    void SetUp() override {
        page.resize(200, 100);
        spin = new TMySpinEdit(&page);
        other = new QLineEdit(&page);
        other->move(0, 60);
        spin->setGeometry(10, 10, 90, 22);
        // Four characters are enough for 3600 but still let 9999 be typed, which leaving the field
        // must then cut back to the limit.
        spin->setMaxLength(4);
        spin->SetMinValue(1);
        spin->SetMaxValue(3600);
        spin->SetValue(3600);
        page.show();
        spin->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return spin->hasFocus(); }));
    }
    // An ASSERT inside this void helper returns only from the helper; the calling test carries on
    // after a failure.
    void Leave() {
        other->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return other->hasFocus(); }));
    }
    // InnerButton gives the TTimerSpeedButton inside the wrapper, which takes the clicks and owns
    // the repeat timer.
    TTimerSpeedButton* Plus() { return spin->ButtonUp()->InnerButton(); }
    TTimerSpeedButton* Minus() { return spin->ButtonDown()->InnerButton(); }
    QWidget page;
    TMySpinEdit* spin = nullptr;
    QLineEdit* other = nullptr;
};

} // namespace

TEST_F(OutputTime, ButtonsStepWithinTheLimits) {
    // At the maximum of 3600, plus leaves the text as it is.
    QTest::mouseClick(Plus(), Qt::LeftButton);
    EXPECT_EQ(spin->text(), "3600");
    QTest::mouseClick(Minus(), Qt::LeftButton);
    EXPECT_EQ(spin->text(), "3599");
    spin->SetValue(1);
    QTest::mouseClick(Minus(), Qt::LeftButton);
    EXPECT_EQ(spin->text(), "1");
    QTest::keyClick(spin, Qt::Key_Up);
    EXPECT_EQ(spin->Value(), 2);
    QTest::keyClick(spin, Qt::Key_Down);
    EXPECT_EQ(spin->Value(), 1);
}

TEST_F(OutputTime, LeavingTheFieldClampsTypedValues) {
    spin->selectAll();
    QTest::keyClicks(spin, "0");
    Leave();
    EXPECT_EQ(spin->text(), "1");

    spin->setFocus();
    spin->selectAll();
    QTest::keyClicks(spin, "99999"); // the fifth digit is stopped by the length limit
    EXPECT_EQ(spin->text(), "9999");
    Leave();
    EXPECT_EQ(spin->text(), "3600");

    spin->setFocus();
    spin->selectAll();
    // The lone minus sign is kept while the letter is refused; Value reads 1 for it, and leaving
    // the field does not rewrite it.
    QTest::keyClicks(spin, "x-");
    EXPECT_EQ(spin->text(), "-"); // the letter is refused
    EXPECT_EQ(spin->Value(), 1);
    Leave();
    EXPECT_EQ(spin->text(), "-");
}

TEST_F(OutputTime, EqualLimitsReadOnlyAndDisabledEditor) {
    // With equal limits, both 0, values outside them are kept as set, so equal limits do not bound
    // the value.
    spin->SetMinValue(0);
    spin->SetMaxValue(0);
    spin->SetValue(-50);
    EXPECT_EQ(spin->text(), "-50");
    spin->SetValue(4000);
    EXPECT_EQ(spin->text(), "4000");

    spin->SetMinValue(1);
    spin->SetMaxValue(3600);
    spin->SetValue(100);
    // Read-only blocks the plus button and the arrow keys alike.
    spin->setReadOnly(true);
    QTest::mouseClick(Plus(), Qt::LeftButton);
    QTest::keyClick(spin, Qt::Key_Down);
    EXPECT_EQ(spin->text(), "100");

    spin->setReadOnly(false);
    // With the editor disabled, typing is refused but the buttons still step.
    spin->SetEditorEnabled(false);
    spin->setCursorPosition(3);
    QTest::keyClicks(spin, "5");
    EXPECT_EQ(spin->text(), "100");
    QTest::mouseClick(Plus(), Qt::LeftButton);
    EXPECT_EQ(spin->text(), "101");
}

TEST_F(OutputTime, HeldPlusRepeatsSevenTimesInOnePointZeroFiveSecondsThenOnceOnRelease) {
    spin->SetValue(1);
    QTest::mousePress(Plus(), Qt::LeftButton);
    ASSERT_NE(Plus()->RepeatTimer(), nullptr);
    // The first repeat waits 400 ms; the interval is read back on every round because it changes
    // after the first tick.
    EXPECT_EQ(Plus()->RepeatTimer()->interval(), 400);
    // Tick the repeat timer as its intervals say, up to 1050 ms of holding.
    std::chrono::milliseconds held{0};
    int ticks = 0;
    // Holding is simulated by adding each interval while the total stays within 1050 ms: 400, then
    // 100 per tick gives 400, 500, … 1000, which is seven ticks.
    while (held + std::chrono::milliseconds(Plus()->RepeatTimer()->interval()) <= 1050ms) {
        held += std::chrono::milliseconds(Plus()->RepeatTimer()->interval());
        Plus()->TimerExpired();
        ++ticks;
    }
    // SpinRules::StepsWhileHeld must agree with the schedule the timer itself follows.
    EXPECT_EQ(ticks, SpinRules::StepsWhileHeld(1050ms));
    EXPECT_EQ(spin->Value(), 1 + 7);
    QTest::mouseRelease(Plus(), Qt::LeftButton);
    // The release adds one more step of its own on top of the seven repeats.
    EXPECT_EQ(spin->Value(), 1 + 7 + 1);
    EXPECT_FALSE(Plus()->RepeatTimer()->isActive());
    // A tick after the release (the button no longer held) steps nothing.
    Plus()->TimerExpired();
    EXPECT_EQ(spin->Value(), 9);
}

TEST_F(OutputTime, RepeatPausesWhileThePointerIsOffTheButtonAndResumesOnReturn) {
    spin->SetValue(1);
    QTest::mousePress(Plus(), Qt::LeftButton);
    const auto moveTo = [this](QPoint at) {
        QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(Plus()->mapToGlobal(at)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Plus(), &move);
    };
    // Moving the pointer off the button lifts it while the timer keeps running; ticks during that
    // time step nothing.
    moveTo(QPoint(-30, -30));
    ASSERT_FALSE(Plus()->isDown());
    Plus()->TimerExpired();
    Plus()->TimerExpired();
    EXPECT_EQ(spin->Value(), 1);
    EXPECT_TRUE(Plus()->RepeatTimer()->isActive());
    moveTo(Plus()->rect().center());
    ASSERT_TRUE(Plus()->isDown());
    Plus()->TimerExpired();
    EXPECT_EQ(spin->Value(), 2);
    // After returning, the repeat goes on at the shorter 100 ms interval.
    EXPECT_EQ(Plus()->RepeatTimer()->interval(), 100);
    QTest::mouseRelease(Plus(), Qt::LeftButton);
}

TEST_F(OutputTime, RepeatStopsWhenThePressEndsWithoutARelease) {
    spin->SetValue(1);
    QTest::mousePress(Plus(), Qt::LeftButton);
    // Disabling the field ends the press without a release; the next tick must notice this, stop
    // the timer and not step.
    spin->setEnabled(false);
    Plus()->TimerExpired();
    EXPECT_FALSE(Plus()->RepeatTimer()->isActive());
    EXPECT_EQ(spin->Value(), 1);
}

TEST_F(OutputTime, PressingAButtonFocusesTheField) {
    Leave();
    // Focus is first moved away so the click on minus is what gives the field focus again.
    QTest::mouseClick(Minus(), Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return spin->hasFocus(); }));
}

TEST_F(OutputTime, HeightKeepsItsRatioAndButtonsStaySquare) {
    const int m = spin->MinimumHeight();
    spin->ChkSize();
    EXPECT_EQ(spin->height(), 22);
    spin->resize(90, 10);
    // A resize below the minimum is undone: the expected height is recomputed from the minimum and
    // the 22 / m ratio the field had before.
    EXPECT_EQ(spin->height(), SpinRules::CheckedHeight(m, m, 22.0 / m)); // grows back
    EXPECT_EQ(spin->sizeHint().height(), spin->height());                // what a layout gives it
    // Each button is a square whose side is the field's height, down at the left edge and up at
    // the right.
    EXPECT_EQ(spin->ButtonDown()->geometry(), QRect(0, 0, spin->height(), spin->height()));
    EXPECT_EQ(spin->ButtonUp()->geometry().right(), spin->width() - 1);
}

TEST(MySpinEdit, SignHasACharacterCellOfHalfTheButtonHeightInPoints) {
    TMySpinEdit spin;
    for (int height : {22, 26, 40}) {
        // A point is 4/3 of a pixel on a 96-dot-per-inch screen.
        const double cell = (height / 2) * 96.0 / 72.0;
        const QFontMetricsF fm(TTimerSpeedButton::SignFont(spin.ButtosFont(), height));
        EXPECT_NEAR(fm.height(), cell, 1.0) << height;
    }
}

namespace {

// Counts the resizes and paints a widget receives.
struct EventCount : QObject {
    int resizes = 0;
    int paints = 0;
    // Returns false, so every event still reaches the spin edit after being counted.
    bool eventFilter(QObject*, QEvent* event) override {
        resizes += event->type() == QEvent::Resize;
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

} // namespace

TEST(MySpinEdit, SettlesInAGridLayoutWithTheProgramsFont) {
    QWidget page;
    auto* grid = new QGridLayout(&page);
    auto* spin = new TMySpinEdit(&page);
    // If Calibri is not installed, Qt substitutes another family, and the test still runs with a
    // 15-pixel font.
    QFont font(QStringLiteral("Calibri"));
    font.setPixelSize(15);
    spin->setFont(font);
    spin->setFixedWidth(100);
    spin->resize(100, 22);
    auto* away = new QPushButton(QStringLiteral("OK"), &page); // keeps the caret from blinking
    grid->addWidget(new QLabel(QStringLiteral("Czas:"), &page), 0, 0, 1, 2);
    grid->addWidget(spin, 1, 0);
    grid->addWidget(new QLabel(QStringLiteral("s"), &page), 1, 1);
    grid->addWidget(away, 2, 0);
    page.show();
    away->setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));

    EventCount count;
    spin->installEventFilter(&count);
    // An idle page falls quiet: one stretch without a resize or paint comes soon.
    bool quiet = false;
    // Up to ten stretches of 300 ms; the first quiet one ends the loop, and a field that keeps
    // resizing or repainting itself inside the layout never gets one.
    for (int stretch = 0; stretch < 10 && !quiet; ++stretch) {
        count.resizes = count.paints = 0;
        QTest::qWait(300);
        quiet = count.resizes == 0 && count.paints == 0;
    }
    EXPECT_TRUE(quiet) << count.resizes << " resizes and " << count.paints << " paints in 300 ms";
    EXPECT_GE(spin->height(), spin->MinimumHeight());
}

TEST(MySpinEdit, EnterInADialogPressesItsDefaultButton) {
    QDialog dialog;
    auto* spin = new TMySpinEdit(&dialog);
    spin->SetMinValue(1);
    spin->SetMaxValue(3600);
    spin->SetValue(60);
    auto* ok = new QPushButton("OK", &dialog);
    ok->move(0, 40);
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &dialog, [&dialog] { dialog.done(1); });
    // exec blocks, so setting focus and pressing Return are queued to run once the dialog's event
    // loop is running.
    QTimer::singleShot(0, &dialog, [spin] {
        spin->setFocus();
        QTest::keyClick(spin, Qt::Key_Return);
    });
    EXPECT_EQ(dialog.exec(), 1);
    // Return reaches the default button without changing the value.
    EXPECT_EQ(spin->text(), "60");
}
