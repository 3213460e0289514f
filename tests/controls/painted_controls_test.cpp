/*
 * Tests for the painted controls TEdit, TMyComboBox, TMyCheckBox and TStringGrid, and for the
 * bar-trace image TMyImage. Several checks grab the widget first, because the colour change they
 * look for is expected when the control paints: a white field on a white page should turn light
 * grey on its first paint. WhitePage builds a 300 × 200 page with a white window colour and
 * returns it unowned, so callers hold it in a unique_ptr; EnterCounter counts the Return presses
 * that reach a widget.
 */
#include "controls/my_image.h"
#include "controls/painted_controls.h"
#include "controls/shade_color.h"
#include "widget_test_main.h"

#include <QLineEdit>
#include <QStandardItemModel>
#include <QTest>

namespace {

// Counts the Enter presses that reach a widget.
class EnterCounter : public QObject {
public:
    int count = 0;
    // Returns false, so the Return press still reaches the widget after being counted.
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Return)
            ++count;
        return false;
    }
};

QWidget* WhitePage() {
    auto* page = new QWidget;
    QPalette pal = page->palette();
    pal.setColor(QPalette::Window, Qt::white);
    page->setPalette(pal);
    page->resize(300, 200);
    return page;
}

} // namespace

TEST(PaintedEdit, WhiteOnWhiteTurnsLightGreyAndEnterGoesToTheWindow) {
    std::unique_ptr<QWidget> page(WhitePage());
    auto* edit = new TEdit(page.get());
    edit->setFrame(false);
    edit->resize(120, 24);
    page->show();
    EXPECT_EQ(edit->Color(), QColor(Qt::white));
    // The grab forces a paint, which is where the white-on-white colour is swapped; the second
    // grab shows it is not shaded a second time.
    edit->grab();
    EXPECT_EQ(edit->Color(), QColor(244, 244, 244));
    edit->grab();
    EXPECT_EQ(edit->Color(), QColor(244, 244, 244)); // once only

    EnterCounter counter;
    page->installEventFilter(&counter);
    edit->setText("ab");
    // Return does not change the text and is passed on, so the page's filter sees it exactly once.
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(edit->text(), "ab");
    EXPECT_EQ(counter.count, 1);
    EXPECT_EQ(edit->textMargins().left() + 2, 5); // borderless text starts 5 pixels in
}

TEST(PaintedEdit, DefaultWhiteFieldShowsGreyButKeepsItsColour) {
    QWidget page;
    QPalette pal = page.palette();
    pal.setColor(QPalette::Window, QColor(103, 41, 35));
    page.setPalette(pal);
    auto* edit = new TEdit(&page);
    // On a dark page the field keeps white as its Color but paints with a light-grey Base.
    edit->grab();
    EXPECT_EQ(edit->Color(), QColor(Qt::white));
    EXPECT_EQ(edit->palette().color(QPalette::Base), QColor(244, 244, 244));
}

TEST(PaintedEdit, FmaxlenLimitsTypingButNotReplacing) {
    TEdit edit;
    edit.Fmaxlen = 3;
    QTest::keyClicks(&edit, "abcd");
    EXPECT_EQ(edit.text(), "abc");
    // At the length limit, typing over a selected character is still allowed, because it does not
    // lengthen the text.
    edit.setSelection(0, 1);
    QTest::keyClicks(&edit, "x");
    EXPECT_EQ(edit.text(), "xbc");
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.text(), "bc"); // the cursor stood after the x
}

TEST(PaintedComboBox, WhiteOnWhiteTurnsLightGrey) {
    std::unique_ptr<QWidget> page(WhitePage());
    auto* combo = new TMyComboBox(page.get());
    combo->addItems({"Polski", "English"});
    combo->grab();
    EXPECT_EQ(combo->Color(), QColor(244, 244, 244));
}

TEST(PaintedCheckBox, CaptionBackgroundDarkensWithFocusAndBaseColourStays) {
    std::unique_ptr<QWidget> page(WhitePage());
    auto* box = new TMyCheckBox(page.get());
    box->setText("Blokada programowania");
    box->resize(220, 24);
    page->show();
    const QRect square = box->CheckBoxRect();
    EXPECT_EQ(square.width(), square.height());
    // The caption is expected to start 8 pixels right of the check square.
    const int textX = square.right() + 8;
    QImage image = box->grab().toImage();
    EXPECT_EQ(box->BaseColor(), QColor(Qt::white));
    const int y = box->height() / 2;
    EXPECT_EQ(image.pixelColor(box->width() - 2, y), QColor(Qt::white));
    box->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return box->hasFocus(); }));
    image = box->grab().toImage();
    // Focus darkens the caption background by 20 from white; the probe is just left of the text
    // and two pixels below the top of the text row.
    EXPECT_EQ(image.pixelColor(textX - 3, 2 + (box->height() - box->fontMetrics().height()) / 2),
              ShadeColor(Qt::white, -20));

    // SetColor changes only the caption background: BaseColor and the area right of the caption
    // stay white.
    box->SetColor(QColor(200, 200, 200));
    image = box->grab().toImage();
    EXPECT_EQ(box->BaseColor(), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(box->width() - 2, y), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(textX - 3, 2 + (box->height() - box->fontMetrics().height()) / 2),
              QColor(200, 200, 200));
}

TEST(PaintedCheckBox, FocusFramesTheCaptionAlsoWhenItIsMarked) {
    std::unique_ptr<QWidget> page(WhitePage());
    auto* box = new TMyCheckBox(page.get());
    box->setText("Blokada programowania");
    box->resize(220, 24);
    auto* other = new QLineEdit(page.get());
    other->move(0, 40);
    page->show();
    box->SetColor(QColor(255, 128, 128)); // marked as edited: no darker shade for the focus
    // Dark pixels in the gap between the square and the caption, where the frame's left
    // side runs.
    const auto frameDots = [box] {
        const QImage image = box->grab().toImage();
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            n += image.pixelColor(box->CheckBoxRect().right() + 3, y).lightness() < 60;
        return n;
    };
    other->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return other->hasFocus(); }));
    EXPECT_EQ(frameDots(), 0);
    box->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return box->hasFocus(); }));
    // With focus, at least four dark pixels must appear in that column, even though the marked
    // colour is not shaded for focus.
    EXPECT_GE(frameDots(), 4);
}

TEST(PaintedGrid, GridLinesAndAutoRowSelect) {
    QWidget page;
    auto* grid = new TStringGrid(&page);
    auto* other = new QLineEdit(&page);
    other->move(0, 250);
    QStandardItemModel model(3, 3);
    grid->setModel(&model);
    grid->resize(240, 200);
    grid->AutoRowSelect = true;
    page.show();
    // The grid's style reports (224, 224, 224) as its grid-line colour.
    EXPECT_EQ(QColor::fromRgba(static_cast<QRgb>(
                  grid->style()->styleHint(QStyle::SH_Table_GridLineColor, nullptr, grid))),
              QColor(224, 224, 224));
    grid->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return grid->hasFocus(); }));
    // With AutoRowSelect, the grid selects single items while it has focus and whole rows once
    // focus leaves.
    EXPECT_EQ(grid->selectionBehavior(), QAbstractItemView::SelectItems);
    other->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return other->hasFocus(); }));
    EXPECT_EQ(grid->selectionBehavior(), QAbstractItemView::SelectRows);
}

TEST(BarTraceImage, FourChannelsInterleaveAndNegativeIsRefused) {
    TMyImage image;
    image.resize(40, 30);
    ASSERT_TRUE(image.AddData(255, 0, 127, 128));
    // A negative value refuses the whole call, so channel 0 still holds only the first value.
    EXPECT_FALSE(image.AddData(-1, 0, 0, 0));
    EXPECT_EQ(image.Trace().At(0).values.size(), 1);
    const QImage picture = image.Picture();
    // Channels interleave by column: column 0 belongs to channel 0 and column 2 to channel 2.
    EXPECT_EQ(picture.pixelColor(0, 20), QColor(255, 20, 147)); // marked channel 0
    EXPECT_EQ(picture.pixelColor(2, 20), QColor(0, 255, 255));  // channel 2, unmarked
    for (int i = 0; i < 20; ++i)
        image.AddData(1, 1, 1, 1);
    // After 21 accepted calls, channel 3 holds only 10 values, so values past a limit are dropped.
    EXPECT_EQ(image.Trace().At(3).values.size(), 10);
}
