/*
 * Drives the main window from the keyboard and checks that each key does what its button or menu
 * entry does. The Keys fixture builds the windows, stops the idle timer, clears the pending
 * startup and replaces the save and open file questions with lambdas that only log "save" or
 * "open" into `done`. It then shows the window and waits until it is active. Each test picks a
 * page with ShowPage, focuses a named child and sends keys through Type, which goes to whatever
 * holds the focus. It reads the effect from `done`, the project's remote list, FocusName, the menu
 * state or the clipboard. The last test skips the fixture: it runs against the emulator rig and
 * checks the read and write keys with their buttons disabled and enabled.
 */
#include "app/remote_list/remote_list_page.h"
#include "controls/my_bit_btn.h"
#include "controls/my_panel.h"
#include "controls/painted_controls.h"
#include "link/comm64.h"
#include "support/named_child.h"
#include "support/remote_list_grid.h"
#include "support/window_sim_rig.h"
#include "support/window_test_support.h"

#include <QClipboard>
#include <QStackedWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The main window shown and active, as a user types into it; its file questions record
// what was asked and answer with no file.
class Keys : public ::testing::Test {
protected:
    // The idle timer is stopped and the startup flag cleared before the window is shown, so no
    // idle tick acts between the keys a test types.
    void SetUp() override {
        GuiApp();
        windows = CreateAppWindows(StartupOptions{});
        form = windows->Form1;
        Named<QTimer>(form, "TimerIdle")->stop();
        form->SetStartupPending(false);
        // Both questions return an empty QString, the answer for no file chosen, so a key that
        // asks leaves only its word in `done` and nothing is saved or opened.
        form->SetFileQuestions({[this](QWidget*, const QString&, const QString&, const QString&) {
                                    done.append(QStringLiteral("save"));
                                    return QString();
                                },
                                [this](QWidget*, const QString&, const QString&) {
                                    done.append(QStringLiteral("open"));
                                    return QString();
                                }});
        form->show();
        // Key clicks go to the focus widget, and an inactive window gives them none, so the test
        // stops here rather than typing into nothing.
        ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    }

    void ShowPage(int index) {
        Named<QStackedWidget>(form, "PageControl1")->setCurrentIndex(index);
        // Switching pages can move the focus out of the window; activating it again and draining
        // the event queue lets the caller's setFocus take hold.
        form->activateWindow();
        QCoreApplication::processEvents();
    }
    // Typed where the focus is, as the keyboard delivers it.
    void Type(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* target = QApplication::focusWidget();
        // With no focus widget the key goes to the form itself, so its window-wide shortcuts still
        // see it.
        QTest::keyClick(target ? target : form, Qt::Key(key), modifiers);
    }
    QString FocusName() const {
        const QWidget* focus = QApplication::focusWidget();
        // An empty name when nothing is focused makes the comparisons fail instead of
        // dereferencing null.
        return focus ? focus->objectName() : QString();
    }
    RemoteListPage* Page() const { return form->RemotePage(); }

    TestStore store;
    std::unique_ptr<AppWindows> windows;
    TForm1* form = nullptr;
    QStringList done; // the file questions asked
};

QString KeyText(int key, Qt::KeyboardModifiers modifiers) {
    // QKeySequence takes the modifiers and the key ORed into one int, so Ctrl with Qt::Key_S reads
    // "Ctrl+S"; this text only labels the traces.
    return QKeySequence(int(modifiers) | key).toString();
}

} // namespace

// The effect is built from several observations joined by spaces. The file questions log "save" or
// "open", a longer remote list adds "add", focus moved into EditSR adds "search", and an open menu
// adds "menu". An empty string means the key did nothing, as Ctrl+N on the settings page does.
TEST_F(Keys, EachKeyDoesWhatItsButtonOrMenuEntryDoes) {
    struct Case {
        int page; // 0 settings, 1 remote list
        const char* focus;
        int key;
        Qt::KeyboardModifiers modifiers;
        const char* effect;
    };
    const Case cases[] = {
        {0, "Edit_ZVname", Qt::Key_O, Qt::ControlModifier, "open"},
        {1, "SG_plt", Qt::Key_S, Qt::ControlModifier, "save"},
        {0, "Edit_ZVname", Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier, "save"},
        {1, "EditSR", Qt::Key_N, Qt::ControlModifier, "add"},
        {0, "Edit_ZVname", Qt::Key_N, Qt::ControlModifier, ""}, // no list on the page
        {1, "SG_plt", Qt::Key_Insert, Qt::NoModifier, "add"},
        {1, "EditSR", Qt::Key_Insert, Qt::NoModifier, ""}, // Insert is the grid's
        {0, "Edit_ZVname", Qt::Key_F, Qt::ControlModifier, "search"},
        {0, "Edit_ZVname", Qt::Key_F10, Qt::NoModifier, "menu"},
        {1, "SG_plt", Qt::Key_M, Qt::AltModifier, "menu"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(KeyText(c.key, c.modifiers).toStdString() + " on " + c.focus);
        ShowPage(c.page);
        Named<QWidget>(form, c.focus)->setFocus();
        // Counted before the key, so only a remote added by this key counts as "add".
        const int remotes = form->CurrentProject().PltList.size();
        done.clear();
        Type(c.key, c.modifiers);
        if (form->CurrentProject().PltList.size() > remotes)
            done.append(QStringLiteral("add"));
        // The focus must come from elsewhere; a case already focused in EditSR would otherwise
        // read as a search.
        if (FocusName() == QLatin1String("EditSR") && QLatin1String(c.focus) != "EditSR")
            done.append(QStringLiteral("search"));
        if (form->MenuOpen())
            done.append(QStringLiteral("menu"));
        EXPECT_EQ(done.join(QLatin1Char(' ')), QLatin1String(c.effect));
        // Escape closes the menu so the next case starts with it shut.
        if (form->MenuOpen())
            Type(Qt::Key_Escape);
    }
}

TEST_F(Keys, TheMenuOpensAtItsFirstEntryWalksWithArrowsAndGivesTheFocusBack) {
    ShowPage(1);
    ListGrid(Page())->setFocus();
    Type(Qt::Key_F10);
    ASSERT_TRUE(form->MenuOpen());
    EXPECT_EQ(FocusName(), "MP_Load");
    Type(Qt::Key_Down);
    EXPECT_EQ(FocusName(), "MP_Recent");
    Type(Qt::Key_Up);
    // From MP_Recent the first Up reaches MP_Load, and the second wraps to the last entry.
    Type(Qt::Key_Up);
    EXPECT_EQ(FocusName(), "MP_Oprog") << "the arrows go round the menu";
    // Tab from the last entry wraps to the first.
    Type(Qt::Key_Tab);
    EXPECT_EQ(FocusName(), "MP_Load") << "so does Tab";
    Type(Qt::Key_Escape);
    EXPECT_FALSE(form->MenuOpen());
    EXPECT_EQ(FocusName(), "SG_plt");

    Type(Qt::Key_M, Qt::AltModifier);
    // Alt+M opens the menu at MP_Load, so three Downs pass MP_Recent and MP_Find and stop on
    // MP_Save.
    for (const char* entry : {"MP_Recent", "MP_Find", "MP_Save"}) {
        Type(Qt::Key_Down);
        EXPECT_EQ(FocusName(), entry);
    }
    Type(Qt::Key_Return); // "Zapisz" from the keyboard
    EXPECT_EQ(done, QStringList{"save"});
    EXPECT_FALSE(form->MenuOpen());
    // Choosing the entry from the keyboard must not leave it drawn as selected.
    EXPECT_FALSE(Named<TMyPanel>(form, "MP_Save")->Selected());
    EXPECT_EQ(FocusName(), "SG_plt");

    // The keys are written beside the menu entries and in the buttons' hints.
    EXPECT_EQ(Named<TMyPanel>(form, "MP_Load")->KeyText(), "Ctrl+O");
    EXPECT_EQ(Named<TMyPanel>(form, "MP_Save")->KeyText(), "Ctrl+S");
    EXPECT_EQ(Named<TMyPanel>(form, "MP_SaveAs")->KeyText(), "Ctrl+Shift+S");
    EXPECT_EQ(Named<TMyPanel>(form, "MP_Find")->KeyText(), "Ctrl+Shift+F");
    EXPECT_EQ(Named<TMyBitBtn>(form, "MBB_READ")->toolTip(), "Pobierz dane (F5, Ctrl+R)");
    EXPECT_EQ(Named<TMyBitBtn>(form, "MBB_WRITE")->toolTip(), "Wyślij dane (F6, Ctrl+W)");
    EXPECT_EQ(Named<TMyBitBtn>(Page(), "MBB_add")->toolTip(), "Dodaj (Ctrl+N, Ins)");
    EXPECT_EQ(Named<TMyBitBtn>(Page(), "MBB_del")->toolTip(), "Usuń (Del)");
}

TEST_F(Keys, DeleteRemovesTheRemoteOnTheGridAndATypedCharacterInTheSearchBox) {
    ShowPage(1);
    Page()->GenerateNewPlt(7012345, QStringLiteral("Brama"), true);
    TEdit* search = Named<TEdit>(Page(), "EditSR");
    search->setText(QStringLiteral("abc"));
    search->setFocus();
    // With the cursor at 0, Delete removes the 'a', giving "bc", and the remote in the list stays.
    search->setCursorPosition(0);
    Type(Qt::Key_Delete);
    EXPECT_EQ(search->text(), "bc");
    EXPECT_EQ(form->CurrentProject().PltList[0].sn(), 7012345u);

    ListGrid(Page())->setFocus();
    Page()->SelectCell(0, 1);
    ModalAnswers answers{PressMessageButton(1)}; // "Skasuj"
    Type(Qt::Key_Delete);
    EXPECT_EQ(answers.Given(), 1);
    // The confirmed delete leaves the remote in the list with serial 0.
    EXPECT_EQ(form->CurrentProject().PltList[0].sn(), 0u);
}

// Ctrl+C, Ctrl+V and F2 on the grid; in a cell being edited Ctrl+V pastes text, Escape
// takes the edit back and Enter keeps it.
TEST_F(Keys, GridKeysCopyPasteAndEdit) {
    ShowPage(1);
    Page()->GenerateNewPlt(7012345, QStringLiteral("Brama"), true);
    ListGrid(Page())->setFocus();
    Page()->SelectCell(0, 2);
    Type(Qt::Key_C, Qt::ControlModifier);
    const QString copied = QGuiApplication::clipboard()->text();
    // The copy starts with a header row of column names; each row then begins with its position,
    // serial and name, tab-separated.
    EXPECT_TRUE(copied.startsWith("position\tserial\tname\t")) << qPrintable(copied);
    EXPECT_TRUE(copied.contains("\n0\t7012345\tBrama\t")) << qPrintable(copied);

    // The window is active again once a message box has closed.
    const auto back = [this] {
        form->activateWindow();
        return QTest::qWaitForWindowActive(form);
    };
    // A spare answer: a paste that should not be would take it rather than wait for one.
    ModalAnswers answers{PressMessageButton(2), PressMessageButton(2), PressMessageButton(2)};
    // The clipboard holds the row just copied, whose serial is already listed, so the paste skips
    // it and its message box takes the first answer.
    Type(Qt::Key_V, Qt::ControlModifier); // the list's own row: skipped
    ASSERT_TRUE(back());
    // section('\n', 2) drops the first two lines of the message and keeps the rest.
    EXPECT_EQ(answers.texts.value(0).section('\n', 2),
              QString::fromUtf8("Pominięto 1 pilota o numerze seryjnym już obecnym na liście."));
    // A new serial turns the same row into a remote the list lacks, so the next allowed paste adds
    // it.
    QGuiApplication::clipboard()->setText(QString(copied).replace("7012345", "7012346"));
    // While the list is held the paste changes nothing and shows no message box: the count of
    // answers given stays 1.
    Page()->SetListHeld(true); // a transfer runs: no paste
    Type(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(form->CurrentProject().PltList.size(), 1);
    EXPECT_EQ(answers.Given(), 1);
    Page()->SetListHeld(false);
    Type(Qt::Key_V, Qt::ControlModifier);
    ASSERT_TRUE(back());
    ASSERT_EQ(form->CurrentProject().PltList.size(), 2);
    EXPECT_EQ(form->CurrentProject().PltList[1].sn(), 7012346u);

    // The leading space makes the pasted text read as a second word after "Brama".
    QGuiApplication::clipboard()->setText(" boczna");
    Page()->SelectCell(0, 2);
    Type(Qt::Key_F2);
    ASSERT_NE(FocusName(), "SG_plt") << "F2 opens the cell's editor";
    Type(Qt::Key_End);
    Type(Qt::Key_V, Qt::ControlModifier);
    // Escape drops the editor's text, and the pasted text never reaches the list as a new row.
    Type(Qt::Key_Escape);
    EXPECT_EQ(FocusName(), "SG_plt");
    EXPECT_EQ(form->CurrentProject().PltList[0].nazwa(), "Brama") << "Escape takes the edit back";
    EXPECT_EQ(form->CurrentProject().PltList.size(), 2);
    Type(Qt::Key_F2);
    Type(Qt::Key_End);
    Type(Qt::Key_V, Qt::ControlModifier);
    Type(Qt::Key_Return);
    QCoreApplication::processEvents(); // the delegate takes the text after the key
    EXPECT_EQ(FocusName(), "SG_plt");
    EXPECT_EQ(form->CurrentProject().PltList[0].nazwa(), "Brama boczna");
    // The two answers are the skipped row and the added row; the spare third is untouched, so the
    // cell pastes showed no message box.
    EXPECT_EQ(answers.Given(), 2);
}

// Ctrl+S pressed inside the cell editor must commit the typed text before the save question runs;
// the question records the name it sees then.
TEST_F(Keys, AKeyTakesTheCellBeingEditedAsTyped) {
    ShowPage(1);
    Page()->GenerateNewPlt(7012345, QStringLiteral("Brama"), true);
    QString nameWhenAsked;
    form->SetFileQuestions({[&](QWidget*, const QString&, const QString&, const QString&) {
                                nameWhenAsked = form->CurrentProject().PltList[0].nazwa();
                                return QString();
                            },
                            {}});
    ListGrid(Page())->setFocus();
    Page()->SelectCell(0, 2);
    Type(Qt::Key_F2);
    Type(Qt::Key_End);
    QTest::keyClicks(QApplication::focusWidget(), " boczna");
    Type(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(nameWhenAsked, "Brama boczna");
}

TEST_F(Keys, TabGoesRoundThePageInTheOrderItShowsAndCtrlTabTurnsThePage) {
    ShowPage(1);
    ListGrid(Page())->setFocus();
    QStringList order;
    // Seven Tabs from the grid pass the six other controls and wrap back to SG_plt.
    for (int i = 0; i < 7; ++i) {
        Type(Qt::Key_Tab);
        order.append(FocusName());
    }
    EXPECT_EQ(order, (QStringList{"MBB_add", "MBB_del", "EditSR", "MBB_search", "CB_filter",
                                  "MBB_import", "SG_plt"}));
    Type(Qt::Key_Backtab);
    EXPECT_EQ(FocusName(), "MBB_import");

    // A ZV-2 has two outputs: Tab passes only their fields.
    QByteArray status(TStatClass::RecordSize, '\0');
    status[1] = 2;
    form->CurrentProject().ZvStatus.SetData(status, true);
    // Ctrl+Tab turns to the settings page and selects its navigation tile.
    Type(Qt::Key_Tab, Qt::ControlModifier);
    ASSERT_EQ(Named<QStackedWidget>(form, "PageControl1")->currentIndex(), 0);
    EXPECT_TRUE(Named<TMyPanel>(form, "MyPanel1")->Selected());
    // The list starts with the focus as the page opens, so the expected order begins and ends with
    // Edit_ZVname.
    order = QStringList{FocusName()};
    for (int i = 0; i < 6; ++i) {
        Type(Qt::Key_Tab);
        order.append(FocusName());
    }
    EXPECT_EQ(order, (QStringList{"Edit_ZVname", "Edit_ZVpass", "MBB_SEE", "MSE_o1", "MSE_o2",
                                  "CB_block", "Edit_ZVname"}));

    // From the selected navigation tile Tab enters the page shown; the arrows turn pages.
    Named<TMyPanel>(form, "MyPanel1")->setFocus();
    Type(Qt::Key_Tab);
    EXPECT_EQ(FocusName(), "Edit_ZVname");
    EXPECT_EQ(Named<QStackedWidget>(form, "PageControl1")->currentIndex(), 0);
    // Ctrl+Shift+Tab turns from page 0 back to page 1.
    Type(Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Named<QStackedWidget>(form, "PageControl1")->currentIndex(), 1);
}

TEST_F(Keys, EnterPressesTheFocusedButtonOrTile) {
    ShowPage(0);
    Named<TMyPanel>(form, "MyPanel2")->setFocus();
    Type(Qt::Key_Return);
    EXPECT_EQ(Named<QStackedWidget>(form, "PageControl1")->currentIndex(), 1);
    EXPECT_TRUE(Named<TMyPanel>(form, "MyPanel2")->Selected());
    const int remotes = form->CurrentProject().PltList.size();
    Named<TMyBitBtn>(Page(), "MBB_add")->setFocus();
    // Keypad Enter arrives with KeypadModifier; the focused MBB_add must take it like Return and
    // add one remote.
    Type(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(form->CurrentProject().PltList.size(), remotes + 1);
}

// Against the emulator on a pseudo-terminal: the read and write keys start what their
// buttons start, and nothing while the buttons are disabled (a transfer is shown running).
TEST(KeysOnTheLine, ReadAndWriteKeysFollowTheirButtons) {
    // The rig serves an emulator built from an empty state, and its window is wired to that line.
    WindowSimRig rig;
    rig.Start(SimStateFrom("{}"));
    TForm1* form = rig.form;
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    struct Case {
        const char* button;
        int key;
        Qt::KeyboardModifiers modifiers;
    };
    for (const Case c : {Case{"MBB_READ", Qt::Key_F5, Qt::NoModifier},
                         Case{"MBB_READ", Qt::Key_R, Qt::ControlModifier},
                         Case{"MBB_WRITE", Qt::Key_F6, Qt::NoModifier},
                         Case{"MBB_WRITE", Qt::Key_W, Qt::ControlModifier}}) {
        // Disabled is tried first: a key on a disabled button must leave the port closed and the
        // queue empty.
        for (const bool enabled : {false, true}) {
            SCOPED_TRACE(KeyText(c.key, c.modifiers).toStdString() + (enabled ? " on" : " off"));
            Named<TMyBitBtn>(form, c.button)->setEnabled(enabled);
            QTest::keyClick(form, Qt::Key(c.key), c.modifiers);
            EXPECT_EQ(form->Port()->Enabled(), enabled) << "the button connects first";
            EXPECT_EQ(!form->Link()->QueueEmpty(), enabled) << "and queues its transfer";
            // Closing the link after each try makes the next case start from a closed port.
            form->StopLinkAndClosePort();
        }
    }
}
