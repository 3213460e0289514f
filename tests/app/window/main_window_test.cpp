/*
 * Tests for the main window and its dialogs, each built through CreateAppWindows inside a
 * TestStore that is owned by the fixture or by the test case itself. Modal windows are answered by
 * ModalAnswers, which takes its answers in order; Given counts how many were used, and titles and
 * texts record what the boxes showed. Settings are read back with RegReadStr under InstallKey.
 * Create stops the idle timer and clears the startup flag, so first-start work happens only when a
 * test sets the flag again and calls TimerIdleTimer itself. Menu entries are reached by opening
 * the menu with MBB_menuClick first.
 */
#include "app/dialogs/access_password_dialog.h"
#include "app/dialogs/settings_dialog.h"
#include "app/page_parts/status_strip.h"
#include "app/settings_page/config_page.h"
#include "app/startup/startup_constants.h"
#include "app/startup/version_info.h"
#include "controls/my_bit_btn.h"
#include "controls/my_panel.h"
#include "controls/painted_controls.h"
#include "controls/panel_dialog.h"
#include "files/key_store.h"
#include "files/project_file.h"
#include "files/settings_keys.h"
#include "lang/text_ids.h"
#include "lang/text_table.h"
#include "link/comm64.h"
#include "link/port_list.h"
#include "support/event_tally.h"
#include "support/named_child.h"
#include "support/window_test_support.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyle>
#include <QTest>
#include <QtMath>
#include <gtest/gtest.h>

namespace {

// Each test gets its own store, built before the test body runs and ended with the fixture.
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override { GuiApp(); }

    // TimerIdle is stopped so ticks come only from explicit TimerIdleTimer calls; with the startup
    // flag cleared, a tick does no first-start work.
    std::unique_ptr<AppWindows> Create(bool service = false) {
        StartupOptions options;
        options.serviceMode = service;
        auto windows = CreateAppWindows(options);
        Named<QTimer>(windows->Form1, "TimerIdle")->stop();
        windows->Form1->SetStartupPending(false);
        return windows;
    }

    TestStore store;
};

TEST_F(MainWindowTest, ServiceSwitchShowsTestsEntry) {
    // Both modes in one test, each with fresh windows. The form is shown first because isVisible
    // is false for a child of a hidden window.
    for (bool service : {false, true}) {
        auto windows = Create(service);
        windows->Form1->show();
        EXPECT_EQ(Named<TMyPanel>(windows->Form1, "MyPanel_testy")->isVisible(), service);
    }
}

// Each block ends its windows at the closing brace, which is when the port is stored, so the
// checks after each block read what that run left behind.
TEST_F(MainWindowTest, PortStoredOnDestructionAndTakenAtFirstTick) {
    const auto stored = [] { return RegReadStr(InstallKey(), QLatin1String(SettingsKeys::Com)); };
    {
        auto windows = Create();
        windows->Form1->Port()->setDeviceName(QStringLiteral("ttyS9"));
    }
    // This run never reached a tick, and the stored value stays empty.
    EXPECT_TRUE(stored().isEmpty()) << "a run that never reached its first tick stores nothing";
    {
        auto windows = Create();
        windows->Form1->SetStartupPending(true);
        windows->Form1->TimerIdleTimer();
        // Changed after the first tick and stored without the /dev/ prefix: "/dev/ttyUSB3" is read
        // back as "ttyUSB3".
        windows->Form1->Port()->setDeviceName(QStringLiteral("/dev/ttyUSB3"));
    }
    EXPECT_EQ(stored(), QStringLiteral("ttyUSB3"));
    {
        // A service run with --port uses pts/4 from its first tick, yet what is stored stays what
        // the run before left.
        StartupOptions options;
        options.serviceMode = true;
        options.portOverride = QStringLiteral("pts/4");
        auto windows = CreateAppWindows(options);
        windows->Form1->TimerIdleTimer();
        EXPECT_EQ(windows->Form1->Port()->DeviceName(), QStringLiteral("pts/4"));
    }
    EXPECT_EQ(stored(), QStringLiteral("ttyUSB3")) << "--port is for this run only";

    // A plain run's first tick takes the stored port, shows the settings page with its tile
    // selected and clears the startup flag.
    auto windows = Create();
    TForm1* form = windows->Form1;
    form->SetStartupPending(true);
    form->TimerIdleTimer();
    EXPECT_EQ(form->Port()->DeviceName(), QStringLiteral("ttyUSB3"));
    EXPECT_EQ(Named<QStackedWidget>(form, "PageControl1")->currentWidget(),
              Named<QWidget>(form, "TS_cfg"));
    EXPECT_TRUE(Named<TMyPanel>(form, "MyPanel1")->Selected());
    EXPECT_EQ(form->StartupPending(), false);
}

// Nothing stored: the first port the system has (the first the port page offers), never a
// Windows name on another system. With none at all the button says so.
TEST_F(MainWindowTest, FirstStartTakesTheFirstPortThatExists) {
    // The fresh store holds no port, so the first tick has to pick one itself.
    auto windows = Create();
    TForm1* form = windows->Form1;
    form->SetStartupPending(true);
    form->TimerIdleTimer();
#ifdef Q_OS_WIN
    EXPECT_EQ(form->Port()->DeviceName(), QStringLiteral("COM3"));
#else
    // ComPortList().value(0) is an empty string when the system lists no ports, so on such a
    // machine the expected name is empty.
    EXPECT_EQ(form->Port()->DeviceName(), ComPortList().value(0));
    EXPECT_NE(form->Port()->DeviceName(), QStringLiteral("COM3"));
#endif
    // With no port name the connect button shows resource text 65029; clicking it leaves the port
    // closed and the tooltip ending in text 64884.
    form->Port()->setDeviceName(QString());
    form->RefreshConnButton();
    EXPECT_EQ(Named<TMyBitBtn>(form, "MBB_conn")->text(), ResourceText(65029));
    form->MBB_connClick();
    EXPECT_FALSE(form->Port()->Enabled());
    EXPECT_TRUE(Named<TMyBitBtn>(form, "MBB_conn")->toolTip().endsWith(ResourceText(64884)))
        << Named<TMyBitBtn>(form, "MBB_conn")->toolTip().toStdString();
}

TEST_F(MainWindowTest, SmallestSizeFitsEveryControlOfTheSettingsPage) {
    auto windows = Create(true);
    TForm1* form = windows->Form1;
    Named<QStackedWidget>(form, "PageControl1")->setCurrentWidget(Named<QWidget>(form, "TS_cfg"));
    form->show();
    // Resized to its minimum, then events are processed so the layouts settle before anything is
    // measured.
    form->resize(form->minimumSize());
    QCoreApplication::processEvents();
    EXPECT_GE(form->minimumWidth(), 800);
    EXPECT_GE(form->minimumHeight(), 560);
    // The needed size is taken once, before any message, and compared in both passes of the loop.
    const QSize needed = form->SettingsPage()->minimumSizeHint();
    // With the strip under the top bar too, as long as the longest message the link gives.
    for (const bool strip : {false, true}) {
        SCOPED_TRACE(strip ? "with a message of two lines" : "without a message");
        // NoAnswer's text is a printf-style format filled with a port name, and RequestDropped is
        // appended to it, giving the long message.
        if (strip)
            Named<StatusStrip>(form, "Label_status")
                ->Say(QString::asprintf(qUtf8Printable(ResourceText(Text::NoAnswer)), "ttyUSB0") +
                          " " + ResourceText(Text::RequestDropped),
                      StatusStrip::Tone::Failed);
        QCoreApplication::processEvents();
        EXPECT_GE(form->SettingsPage()->width(), needed.width());
        EXPECT_GE(form->SettingsPage()->height(), needed.height());
    }
}

// Without a controller the idle tick empties the activity mark and the version line again
// and again: unchanged, they are not repainted.
TEST_F(MainWindowTest, IdleTicksWithoutAControllerRepaintNothing) {
    auto windows = Create();
    TForm1* form = windows->Form1;
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    // A first tick before counting, so the change it makes to the empty labels is not in the
    // tallies.
    form->TimerIdleTimer();
    QCoreApplication::processEvents();
    // The tallies count events only from their creation on, that is over the three later ticks.
    const EventTally mark(Named<QLabel>(form, "Label_ind"));
    const EventTally bar(Named<QWidget>(form, "Panel1"));
    for (int tick = 0; tick < 3; ++tick) {
        form->TimerIdleTimer();
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(mark.Of(QEvent::Paint), 0);
    EXPECT_EQ(bar.Of(QEvent::Paint), 0);
    EXPECT_EQ(bar.Of(QEvent::LayoutRequest), 0);
}

// Each tile's Tag picks the page to show: the tests tile shows TabSheet4 and MyPanel1 shows
// TS_cfg.
TEST_F(MainWindowTest, NavigationShowsPageByTag) {
    auto windows = Create(true);
    TForm1* form = windows->Form1;
    form->NavigationTileClick(Named<TMyPanel>(form, "MyPanel_testy"));
    EXPECT_EQ(Named<QStackedWidget>(form, "PageControl1")->currentWidget(),
              Named<QWidget>(form, "TabSheet4"));
    form->NavigationTileClick(Named<TMyPanel>(form, "MyPanel1"));
    EXPECT_EQ(Named<QStackedWidget>(form, "PageControl1")->currentWidget(),
              Named<QWidget>(form, "TS_cfg"));
    // With a Tag past the last page, the click leaves the page that was showing.
    Named<TMyPanel>(form, "MyPanel_testy")->setProperty("Tag", 3);
    form->NavigationTileClick(Named<TMyPanel>(form, "MyPanel_testy"));
    EXPECT_EQ(Named<QStackedWidget>(form, "PageControl1")->currentWidget(),
              Named<QWidget>(form, "TS_cfg"))
        << "a tag past the pages";
}

TEST_F(MainWindowTest, MenuEntriesActOnlyWhileOpen) {
    auto windows = Create();
    TForm1* form = windows->Form1;
    EXPECT_FALSE(form->MenuOpen());
    // Any modal window that opens is closed at once; the count shows whether one opened.
    ModalAnswers answers{[](QWidget* modal) { modal->close(); }};
    form->MP_connClick();
    form->MP_konfClick();
    QCoreApplication::processEvents();
    EXPECT_EQ(answers.Given(), 0);

    form->MBB_menuClick();
    EXPECT_TRUE(form->MenuOpen());
    // 147 wide, or wider where an entry's caption needs it: every caption shows whole.
    EXPECT_GE(Named<QWidget>(form, "RightMenu")->width(), 147);
    for (const TMyPanel* entry :
         {Named<TMyPanel>(form, "MP_Pdf"), Named<TMyPanel>(form, "MP_Backups"),
          Named<TMyPanel>(form, "MP_Load"), Named<TMyPanel>(form, "MP_Recent")})
        EXPECT_EQ(entry->ShownCaption(), entry->Caption()) << qPrintable(entry->objectName());
    // The fold timer's slot closes the menu without waiting for the timer.
    form->TimerRightMenuTimer();
    EXPECT_FALSE(form->MenuOpen());

    form->MBB_menuClick();
    form->MP_konfClick(); // default access password: the settings open without a question
    EXPECT_EQ(answers.Given(), 1);
    EXPECT_FALSE(form->MenuOpen());
}

// Each entry must fold the menu before its first question, whether that question is a file
// question or a modal window.
TEST_F(MainWindowTest, MenuFoldsBeforeAnyWindowOpensOverIt) {
    auto windows = Create();
    TForm1* form = windows->Form1;
    const QWidget* menu = Named<QWidget>(form, "RightMenu");
    QStringList seen; // what each entry asked first, with the menu's state at that moment
    // Records each question, with " over the menu" appended when the menu was still visible at
    // that moment.
    const auto asked = [&](const char* what) {
        seen.append(QLatin1String(what) +
                    (menu->isVisible() ? QLatin1String(" over the menu") : QLatin1String("")));
    };
    form->SetFileQuestions({[&](QWidget*, const QString&, const QString&, const QString&) {
                                asked("file");
                                return QString();
                            },
                            [&](QWidget*, const QString&, const QString&) {
                                asked("file");
                                return QString();
                            }});
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    ModalAnswers windowsOver{};
    // Adds one answer per entry, so each entry's window is closed and recorded.
    const auto answerNext = [&] {
        windowsOver.Add([&](QWidget* modal) {
            asked("window");
            modal->close();
        });
    };
    for (const char* name : {"MP_Load", "MP_Save", "MP_conn", "MP_konf", "MP_LANG", "MP_Print",
                             "MP_Pdf", "MP_Backups", "MP_CsvOut", "MP_CsvIn", "MP_Oprog"}) {
        SCOPED_TRACE(name);
        seen.clear();
        answerNext();
        form->MBB_menuClick();
        ASSERT_TRUE(form->MenuOpen());
        // A real mouse click on the panel, so the entry's own click handling runs, not just its
        // slot.
        QTest::mouseClick(Named<TMyPanel>(form, name), Qt::LeftButton);
        ASSERT_FALSE(seen.isEmpty()) << "the entry asks something";
        EXPECT_FALSE(seen.first().endsWith(QLatin1String("over the menu")))
            << qPrintable(seen.first());
        EXPECT_FALSE(form->MenuOpen());
        EXPECT_FALSE(Named<TMyPanel>(form, name)->Selected()) << "it is not left marked";
    }
    // A message box of the link while the menu is open (the window active again, as a
    // window manager makes it once a dialog has gone).
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    seen.clear();
    answerNext();
    form->MBB_menuClick();
    // The box is opened from the event loop while qWaitFor runs, as a link's box would be, with
    // the menu still open.
    QTimer::singleShot(0, form, [] { ShowSuperMessage2("Odczyt", "x", " ", "OK", 2); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return !seen.isEmpty(); }));
    // The only record is "window", without " over the menu": the menu folded before the box
    // appeared.
    EXPECT_EQ(seen, QStringList{"window"});
    EXPECT_FALSE(form->MenuOpen());
}

TEST_F(MainWindowTest, MenuStaysOpenOverItsEmptyPartAndFoldsOutside) {
    auto windows = Create();
    TForm1* form = windows->Form1;
    // The entries fill the designed height: a taller window leaves the menu an empty part.
    form->resize(form->width(), form->height() + 100);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    form->MBB_menuClick();
    const auto moveTo = [form](QWidget* widget, QPoint at) {
        QTest::mouseMove(form, widget->mapTo(form, at));
        QCoreApplication::processEvents();
    };
    moveTo(Named<TMyPanel>(form, "MP_Load"), Named<TMyPanel>(form, "MP_Load")->rect().center());
    // A point at the menu's horizontal middle, 10 pixels above its bottom edge, inside the empty
    // part.
    const QPoint empty(Named<QWidget>(form, "RightMenu")->width() / 2,
                       Named<QWidget>(form, "RightMenu")->height() - 10);
    ASSERT_EQ(Named<QWidget>(form, "RightMenu")->childAt(empty), nullptr)
        << "the point is in the empty part";
    moveTo(Named<QWidget>(form, "RightMenu"), empty);
    // Over the empty part the fold timer does not start and the menu stays open.
    EXPECT_FALSE(Named<QTimer>(form, "TimerRigthMenu")->isActive());
    EXPECT_TRUE(form->MenuOpen());
    moveTo(Named<QStackedWidget>(form, "PageControl1"), QPoint(10, 10));
    EXPECT_TRUE(Named<QTimer>(form, "TimerRigthMenu")->isActive()) << "leaving the menu folds it";
}

TEST_F(MainWindowTest, DialogFieldsAreFramelessWithBulletsAndEnterConfirmsEachPage) {
    auto windows = Create();
    TFormKONF* konf = windows->FormKONF;
    TPSSForm* pss = windows->PSSForm;
    for (QLineEdit* secret :
         {Named<QLineEdit>(konf, "EditUpss"), Named<QLineEdit>(konf, "EditFpss"),
          Named<QLineEdit>(konf, "Edit_pass"), Named<QLineEdit>(pss, "Edit_pss")}) {
        EXPECT_FALSE(secret->hasFrame()) << secret->objectName().toStdString();
        // Every secret field must report the same password character style hint as the others.
        EXPECT_EQ(
            secret->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, secret),
            0x2022)
            << secret->objectName().toStdString();
    }
    EXPECT_FALSE(Named<QLineEdit>(konf, "Edit_dir")->hasFrame());
    // The settings and port pages are filled before they are shown; pts/3 gives the port page a
    // device to show.
    konf->KonfInit();
    konf->CommDeviceName = QStringLiteral("pts/3");
    konf->RSInit();
    // Pages shown one after another: each must find its own OK behind Enter.
    for (const char* name : {"Panel_Pass", "Panel_RS", "Panel_Konf", "Panel_RS"}) {
        TDialogPage* page = Named<TDialogPage>(konf, name);
        // Return goes to the dialog itself rather than a field; ShowPanelDialog returns 1 on
        // accept.
        ModalAnswers answers{[konf](QWidget*) { QTest::keyClick(konf, Qt::Key_Return); }};
        EXPECT_EQ(ShowPanelDialog(page), 1) << page->objectName().toStdString();
        EXPECT_EQ(answers.Given(), 1);
    }
}

TEST_F(MainWindowTest, EscClearsTheReplacementTitle) {
    auto windows = Create();
    TPSSForm* pss = windows->PSSForm;
    // A replacement title set before the dialog opens, which must show in Label_PSS while the
    // dialog is open.
    Named<QLabel>(pss, "Label_TMP")->setText(QStringLiteral("Powtórz:"));
    QString shown;
    ModalAnswers answers{[&](QWidget*) {
        shown = Named<QLabel>(pss, "Label_PSS")->text();
        QTest::keyClick(pss, Qt::Key_Escape);
    }};
    // Esc rejects the dialog, so the result is not 1, and the replacement title is emptied for the
    // next opening.
    EXPECT_NE(ShowPanelDialog(Named<TDialogPage>(pss, "Panel_PSS")), 1);
    EXPECT_EQ(shown, QStringLiteral("Powtórz:"));
    EXPECT_TRUE(Named<QLabel>(pss, "Label_TMP")->text().isEmpty());
}

TEST_F(MainWindowTest, SettingsAskTheAccessPasswordUntilItMatches) {
    SetUpss(QStringLiteral("pass1234"));
    auto windows = Create();
    windows->keys.Upss = QStringLiteral("pass1234");
    TPSSForm* pss = windows->PSSForm;
    const auto type = [pss](const char* text) {
        return [pss, text](QWidget*) {
            Named<QLineEdit>(pss, "Edit_pss")->setText(QString::fromLatin1(text));
            Named<TMyBitBtn>(pss, "MBB_PSS_OK")->click();
        };
    };
    bool settingsShown = false;
    // Two wrong entries, the second a prefix of the stored password, then the right one, then the
    // settings page; four answers in all show the question repeating until the password matches.
    ModalAnswers answers{type("zle"), type("pass"), type("pass1234"), [&](QWidget*) {
                             TFormKONF* konf = windows->FormKONF;
                             settingsShown = Named<TDialogPage>(konf, "Panel_Konf")->isVisible();
                             Named<TMyBitBtn>(konf, "MyBitBtn1")->click(); // Cancel
                         }};
    windows->Form1->MBB_menuClick();
    windows->Form1->MP_konfClick();
    EXPECT_EQ(answers.Given(), 4);
    EXPECT_TRUE(settingsShown);
}

TEST_F(MainWindowTest, NewAccessPasswordNotConfirmedStoresNothing) {
    auto windows = Create();
    TFormKONF* konf = windows->FormKONF;
    TPSSForm* pss = windows->PSSForm;
    const QString upssBefore = windows->keys.Upss;
    QStringList titles;
    const auto confirm = [&](const char* text) {
        return [&, text](QWidget*) {
            titles.append(Named<QLabel>(pss, "Label_PSS")->text());
            if (text) {
                Named<QLineEdit>(pss, "Edit_pss")->setText(QString::fromLatin1(text));
                Named<TMyBitBtn>(pss, "MBB_PSS_OK")->click();
            } else {
                Named<TMyBitBtn>(pss, "MBB_PSS_close")->click();
            }
        };
    };
    // OK with a new password opens a confirmation; "inne" does not match, which asks again, and
    // closing the second question drops the change; the fourth answer cancels the settings page
    // that comes back.
    ModalAnswers answers{[konf](QWidget*) {
                             Named<QLineEdit>(konf, "EditUpss")->setText(QStringLiteral("nowe"));
                             Named<TMyBitBtn>(konf, "MyBitBtn2")->click(); // OK
                         },
                         confirm("inne"), confirm(nullptr),
                         [konf](QWidget*) {
                             Named<TMyBitBtn>(konf, "MyBitBtn1")->click(); // Cancel
                         }};
    windows->Form1->MBB_menuClick();
    windows->Form1->MP_konfClick();
    EXPECT_EQ(answers.Given(), 4);
    // The confirmation's title is resource text 64839 followed by a colon.
    const QString again = QStringLiteral("%1:").arg(ResourceText(64839));
    EXPECT_EQ(titles, (QStringList{again, again})) << "a mismatch asks again";
    // Neither the password digest nor the stored file key was written, and the keys in memory are
    // unchanged.
    EXPECT_TRUE(RegReadStr(InstallKey(), QLatin1String(SettingsKeys::PasswordDigest)).isEmpty());
    EXPECT_TRUE(RegReadStr(InstallKey(), QLatin1String(SettingsKeys::StoredFileKey)).isEmpty());
    EXPECT_EQ(windows->keys.Upss, upssBefore);
}

TEST_F(MainWindowTest, PortThatCannotOpenSaysWhyWithoutAQuestion) {
    auto windows = Create();
    TForm1* form = windows->Form1;
    // A device path in the store's folder that does not exist, so opening it fails.
    form->Port()->setDeviceName(store.dir.filePath(QStringLiteral("ttyGone")));
    // Connecting fails without a modal window: no answers are set up yet, and the reason appears
    // in the tooltip and the version line.
    form->MBB_connClick();
    EXPECT_FALSE(form->Port()->Enabled());
    EXPECT_TRUE(Named<TMyBitBtn>(form, "MBB_conn")->toolTip().endsWith(ResourceText(64884)));
    EXPECT_EQ(Named<QLabel>(form, "Label_ver")->text(), ResourceText(64884));
    // Choosing a port on the page that differs from the current one resets the failure, and the
    // tooltip shows resource text 64824.
    form->Port()->setDeviceName(QStringLiteral("pts/1"));
    ModalAnswers answers{[konf = windows->FormKONF](QWidget*) {
        QComboBox* ports = Named<QComboBox>(konf, "CB_COMM");
        ports->addItem(QStringLiteral("pts/77"));
        ports->setCurrentText(QStringLiteral("pts/77"));
        Named<TMyBitBtn>(konf, "MBB_RSok")->click();
    }};
    form->MBB_menuClick();
    form->MP_connClick();
    EXPECT_EQ(Named<TMyBitBtn>(form, "MBB_conn")->toolTip(), ResourceText(64824))
        << "another port, a fresh start";
}

TEST_F(MainWindowTest, PortPageChangesPortOnlyWhenAnotherIsChosen) {
    StartupOptions options;
    options.portOverride = QStringLiteral("pts/4");
    auto windows = CreateAppWindows(options);
    TForm1* form = windows->Form1;
    Named<QTimer>(form, "TimerIdle")->stop();
    TFormKONF* konf = windows->FormKONF;
    // The page keeps ttyS0 among its ports, and the current name differs only in case, so the
    // combo must select ttyS0.
    konf->KeptPorts = {QStringLiteral("ttyS0")};
    konf->CommDeviceName = QStringLiteral("TTYs0");
    konf->RSInit();
    QComboBox* ports = Named<QComboBox>(konf, "CB_COMM");
    EXPECT_EQ(ports->currentText(), QStringLiteral("ttyS0")) << "case ignored";

    const auto choose = [konf, ports](const char* port, const char* button) {
        return [konf, ports, port, button](QWidget*) {
            // The port is added first, so setCurrentText has an item to select.
            ports->addItem(QString::fromLatin1(port));
            ports->setCurrentText(QString::fromLatin1(port));
            Named<TMyBitBtn>(konf, button)->click();
        };
    };
    ModalAnswers answers{choose("pts/9", "MBB_RSok")};
    form->MBB_menuClick();
    form->MP_connClick();
    EXPECT_EQ(form->Port()->DeviceName(), QStringLiteral("pts/9"));

    QStringList offered;
    // The second answer records what the combo offers before choosing pts/5 and pressing Cancel.
    answers.Add([&](QWidget* modal) {
        for (int i = 0; i < ports->count(); ++i)
            offered.append(ports->itemText(i));
        choose("pts/5", "MBB_RScancel")(modal);
    });
    form->MBB_menuClick();
    form->MP_connClick();
    EXPECT_EQ(form->Port()->DeviceName(), QStringLiteral("pts/9")) << "Cancel applies nothing";
    EXPECT_TRUE(offered.contains(QStringLiteral("pts/4"))) << "the port given at start stays";
}

TEST_F(MainWindowTest, CloseQuestions) {
    auto windows = Create();
    TForm1* form = windows->Form1;
    form->show();
    // Marked as edited, so closing has unsaved work to ask about.
    form->CurrentProject().Changed(ProjectChange::Edited, ProjectPart::Whole);
    {
        // Button 2 answers the question; close returns false and the window stays.
        ModalAnswers answers{PressMessageButton(2)};
        EXPECT_FALSE(form->close()) << "Zrezygnuj keeps the window";
        EXPECT_EQ(answers.titles, QStringList{ResourceText(64798)});
        // The question's text is resource text 64768, a newline, then the summary of what changed.
        EXPECT_EQ(answers.texts,
                  QStringList{ResourceText(64768) + "\n" +
                              QString::fromUtf8("Zmiany od ostatniego zapisu: Twoje zmiany.")});
    }
    {
        // Unwritten device changes without a live controller ask nothing about them.
        form->CurrentProject().ZVcfg.setNazwa(QStringLiteral("changed"));
        // Only one question is asked, the one about unsaved work; button 1 lets the window close.
        ModalAnswers answers{PressMessageButton(1)};
        EXPECT_TRUE(form->close());
        EXPECT_EQ(answers.Given(), 1);
    }
}

// The title names the project (its file, or the name a first save proposes) with a star
// while it is not saved.
TEST_F(MainWindowTest, TitleNamesTheProjectAndStarsUnsavedWork) {
    auto windows = Create();
    TForm1* form = windows->Form1;
    const QString file = store.dir.filePath(QStringLiteral("obiekt.zv"));
    form->SetFileQuestions(
        {[&](QWidget*, const QString&, const QString&, const QString&) { return file; }, {}});
    form->show();
    // Every named title ends with an en dash and the program's title.
    const QString program = QString::fromUtf8(" – ") + MainWindowTitle();
    EXPECT_EQ(form->windowTitle(), MainWindowTitle()) << "nothing to name yet";
    QLineEdit* name = Named<QLineEdit>(form->SettingsPage(), "Edit_ZVname");
    name->setText(QStringLiteral("Brama"));
    // A typed name marks the project unsaved and proposes "<name>.zv", shown with a leading star.
    EXPECT_EQ(form->windowTitle(), "*Brama.zv" + program);
    name->setText(QStringLiteral("Brama 1"));
    EXPECT_EQ(form->windowTitle(), "*Brama 1.zv" + program) << "the proposal follows the name";
    form->MP_SaveClick();
    // After saving, the title shows the file's name without a star.
    EXPECT_EQ(form->windowTitle(), "obiekt.zv" + program);
    name->setText(QStringLiteral("Brama 2"));
    EXPECT_EQ(form->windowTitle(), "*obiekt.zv" + program) << "the file keeps its name";
}

TEST_F(MainWindowTest, SaveFromCloseQuestionKeepsWindowThenClosesQuietly) {
    auto windows = Create();
    TForm1* form = windows->Form1;
    const QString file = store.dir.filePath(QStringLiteral("close.zv"));
    QString proposed;
    // The file question records the proposed name it receives and answers with the test's file.
    form->SetFileQuestions({[&](QWidget*, const QString&, const QString& proposal, const QString&) {
                                proposed = proposal;
                                return file;
                            },
                            {}});
    form->CurrentProject().ZVcfg.setNazwa(QStringLiteral("  Brama  "));
    form->show();
    form->CurrentProject().Changed(ProjectChange::Edited, ProjectPart::Whole);
    // Button 0 at the close question saves the project.
    ModalAnswers answers{PressMessageButton(0)};
    // The save goes through, yet this close still returns false; the project is no longer unsaved
    // afterwards.
    EXPECT_FALSE(form->close());
    // The proposal trims the name: "  Brama  " becomes "Brama.zv".
    EXPECT_EQ(proposed, QStringLiteral("Brama.zv"));
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_FALSE(form->CurrentProject().needsave());
    // The second close asks nothing, so the count stays at one answer.
    EXPECT_TRUE(form->close());
    EXPECT_EQ(answers.Given(), 1);
}

TEST_F(MainWindowTest, OpenAndSaveRoundTripAndWrongKey) {
    auto windows = Create();
    TForm1* form = windows->Form1;
    // The project is saved under key-one and later opened under key-two.
    windows->keys.Fpss = QStringLiteral("key-one");
    const QString file = store.dir.filePath(QStringLiteral("project.zv"));
    form->SetFileQuestions(
        {[&](QWidget*, const QString&, const QString&, const QString&) { return file; },
         [&](QWidget*, const QString&, const QString&) { return file; }});
    form->CurrentProject().ZVcfg.setNazwa(QStringLiteral("Garaz"));
    form->CurrentProject().PltList.GenerateNewPlt(1234567);
    form->MP_SaveClick();

    form->CurrentProject().PltList.clear();
    form->CurrentProject().ZVcfg = TCfgClass();
    form->CurrentProject().Changed(ProjectChange::Edited, ProjectPart::Whole);
    // Button 1 answers the unsaved-work question, so the open replaces the cleared project with
    // the file.
    ModalAnswers replace{PressMessageButton(1)};
    form->MBB_menuClick();
    form->MP_LoadClick();
    EXPECT_EQ(form->CurrentProject().ZVcfg.nazwa(), QStringLiteral("Garaz"));
    ASSERT_EQ(form->CurrentProject().PltList.size(), 1);
    EXPECT_EQ(form->CurrentProject().PltList[0].sn(), 1234567u);
    EXPECT_FALSE(form->CurrentProject().needsave());
    EXPECT_EQ(form->CurrentProject().ZVfilename, file);

    // A file that does not open under the key leaves the project as it was.
    windows->keys.Fpss = QStringLiteral("key-two");
    form->CurrentProject().ZVcfg.setNazwa(QStringLiteral("Edytowany"));
    form->CurrentProject().ZVfilename = QStringLiteral("inny.zv");
    // Marked saved, so opening asks no unsaved-work question and the only box is the failure,
    // titled with the file's name in quotes.
    form->CurrentProject().Changed(ProjectChange::Saved, ProjectPart::Whole);
    ModalAnswers answers{PressMessageButton(2)};
    form->MBB_menuClick();
    form->MP_LoadClick();
    EXPECT_EQ(answers.titles, QStringList{QStringLiteral("\"project.zv\"")});
    EXPECT_EQ(form->CurrentProject().ZVcfg.nazwa(), QStringLiteral("Edytowany"));
    ASSERT_EQ(form->CurrentProject().PltList.size(), 1);
    EXPECT_EQ(form->CurrentProject().PltList[0].sn(), 1234567u);
    // A failed open keeps the project's file name as well as its contents.
    EXPECT_EQ(form->CurrentProject().ZVfilename, QStringLiteral("inny.zv"));
}

// A newcomer opens a project, edits it with no controller attached and closes: asked.
TEST_F(MainWindowTest, OfflineEditsOfAnOpenedProjectAreNotLostOnClose) {
    auto windows = Create();
    TForm1* form = windows->Form1;
    const QString file = store.dir.filePath(QStringLiteral("offline.zv"));
    form->SetFileQuestions(
        {[&](QWidget*, const QString&, const QString&, const QString&) { return file; },
         [&](QWidget*, const QString&, const QString&) { return file; }});
    // Saved and opened again, so the project starts from a file with nothing unsaved.
    form->CurrentProject().ZVcfg.setNazwa(QStringLiteral("Brama"));
    form->MP_SaveClick();
    form->MBB_menuClick();
    form->MP_LoadClick();
    ASSERT_FALSE(form->CurrentProject().needsave());
    form->show();
    // Typing into the name field, not a direct call, must mark the project as unsaved.
    Named<QLineEdit>(form->SettingsPage(), "Edit_ZVname")->setText(QStringLiteral("Brama 2"));
    EXPECT_TRUE(form->CurrentProject().needsave()) << "a typed edit marks the project";
    ModalAnswers answers{PressMessageButton(2)};
    EXPECT_FALSE(form->close());
    EXPECT_EQ(answers.titles, QStringList{ResourceText(64798)});
}

TEST_F(MainWindowTest, OpenAsksBeforeReplacingUnsavedWork) {
    auto windows = Create();
    TForm1* form = windows->Form1;
    const QString first = store.dir.filePath(QStringLiteral("first.zv"));
    const QString saved = store.dir.filePath(QStringLiteral("saved.zv"));
    form->CurrentProject().ZVcfg.setNazwa(QStringLiteral("Pierwszy"));
    // first.zv holds a project named Pierwszy, which is what each open brings back.
    ASSERT_TRUE(SaveProject(first, QString(), form->CurrentProject().ZVcfg,
                            form->CurrentProject().ZvStatus, form->CurrentProject().PltList));
    int opened = 0;
    form->SetFileQuestions(
        {[&](QWidget*, const QString&, const QString&, const QString&) { return saved; },
         [&](QWidget*, const QString&, const QString&) {
             ++opened;
             return first;
         }});
    const auto edit = [form](const char* name) {
        form->CurrentProject().ZVcfg.setNazwa(QString::fromLatin1(name));
        form->CurrentProject().Changed(ProjectChange::Edited, ProjectPart::Whole);
    };
    const auto open = [form] {
        form->MBB_menuClick();
        form->MP_LoadClick();
    };

    edit("kept");
    // Button 2 cancels: the question titled with resource text 64877 comes, no file is asked for,
    // and the edit stays.
    ModalAnswers answers{PressMessageButton(2)};
    open();
    EXPECT_EQ(answers.titles, QStringList{ResourceText(64877)});
    EXPECT_EQ(opened, 0) << "Zrezygnuj asks for no file";
    EXPECT_EQ(form->CurrentProject().ZVcfg.nazwa(), QStringLiteral("kept"));
    EXPECT_TRUE(form->CurrentProject().needsave());

    // Button 0 saves to saved.zv first, through the save file question, then opens first.zv.
    answers.Add(PressMessageButton(0)); // "Zapisz na dysk", then open
    open();
    EXPECT_TRUE(QFile::exists(saved));
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(form->CurrentProject().ZVcfg.nazwa(), QStringLiteral("Pierwszy"));

    edit("dropped");
    // Button 1 drops the edit and opens, leaving nothing unsaved.
    answers.Add(PressMessageButton(1)); // open without saving
    open();
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(form->CurrentProject().ZVcfg.nazwa(), QStringLiteral("Pierwszy"));
    EXPECT_FALSE(form->CurrentProject().needsave());
    EXPECT_EQ(answers.Given(), 3);

    // With nothing unsaved the open asks no question, yet it still asks for a file.
    open();
    EXPECT_EQ(answers.Given(), 3) << "nothing unsaved: no question";
    EXPECT_EQ(opened, 3);
}

TEST_F(MainWindowTest, FailedSaveSaysSoAndKeepsNeedsave) {
    auto windows = Create();
    TForm1* form = windows->Form1;
    // The folder does not exist, so the save fails and a box reports it.
    const QString file = store.dir.filePath(QStringLiteral("missing-folder/x.zv"));
    form->SetFileQuestions(
        {[&](QWidget*, const QString&, const QString&, const QString&) { return file; }, {}});
    form->CurrentProject().Changed(ProjectChange::Edited, ProjectPart::Whole);
    ModalAnswers answers{PressMessageButton(2)};
    form->MP_SaveClick();
    EXPECT_EQ(answers.Given(), 1);
    EXPECT_TRUE(form->CurrentProject().needsave());
}

TEST_F(MainWindowTest, SaveRefusedForAControllerTheProgramCannotOpen) {
    auto windows = Create();
    TForm1* form = windows->Form1;
    // A status record of zeros except the bytes set below.
    QByteArray status(TStatClass::RecordSize, '\0');
    status[1] = 2;
    status[2] = 9; // firmware 9.xx: newer than the program knows
    form->CurrentProject().ZvStatus.SetData(status, true);
    int asked = 0;
    form->SetFileQuestions({[&](QWidget*, const QString&, const QString&, const QString&) {
                                ++asked;
                                return store.dir.filePath(QStringLiteral("never.zv"));
                            },
                            {}});
    form->CurrentProject().Changed(ProjectChange::Edited, ProjectPart::Whole);
    ModalAnswers answers{PressMessageButton(2)};
    // The refusal box is titled with resource text 64878; no file question comes and no file is
    // made.
    form->MP_SaveClick();
    EXPECT_EQ(answers.titles, QStringList{ResourceText(64878)});
    EXPECT_EQ(asked, 0) << "refused before a file name is asked";
    EXPECT_FALSE(QFile::exists(store.dir.filePath(QStringLiteral("never.zv"))));
    EXPECT_TRUE(form->CurrentProject().needsave());
}

TEST_F(MainWindowTest, SettingsCancelStoresNothing) {
    auto windows = Create();
    TForm1* form = windows->Form1;
    TFormKONF* konf = windows->FormKONF;
    // The fields are changed before Cancel, so the test shows Cancel stores none of them.
    ModalAnswers answers{[konf](QWidget*) {
        Named<QLineEdit>(konf, "EditUpss")->setText(QStringLiteral("secret"));
        Named<QRadioButton>(konf, "RB_dtpath")->setChecked(true);
        Named<QLineEdit>(konf, "Edit_dir")->setText(QStringLiteral("/tmp/somewhere"));
        Named<TMyBitBtn>(konf, "MyBitBtn1")->click(); // Cancel
    }};
    form->MBB_menuClick();
    form->MP_konfClick();
    EXPECT_EQ(answers.Given(), 1);
    EXPECT_TRUE(RegReadStr(InstallKey(), QLatin1String(SettingsKeys::DataFilePath)).isEmpty());
    EXPECT_TRUE(RegReadStr(InstallKey(), QLatin1String(SettingsKeys::PasswordDigest)).isEmpty());
}

TEST_F(MainWindowTest, RefusedKeyKeepsPageOpenWithFolderStored) {
    auto windows = Create();
    TFormKONF* konf = windows->FormKONF;
    const QString folder = store.dir.filePath(QStringLiteral("data"));
    // A key with blanks around it is stored trimmed, reads back different and is refused.
    ModalAnswers answers{
        [&](QWidget*) {
            Named<QLineEdit>(konf, "EditFpss")->setText(QStringLiteral(" padded "));
            Named<QRadioButton>(konf, "RB_dtpath")->setChecked(true);
            Named<QLineEdit>(konf, "Edit_dir")->setText(folder);
            Named<TMyBitBtn>(konf, "MyBitBtn2")->click(); // OK
        },
        PressMessageButton(2),
        [konf](QWidget*) {
            Named<TMyBitBtn>(konf, "MyBitBtn1")->click(); // Cancel
        }};
    windows->Form1->MBB_menuClick();
    windows->Form1->MP_konfClick();
    EXPECT_EQ(answers.Given(), 3) << "the page stayed open after the refusal";
    EXPECT_EQ(answers.titles, QStringList{QStringLiteral("Problem...")});
    // The folder is stored even though the key was refused.
    EXPECT_EQ(RegReadStr(InstallKey(), QLatin1String(SettingsKeys::DataFilePath)), folder);
}

TEST_F(MainWindowTest, EnterInThePasswordFieldConfirms) {
    auto windows = Create();
    TPSSForm* pss = windows->PSSForm;
    int accepted = 0;
    QObject::connect(pss, &QDialog::accepted, [&] { ++accepted; });
    auto* field = Named<QLineEdit>(pss, "Edit_pss");
    // Return is sent to the field itself; the dialog must accept once and keep the typed text.
    ModalAnswers answers{[field](QWidget*) {
        field->setText(QStringLiteral("abc"));
        QTest::keyClick(field, Qt::Key_Return);
    }};
    EXPECT_EQ(ShowPanelDialog(Named<TDialogPage>(pss, "Panel_PSS")), 1);
    EXPECT_EQ(accepted, 1);
    EXPECT_EQ(field->text(), QStringLiteral("abc"));
}

TEST_F(MainWindowTest, StartupPasswordLoop) {
    struct Case {
        const char* name;
        bool stored;
        QStringList entries; // "" cancels
        bool opens;
        int asked;
    };
    // Each case runs the first tick with the startup flag set: with nothing stored no question is
    // asked, otherwise the password is asked until it matches, up to three tries, or until the
    // question is closed.
    const Case cases[] = {
        {"none stored", false, {}, true, 0},
        {"right at second try", true, {"wrong", "pass1234"}, true, 2},
        {"three failures", true, {"a", "b", "c"}, false, 3},
        {"cancel", true, {""}, false, 1},
    };
    for (const auto& c : cases) {
        // A store per case, so a password stored for one case is not seen by the next.
        TestStore caseStore;
        if (c.stored)
            SetUpss(QStringLiteral("pass1234"));
        auto windows = Create();
        TPSSForm* pss = windows->PSSForm;
        ModalAnswers answers{};
        for (const QString& entry : c.entries)
            answers.Add([pss, entry](QWidget*) {
                if (entry.isEmpty()) {
                    Named<TMyBitBtn>(pss, "MBB_PSS_close")->click();
                } else {
                    Named<QLineEdit>(pss, "Edit_pss")->setText(entry);
                    Named<TMyBitBtn>(pss, "MBB_PSS_OK")->click();
                }
            });
        windows->Form1->SetStartupPending(true);
        // The run ends through the event loop's exit code 0; a window that opens leaves the
        // loop to the test's own later exit code.
        constexpr int Opened = 7;
        // The timers are parented to this object, so neither fires after the case ends.
        QObject caseScope; // no exit of this case outlives it
        QTimer::singleShot(0, &caseScope, [&] {
            windows->Form1->TimerIdleTimer();
            // Queued after the tick: it ends the loop with Opened only if the tick has not ended
            // the run first.
            QTimer::singleShot(0, &caseScope, [] { QCoreApplication::exit(Opened); });
        });
        const bool ended = QCoreApplication::exec() != Opened;
        EXPECT_EQ(!ended, c.opens) << c.name;
        EXPECT_EQ(answers.Given(), c.asked) << c.name;
        // The password in memory is checked only where one was stored and the window opened.
        if (c.opens && c.stored) {
            EXPECT_EQ(windows->keys.Upss, QStringLiteral("pass1234")) << c.name;
        }
    }
}

} // namespace

TEST_F(MainWindowTest, NavigationAndMenuPicturesAreDrawnForEachPixelRatio) {
    auto windows = Create();
    const TForm1* form = windows->Form1;
    for (const qreal ratio : {1.0, 1.5, 2.0}) {
        const QImage tile = Named<TMyPanel>(form, "MyPanel2")
                                ->Images()
                                ->Image(Named<TMyPanel>(form, "MyPanel2")->ImageIndex(), ratio);
        const QImage entry = Named<TMyPanel>(form, "MP_Load")
                                 ->Images()
                                 ->Image(Named<TMyPanel>(form, "MP_Load")->ImageIndex(), ratio);
        // Sizes are the logical sizes scaled and rounded up: at 1.5 the tile is 38 by 38 (37.5
        // rounded up) and the entry 48 by 68.
        EXPECT_EQ(tile.size(), QSize(qCeil(25 * ratio), qCeil(25 * ratio))) << ratio;
        EXPECT_EQ(entry.size(), QSize(qCeil(32 * ratio), qCeil(45 * ratio))) << ratio;
        EXPECT_EQ(tile.devicePixelRatio(), ratio);
        EXPECT_EQ(entry.devicePixelRatio(), ratio);
    }
}
