// The language change restarts the whole program: run as the program is, with the service
// switch and a port on its command line. The new run goes on with the project saved at the
// question and the port chosen meanwhile.
#include "app/dialogs/language_combo.h"
#include "app/dialogs/language_dialog.h"
#include "app/run/program_run.h"
#include "files/project_file.h"
#include "files/settings_keys.h"
#include "lang/text_table.h"
#include "link/comm64.h"
#include "support/named_child.h"
#include "support/window_test_support.h"

#include <gtest/gtest.h>

namespace {

QApplication& ServiceApp() {
    static int argc = 4;
    static char program[] = "DEzozi", service[] = "/serw", port[] = "--port", name[] = "pts/77";
    static char* argv[] = {program, service, port, name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

TForm1* MainWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* form = qobject_cast<TForm1*>(widget))
            return form;
    return nullptr;
}

TEST(LanguageRestart, AsksAboutUnsavedWorkThenRestartsWhereTheRunStood) {
    QApplication& app = ServiceApp();
    TestStore store;
    const QString saved = store.dir.filePath(QStringLiteral("praca.zv"));
    const QString english = QStringLiteral(LANGUAGE_FILES_DIR "/DEzozi.EN");
    int launches = 0;
    QStringList arguments;
    RunSeams seams;
    seams.launch = [&](const QString&, const QStringList& args) {
        ++launches;
        arguments = args;
        return true;
    };

    TFormLANG* lang = nullptr;
    const ModalAnswers::Answer chooseEnglish = [&lang, &english](QWidget*) {
        auto* choice = Named<TLanguageComboBox>(lang, "CmB_LNG");
        choice->setCurrentIndex(choice->findText(english));
        Named<TMyBitBtn>(lang, "MBB_SaveLang")->click();
    };
    ModalAnswers answers{chooseEnglish, PressMessageButton(1), PressMessageButton(2),
                         chooseEnglish, PressMessageButton(1), PressMessageButton(0)};
    QString storedAfterCancel;
    int launchesAfterCancel = -1;
    const auto useTheWindow = [&] {
        TForm1* form = MainWindow();
        ASSERT_NE(form, nullptr);
        Named<QTimer>(form, "TimerIdle")->stop();
        form->SetFileQuestions(
            {[&saved](QWidget*, const QString&, const QString&, const QString&) { return saved; },
             {}});
        lang = form->findChild<TFormLANG*>();
        lang->ProgramFile = QStringLiteral(LANGUAGE_FILES_DIR "/DEzozi");
        form->CurrentProject().PltList.GenerateNewPlt(7001, QStringLiteral("Dodany"));
        form->CurrentProject().Changed(ProjectChange::Edited, ProjectPart::Whole);

        form->MP_LANGClick(); // "Zrezygnuj" at the unsaved-work question
        storedAfterCancel = RegReadStr(InstallKey(), QLatin1String(SettingsKeys::LangResFile));
        launchesAfterCancel = launches;
        form->Port()->setDeviceName(QStringLiteral("pts/78")); // another port chosen
        form->MP_LANGClick();                                  // "Zapisz na dysk", then the restart
    };
    // The last window is about to be made: the message loop runs next.
    seams.beforeWindow = [&useTheWindow](const QString& window) {
        if (window == QLatin1String("TFormSplash"))
            QTimer::singleShot(0, useTheWindow);
    };
    EXPECT_EQ(RunProgram(app, seams), 0);

    EXPECT_EQ(answers.Given(), 6);
    // Both questions in the language in force, not the one chosen.
    EXPECT_EQ(answers.titles.mid(0, 2), (QStringList{ResourceText(64846), ResourceText(64846)}));
    EXPECT_TRUE(storedAfterCancel.isEmpty()) << "Zrezygnuj keeps the language";
    EXPECT_EQ(launchesAfterCancel, 0);
    EXPECT_EQ(RegReadStr(InstallKey(), QLatin1String(SettingsKeys::LangResFile)), english);
    EXPECT_EQ(launches, 1);
    EXPECT_EQ(arguments, (QStringList{"/serw", "--port", "pts/78", "--project", saved}));
    TCfgClass cfg;
    TStatClass status;
    PltList remotes;
    ASSERT_TRUE(LoadProject(saved, QString(), cfg, status, remotes)) << "saved before the restart";
    ASSERT_EQ(remotes.size(), 1);
    EXPECT_EQ(remotes[0].sn(), 7001u);
    RestartControl::SetRestartFlag(false);
}

} // namespace
