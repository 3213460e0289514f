/*
 * Builds a table of painted controls, each with the role, name, description and states a screen
 * reader should get, and checks them through QAccessible before and after one change to the
 * control. The value-parameterised test takes an index into the table, so each row runs as its own
 * test. A separate test drives the press and increase actions the way a reader would. The last two
 * tests check that a message box and a label marked with MarkAnnounced read as alerts.
 */
#include "controls/control_accessibility.h"
#include "controls/image_list.h"
#include "controls/message_box.h"
#include "controls/my_bit_btn.h"
#include "controls/my_panel.h"
#include "controls/my_spin_edit.h"
#include "widget_test_main.h"

#include <QAccessible>
#include <QLabel>
#include <QTest>
#include <functional>

// What a screen reader is told about each painted control, read as it reads it: through
// the control's accessible interface, before and after a change. (The events reach a reader
// only through the platform's bridge: the screen reader test listens for them.)
namespace {

// One row of the table. The states are predicates, so each row tests only the flags that matter to
// it. An empty nameAfter makes the test expect the first name again after the change.
struct Case {
    const char* kind;
    std::function<QWidget*(QWidget* page)> make;
    QAccessible::Role role;
    QString name;
    QString description;
    std::function<bool(const QAccessible::State&)> stateBefore;
    std::function<void(QWidget*)> change;
    std::function<bool(const QAccessible::State&)> stateAfter;
    QString nameAfter; // empty: the name stays
};

// An empty list of 25-by-25 pictures, handed to the style functions that take an image list. It is
// shared by the table and the action test.
const TImageList noIcons(QSize(25, 25));

// Rebuilt on every call: once to count the rows for the suite and once in each test. The order of
// rows is the order of the parameter indices.
QList<Case> Cases() {
    return {
        {"icon button named by what it does",
         [](QWidget* page) {
             auto* b = new TMyBitBtn(page);
             ApplyHeaderIconStyle(b, QImage(), QImage(), Qt::black);
             // The explicit accessible name is expected as the Name, and the whole tooltip,
             // shortcuts included, is expected as the Description.
             b->setAccessibleName("Pobierz dane");
             b->setToolTip("Pobierz dane (F5, Ctrl+R)");
             return b;
         },
         QAccessible::PushButton,
         "Pobierz dane",
         "Pobierz dane (F5, Ctrl+R)",
         [](const QAccessible::State& s) { return s.focusable && !s.disabled; },
         [](QWidget* w) { w->setEnabled(false); },
         [](const QAccessible::State& s) { return bool(s.disabled); },
         {}},
        {"icon button named by its hint's first line",
         [](QWidget* page) {
             auto* b = new TMyBitBtn(page);
             // There is no accessible name here, so the expected Name is the tooltip up to its
             // newline. The Description keeps both lines.
             b->setToolTip("Pokaż hasło\nAlt+P");
             return b;
         },
         QAccessible::PushButton,
         "Pokaż hasło",
         "Pokaż hasło\nAlt+P",
         [](const QAccessible::State& s) { return !s.pressed; },
         [](QWidget* w) { static_cast<TMyBitBtn*>(w)->setDown(true); },
         [](const QAccessible::State& s) { return bool(s.pressed); },
         {}},
        {"caption button pressed by the mouse",
         [](QWidget* page) {
             auto* b = new TMyBitBtn(page);
             ApplyActionButtonStyle(b, QImage());
             // The caption holds a literal backslash and r, not a control character. The expected
             // Name reads it as a space, and the Description is expected empty even though a
             // tooltip is set.
             b->setText("Zapisz\\rna dysk");
             b->setToolTip("Zapisz na dysk");
             return b;
         },
         QAccessible::PushButton,
         "Zapisz na dysk",
         "",
         [](const QAccessible::State& s) { return !s.pressed; },
         [](QWidget* w) { QTest::mousePress(w, Qt::LeftButton); },
         [](const QAccessible::State& s) { return bool(s.pressed); },
         {}},
        {"navigation tile",
         [](QWidget* page) {
             auto* p = new TMyPanel(page);
             // The tile is expected as a PageTab that is selectable, focusable and not selected
             // until SetSelected(true).
             ApplyNavigationTileStyle(p, &noIcons, &noIcons);
             p->SetCaption("Lista pilotów");
             return p;
         },
         QAccessible::PageTab,
         "Lista pilotów",
         "",
         [](const QAccessible::State& s) { return s.selectable && !s.selected && s.focusable; },
         [](QWidget* w) { static_cast<TMyPanel*>(w)->SetSelected(true); },
         [](const QAccessible::State& s) { return bool(s.selected); },
         {}},
        {"menu entry with its key",
         [](QWidget* page) {
             auto* p = new TMyPanel(page);
             ApplyMenuEntryStyle(p, QColor(103, 41, 35), &noIcons);
             p->SetCaption("OTWÓRZ");
             // The key text is expected as the Description. Unlike the tile, a menu entry must not
             // report itself as selectable.
             p->SetKeyText("Ctrl+O");
             return p;
         },
         QAccessible::MenuItem,
         "OTWÓRZ",
         "Ctrl+O",
         [](const QAccessible::State& s) { return !s.disabled && !s.selectable; },
         [](QWidget* w) { w->setEnabled(false); },
         [](const QAccessible::State& s) { return bool(s.disabled); },
         {}},
        {"menu entry renamed",
         [](QWidget* page) {
             auto* p = new TMyPanel(page);
             ApplyMenuEntryStyle(p, QColor(103, 41, 35), &noIcons);
             p->SetCaption("COFNIJ");
             return p;
         },
         QAccessible::MenuItem, "COFNIJ", "", [](const QAccessible::State&) { return true; },
         [](QWidget* w) { static_cast<TMyPanel*>(w)->SetCaption("COFNIJ: USUNIĘCIE PILOTA"); },
         [](const QAccessible::State&) { return true; }, "COFNIJ: USUNIĘCIE PILOTA"},
        {"spin edit named by its caption",
         [](QWidget* page) {
             auto* label = new QLabel("Czas działania:", page);
             auto* e = new TMySpinEdit(page);
             e->SetMinValue(1);
             e->SetMaxValue(3600);
             e->SetValue(5);
             // The spin box has no name of its own, so the buddy label's text, colon included, is
             // the expected Name.
             label->setBuddy(e);
             return e;
         },
         QAccessible::SpinBox,
         "Czas działania:",
         "",
         [](const QAccessible::State& s) { return s.focusable && s.editable; },
         [](QWidget* w) { static_cast<TMySpinEdit*>(w)->UpClick(); },
         [](const QAccessible::State& s) { return s.focusable && !s.readOnly; },
         {}},
    };
}

// The parameter is an index into Cases().
class ControlAccessibility : public ::testing::TestWithParam<int> {};

TEST_P(ControlAccessibility, SaysRoleNameDescriptionAndStates) {
    // Copied out of a freshly built table, so the row's closures do not depend on the temporary
    // list.
    const Case c = Cases().at(GetParam());
    SCOPED_TRACE(c.kind);
    QWidget page;
    page.resize(300, 200);
    QWidget* control = c.make(&page);
    control->setGeometry(10, 10, 160, 40);
    page.show();
    // The page is shown and exposed before the interface is queried, so the states are read from a
    // visible control.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));

    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), c.role);
    EXPECT_EQ(iface->text(QAccessible::Name), c.name);
    EXPECT_EQ(iface->text(QAccessible::Description), c.description);
    EXPECT_TRUE(c.stateBefore(iface->state()));

    // The change is made through the widget, and the same interface pointer is read again, so the
    // new values must reach the existing interface.
    c.change(control);
    EXPECT_TRUE(c.stateAfter(iface->state()));
    EXPECT_EQ(iface->text(QAccessible::Name), c.nameAfter.isEmpty() ? c.name : c.nameAfter);
}

// The range ends at the table's size, so adding a row to Cases() adds a test instance.
INSTANTIATE_TEST_SUITE_P(Kinds, ControlAccessibility, ::testing::Range(0, int(Cases().size())));

TEST(ControlAccessibilityActions, PressStepAndValueWorkAsTheMouseDoes) {
    QWidget page;
    auto* button = new TMyBitBtn(&page);
    button->setText("Dodaj");
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
    auto* tile = new TMyPanel(&page);
    ApplyMenuEntryStyle(tile, Qt::black, &noIcons);
    int entered = 0;
    QObject::connect(tile, &TMyPanel::clicked, [&] { ++entered; });
    auto* spin = new TMySpinEdit(&page);
    spin->SetMinValue(1);
    spin->SetMaxValue(3600);
    spin->SetValue(3599);

    QAccessible::queryAccessibleInterface(button)->actionInterface()->doAction(
        QAccessibleActionInterface::pressAction());
    QAccessible::queryAccessibleInterface(tile)->actionInterface()->doAction(
        QAccessibleActionInterface::pressAction());
    // The press action must not click at once. The click arrives only once the event loop runs,
    // which is why processEvents sits between the two checks.
    EXPECT_EQ(clicks, 0) << "pressed once the reader's call is answered";
    QCoreApplication::processEvents();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(entered, 1);

    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(spin);
    EXPECT_EQ(box->childCount(), 0) << "the \"-\" and \"+\" take no focus: the box steps itself";
    // Starting at 3599 with a maximum of 3600, the first increase reaches 3600 and the second must
    // leave it there, not go to 3601.
    box->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
    box->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
    QAccessibleValueInterface* value = box->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->currentValue().toInt(), 3600) << "held at the upper limit";
    EXPECT_EQ(value->minimumValue().toInt(), 1);
    EXPECT_EQ(value->maximumValue().toInt(), 3600);
    EXPECT_EQ(box->text(QAccessible::Value), "3600");

    // Disabled after the earlier press, so clicks must stay at 1 after this press action and the
    // processEvents that follows it.
    button->setEnabled(false);
    QAccessible::queryAccessibleInterface(button)->actionInterface()->doAction(
        QAccessibleActionInterface::pressAction());
    QCoreApplication::processEvents();
    EXPECT_EQ(clicks, 1) << "a disabled button does nothing, whoever presses it";
}

TEST(ControlAccessibilityAlerts, MessageBoxReadsAsAnAlertWithItsTitleAndText) {
    TFormMySuperMessageBox box;
    // The title is expected as the Name and the message text as the Description, and neither
    // includes the button captions.
    box.Prepare("Usuń pilot", "Pilot:  3 \"Brama\", sn:7012345.", {"", "Skasuj", "Zrezygnuj"}, 2);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&box);
    EXPECT_EQ(iface->role(), QAccessible::AlertMessage);
    EXPECT_EQ(iface->text(QAccessible::Name), "Usuń pilot");
    EXPECT_EQ(iface->text(QAccessible::Description), "Pilot:  3 \"Brama\", sn:7012345.");
}

TEST(ControlAccessibilityAlerts, AnnouncedLabelReadsAsAnAlertWithItsText) {
    QLabel label;
    // Marked before the text is set. The label's role must be AlertMessage and its Name must be
    // the text set afterwards.
    MarkAnnounced(&label);
    label.setText("Dane pilota wczytano.");
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&label);
    EXPECT_EQ(iface->role(), QAccessible::AlertMessage);
    EXPECT_EQ(iface->text(QAccessible::Name), "Dane pilota wczytano.");
}

} // namespace
