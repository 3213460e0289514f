/*
 * Drives RunProgram through RunSeams hooks: beforeWindow is called with each window name before
 * that window is created, and launch stands in for starting a new process. The first test checks
 * that a throw during window creation stores the error text under the language setting, sets the
 * restart count to 1 and launches once. The second checks that a damaged stored language file
 * gives a Polish message and Polish texts. The splash test checks that only the first showing
 * closes by its timer.
 */
#include "app/dialogs/splash_window.h"
#include "app/run/program_run.h"
#include "controls/message_box.h"
#include "files/settings_keys.h"
#include "lang/text_table.h"
#include "support/language_file_damage.h"
#include "support/window_test_support.h"

#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

TEST(ProgramRun, FailedWindowCreationStoresErrorAndRestartsOnce) {
    QApplication& app = GuiApp();
    TestStore store;
    RegWriteStr(InstallKey(), QLatin1String(SettingsKeys::LangResFile), QStringLiteral("PL"));
    QStringList created;
    int launches = 0;
    RunSeams seams;
    seams.beforeWindow = [&](const QString& window) {
        created.append(window);
        // Throwing at the third window stops creation there, so the expected list ends with it.
        if (window == QLatin1String("TFormKONF"))
            throw std::runtime_error("Resource TFORMKONF not found");
    };
    seams.launch = [&](const QString&, const QStringList&) {
        ++launches;
        return true;
    };
    RunProgram(app, seams);
    EXPECT_EQ(created, (QStringList{"TForm1", "TFormLogi", "TFormKONF"}));
    EXPECT_EQ(RegReadStr(InstallKey(), QLatin1String(SettingsKeys::LangResFile)),
              QStringLiteral("Resource TFORMKONF not found"));
    EXPECT_EQ(RegReadStr(InstallKey(), QLatin1String(SettingsKeys::ResCnt)), QStringLiteral("1"));
    EXPECT_EQ(launches, 1);
    // Resets the restart flag so it does not carry into later tests.
    RestartControl::SetRestartFlag(false);
}

// A stored language whose file was damaged (two bytes of a message length overwritten) once
// crashed every start; now the window comes up in Polish and says why.
TEST(ProgramRun, DamagedLanguageFileStartsInPolishWithAMessage) {
    QApplication& app = GuiApp();
    TestStore store;
    const QString english = store.dir.filePath(QStringLiteral("DEzozi.EN"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(LANGUAGE_FILES_DIR "/DEzozi.EN"), english));
    ASSERT_TRUE(SpoilFirstMessageLength(english));
    RegWriteStr(InstallKey(), QLatin1String(SettingsKeys::LangResFile), english);
    QString said;
    ModalAnswers answers{[&](QWidget* modal) {
        if (auto* box = qobject_cast<TFormMySuperMessageBox*>(modal))
            said = box->MessageLabel()->text();
        PressMessageButton(2)(modal);
        // Exit is queued from the modal callback so the event loop RunProgram enters returns 0
        // once the message is answered.
        QTimer::singleShot(0, &app, [] { QCoreApplication::exit(0); });
    }};
    RunSeams seams;
    seams.launch = [](const QString&, const QStringList&) { return false; };
    EXPECT_EQ(RunProgram(app, seams), 0);
    EXPECT_TRUE(said.startsWith(QStringLiteral("Plik językowy DEzozi.EN jest uszkodzony.")))
        << said.toStdString();
    // Reading a text back in Polish shows the fallback language stayed loaded.
    EXPECT_EQ(ResourceText(64817), QStringLiteral("Język programu"));
}

TEST(Splash, ClosesItselfOnceAndClicksOnlyWhenIdle) {
    GuiApp();
    TFormSplash splash;
    splash.show();
    EXPECT_TRUE(splash.TimerRunning());
    EXPECT_TRUE(splash.WasShown());
    auto* version = splash.findChild<QLabel*>(QStringLiteral("Label_ver"));
    QTest::mouseClick(version, Qt::LeftButton);
    EXPECT_TRUE(splash.isVisible()) << "clicks wait for the timer";
    // The first showing runs a timer that hides the splash within five seconds.
    ASSERT_TRUE(WaitFor([&] { return !splash.isVisible(); }, std::chrono::seconds(5)));

    splash.show();
    EXPECT_FALSE(splash.TimerRunning()) << "later showings stay";
    auto* mark = splash.findChild<QLabel*>(QStringLiteral("Label_mark"));
    // The click is queued so it fires only after exec has started its own event loop.
    QTimer::singleShot(0, [mark] { QTest::mouseClick(mark, Qt::LeftButton); });
    EXPECT_EQ(splash.exec(), TFormSplash::MarkClicked);
}

} // namespace
