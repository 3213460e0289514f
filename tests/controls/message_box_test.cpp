/*
 * Drives the modal message box and the panel dialog the way the application does. Tests that only
 * lay out a box call Prepare on a local TFormMySuperMessageBox and measure its buttons and labels.
 * Tests of the blocking Show functions first register a shown main window with SetMainWindow. They
 * then queue an action with WhenBoxOpens, which presses keys or buttons on the box from inside the
 * modal loop, so that the Show call can return its TMyRes answer. The shadow form lives on the
 * main window only while a box is open.
 */
#include "controls/form_shadow.h"
#include "controls/message_box.h"
#include "controls/message_box_geometry.h"
#include "controls/my_bit_btn.h"
#include "controls/panel_dialog.h"
#include "widget_test_main.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {

// Null when no modal widget is up or when it is not a message box.
TFormMySuperMessageBox* OpenBox() {
    return qobject_cast<TFormMySuperMessageBox*>(QApplication::activeModalWidget());
}

// Runs the action once the box is up, with the box; polls without nesting an event loop.
void WhenBoxOpens(std::function<void(TFormMySuperMessageBox*)> action) {
    // Parented to qApp so it outlives the calling scope. It polls every 5 ms because the Show call
    // blocks, and the box can be the modal widget before it is visible.
    auto* poll = new QTimer(qApp);
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, qApp, [poll, action] {
        if (!OpenBox() || !OpenBox()->isVisible())
            return;
        // Stopping and deferring deletion before the action makes the action run exactly once,
        // even if the action itself spins events.
        poll->stop();
        poll->deleteLater();
        action(OpenBox());
    });
    poll->start();
}

// The main window is shown and registered so the box can centre on it and attach its shadow.
// TearDown unregisters it because the widget is a member destroyed with the fixture.
struct MainWindowFixture : ::testing::Test {
    void SetUp() override {
        main.setGeometry(100, 100, 800, 600);
        main.show();
        SetMainWindow(&main);
    }
    void TearDown() override { SetMainWindow(nullptr); }
    QWidget main;
};

} // namespace

TEST(MessageBoxWindow, SpacerAndOkGiveTheNarrowestBox) {
    TFormMySuperMessageBox box;
    // A null first caption hides button 0, and " " makes an inert spacer. Two 163-wide buttons
    // give 1.1 × 326 = 358.6, rounded to 359, with button 2 five pixels from the right edge and
    // button 1 touching it.
    box.Prepare("Dodawanie pilotów", "Brak miejsca na nowego pilota.", {QString(), " ", "OK"}, 2);
    EXPECT_TRUE(box.Button(0)->isHidden());
    EXPECT_EQ(box.Button(1)->width(), 163);
    EXPECT_EQ(box.Button(2)->width(), 163);
    EXPECT_EQ(box.width(), 359);
    EXPECT_EQ(box.height(), box.MessageLabel()->y() + box.MessageLabel()->height() + 62);
    EXPECT_EQ(box.Button(2)->geometry().right(), 359 - 5 - 1); // at the right edge
    EXPECT_EQ(box.Button(1)->geometry().right() + 1, box.Button(2)->x());
}

TEST(MessageBoxWindow, CaptionsInUpperCaseAndWideCaptionWidensTheBox) {
    TFormMySuperMessageBox box;
    box.Prepare("Zamykanie programu", "Nie zapisano danych na dysk.",
                {"Zapisz na dysk", "Zamknij program", "Zrezygnuj"}, 2);
    EXPECT_EQ(box.Button(2)->text(), "ZREZYGNUJ");
    EXPECT_EQ(box.Button(0)->text(), "ZAPISZ NA DYSK");
    const QString wide = "ZAPISZ WSZYSTKIE DANE NA DYSK";
    const int textWidth = QFontMetrics(box.MessageLabel()->font()).horizontalAdvance(wide);
    // Texts up to 136 wide still round to the 163 floor, so the caption must measure at least 137
    // for the widening to show.
    ASSERT_GE(textWidth, 137);
    box.Prepare("T", "M", {QString(), "Zapisz wszystkie dane na dysk", "OK"}, 2);
    EXPECT_EQ(box.Button(1)->width(), MessageBoxGeometry::ButtonWidth(textWidth));
    EXPECT_GT(box.Button(1)->width(), 163);
    EXPECT_EQ(box.width(),
              MessageBoxGeometry::WindowWidth({163, box.Button(1)->width(), 163}, false));
}

// Twelve repeats of the sentence must wrap. The width stays at the spacer-and-OK 359, the label is
// 40 narrower, and the height grows by more than three lines of 19.
TEST(MessageBoxWindow, LongTextWrapsAndGrowsOnlyInHeight) {
    TFormMySuperMessageBox box;
    box.Prepare("Zapis do modułu", "Krótko.", {QString(), " ", "OK"}, 2);
    const int shortHeight = box.height();
    box.Prepare("Zapis do modułu", QString("Bardzo długi tekst komunikatu. ").repeated(12),
                {QString(), " ", "OK"}, 2);
    EXPECT_EQ(box.width(), 359);
    EXPECT_EQ(box.MessageLabel()->width(), 359 - 40);
    EXPECT_GT(box.height(), shortHeight + 3 * 19);
}

// Both labels must take markup as plain text. Otherwise "<br>" would add a line and change the
// heights.
TEST(MessageBoxWindow, TextsThatLookLikeMarkupShowAsTheyStand) {
    TFormMySuperMessageBox box;
    box.Prepare("plik.zv", "Nie udało się.", {QString(), " ", "OK"}, 2);
    const int titleHeight = box.TitleLabel()->height();
    const int textHeight = box.MessageLabel()->height();
    box.Prepare("<i>a</i><br>b.zv", "<b>Nie</b><br>się.", {QString(), " ", "OK"}, 2);
    EXPECT_EQ(box.MessageLabel()->text(), "<b>Nie</b><br>się.");
    EXPECT_EQ(box.TitleLabel()->height(), titleHeight); // no line break taken from "<br>"
    EXPECT_EQ(box.MessageLabel()->height(), textHeight);
}

// The OK button starts with focus, and Tab skips the blank spacer. The box is centred horizontally
// on the main window's frame. A click on the spacer leaves the box open, and Return answers
// _mrBtn2. The shadow goes away by deferred deletion, so posted deletes are flushed before
// checking.
TEST_F(MainWindowFixture, EnterPressesTheDefaultButtonAndTheSpacerIsInert) {
    bool sawShadow = false;
    WhenBoxOpens([&](TFormMySuperMessageBox* box) {
        sawShadow = main.findChild<TFormShadow*>() && main.findChild<TFormShadow*>()->isVisible();
        EXPECT_EQ(box->focusWidget(), box->Button(2));
        QTest::keyClick(box->Button(2), Qt::Key_Tab);
        EXPECT_EQ(box->focusWidget(), box->Button(2)) << "Tab passes the blank button";
        const QRect outer = main.frameGeometry();
        EXPECT_EQ(box->x(), outer.left() + (outer.width() - box->width()) / 2);
        QTest::mouseClick(box->Button(1), Qt::LeftButton);
        EXPECT_TRUE(box->isVisible()); // the blank button does nothing
        QTest::keyClick(box->Button(2), Qt::Key_Return);
    });
    EXPECT_EQ(ShowSuperMessage2("Hasło komunikacji", "Wprowadzono błędne hasło.", " ", "OK", 2),
              TMyRes::_mrBtn2);
    EXPECT_TRUE(sawShadow);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(main.findChild<TFormShadow*>(), nullptr);
}

// Escape must answer with the rightmost shown button, not the default. If Escape leaves the box
// open, close() makes it return _mrNone, so the comparison fails instead of the test hanging.
TEST_F(MainWindowFixture, EscapeGivesTheRightmostAnswerWhateverHasTheFocus) {
    struct Case {
        std::array<QString, 3> captions;
        unsigned char defaultButton;
        TMyRes answer;
    };
    const Case cases[] = {
        {{QString(), " ", "OK"}, 2, TMyRes::_mrBtn2},
        {{"Zapisz na dysk", "Zamknij program", "Zrezygnuj"}, 0, TMyRes::_mrBtn2},
        {{QString(), "Skasuj", "Zrezygnuj"}, 1, TMyRes::_mrBtn2},
        {{QString(), "Tak", QString()}, 1, TMyRes::_mrBtn1}, // the rightmost shown
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.captions[2].toStdString());
        WhenBoxOpens([](TFormMySuperMessageBox* box) {
            QTest::keyClick(box->focusWidget(), Qt::Key_Escape);
            if (box->isVisible())
                box->close(); // no answer: TMyRes::_mrNone
        });
        EXPECT_EQ(ShowSuperMessage("Pytanie", "Tekst", c.captions[0], c.captions[1], c.captions[2],
                                   c.defaultButton),
                  c.answer);
    }
}

// Each helper shows the box its callers assembled by hand: "OK" alone and the default, after
// a spacer, with or without the blank first button that widens the box.
TEST_F(MainWindowFixture, OkMessagesShowTheBoxesOnceAssembledByHand) {
    struct Case {
        const char* name;
        void (*show)(const QString&, const QString&);
        std::array<QString, 3> captions;
    };
    const Case cases[] = {{"ShowOkMessage", ShowOkMessage, {QString(), " ", "OK"}},
                          {"ShowWideOkMessage", ShowWideOkMessage, {" ", " ", "OK"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TFormMySuperMessageBox byHand;
        byHand.Prepare("Zapis do modułu", "Wprowadzono błędne hasło.", c.captions, 2);
        // byHand is captured by reference. This is sound only because c.show blocks until the
        // action has run within this iteration.
        WhenBoxOpens([&byHand](TFormMySuperMessageBox* box) {
            EXPECT_EQ(box->TitleLabel()->text(), "Zapis do modułu");
            EXPECT_EQ(box->MessageLabel()->text(), "Wprowadzono błędne hasło.");
            EXPECT_EQ(box->size(), byHand.size());
            for (int n = 0; n < 3; ++n) {
                EXPECT_EQ(box->Button(n)->text(), byHand.Button(n)->text()) << n;
                EXPECT_EQ(box->Button(n)->isHidden(), byHand.Button(n)->isHidden()) << n;
                EXPECT_EQ(box->Button(n)->geometry(), byHand.Button(n)->geometry()) << n;
            }
            EXPECT_EQ(box->focusWidget(), box->Button(2));
            QTest::keyClick(box->Button(2), Qt::Key_Return);
        });
        c.show("Zapis do modułu", "Wprowadzono błędne hasło.");
        // Once the helper returns, no message box remains modal.
        EXPECT_EQ(OpenBox(), nullptr);
    }
}

// The middle of three buttons answers _mrBtn1. Closing the window without a button gives _mrNone
// even when only blank buttons and a caption are offered.
TEST_F(MainWindowFixture, MiddleOfThreeReturnsButtonOneAndCloseReturnsNone) {
    WhenBoxOpens([](TFormMySuperMessageBox* box) {
        EXPECT_EQ(box->Button(1)->text(), "ZAMKNIJ PROGRAM");
        QTest::mouseClick(box->Button(1), Qt::LeftButton);
    });
    EXPECT_EQ(ShowSuperMessage("Zamykanie programu", "Nie zapisano danych na dysk.",
                               "Zapisz na dysk", "Zamknij program", "Zrezygnuj", 2),
              TMyRes::_mrBtn1);
    WhenBoxOpens([](TFormMySuperMessageBox* box) { box->close(); });
    EXPECT_EQ(ShowSuperMessage("Problem...", "x", " ", " ", "I understand", 2), TMyRes::_mrNone);
}

// ShowPanelDialog hides the other page, moves the chosen page to the origin, sizes the dialog to
// it, and fires PageEnter exactly once. The OK button's modal result 1 then ends the dialog. The
// single shot runs once the dialog's loop is running, and qWaitFor holds until it is visible.
TEST_F(MainWindowFixture, PanelDialogShowsOnePageAndReturnsItsResult) {
    QDialog dialog(&main);
    auto* first = new TDialogPage(&dialog);
    first->resize(300, 200);
    auto* second = new TDialogPage(&dialog);
    second->setGeometry(310, 0, 420, 250);
    auto* ok = new TMyBitBtn(second);
    ok->setText("OK");
    ok->SetModalResult(1);
    QSignalSpy entered(second, &TDialogPage::PageEnter);
    QTimer::singleShot(0, qApp, [&] {
        ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.isVisible(); }));
        EXPECT_TRUE(first->isHidden());
        EXPECT_EQ(second->pos(), QPoint(0, 0));
        EXPECT_EQ(dialog.size(), QSize(420, 250));
        EXPECT_EQ(entered.count(), 1);
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    EXPECT_EQ(ShowPanelDialog(second), 1);
    EXPECT_EQ(entered.count(), 1);
}

// The right button must not drag the box. A left-button move of (50, 30) from (200, 150) must
// bring it to (250, 180). The move events are built by hand so they carry the held button.
TEST(MessageBoxWindow, LeftButtonDragsTheBoxByItsBackgroundAndLabels) {
    TFormMySuperMessageBox box;
    box.Prepare("Zapis do modułu", "Zapisać dane wszystkich pilotów?",
                {QString(), "Zapisz", "Zrezygnuj"}, 2);
    box.move(200, 150);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    const QPoint onTitle = box.TitleLabel()->geometry().center();
    QTest::mousePress(&box, Qt::RightButton, {}, onTitle);
    QMouseEvent rightMove(QEvent::MouseMove, QPointF(onTitle + QPoint(40, 40)),
                          QPointF(box.mapToGlobal(onTitle + QPoint(40, 40))), Qt::NoButton,
                          Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(&box, &rightMove);
    QTest::mouseRelease(&box, Qt::RightButton, {}, onTitle);
    EXPECT_EQ(box.pos(), QPoint(200, 150));

    // The label lets the press through to the window, which moves with the mouse.
    EXPECT_TRUE(box.TitleLabel()->testAttribute(Qt::WA_TransparentForMouseEvents));
    QTest::mousePress(&box, Qt::LeftButton, {}, onTitle);
    QMouseEvent move(QEvent::MouseMove, QPointF(onTitle + QPoint(50, 30)),
                     QPointF(box.mapToGlobal(onTitle + QPoint(50, 30))), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&box, &move);
    QTest::mouseRelease(&box, Qt::LeftButton, {}, onTitle + QPoint(50, 30));
    EXPECT_EQ(box.pos(), QPoint(250, 180));
}

// A minimised main window must be restored before the box appears over it.
TEST_F(MainWindowFixture, MinimisedMainWindowComesBackBeforeTheBox) {
    main.showMinimized();
    WhenBoxOpens([this](TFormMySuperMessageBox* box) {
        EXPECT_FALSE(main.isMinimized());
        QTest::mouseClick(box->Button(2), Qt::LeftButton);
    });
    EXPECT_EQ(
        ShowSuperMessage2("Dodawanie pilotów", "Brak miejsca na nowego pilota.", " ", "OK", 2),
        TMyRes::_mrBtn2);
}
