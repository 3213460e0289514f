// Where the window's file dialogs start, what they propose, and the recent projects.
#include "app/remote_list/remote_list_page.h"
#include "controls/my_panel.h"
#include "files/backup_store.h"
#include "lang/text_table.h"
#include "support/record_builders.h"
#include "support/test_files.h"
#include "support/window_test_support.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {

// The user's home for one test, with a documents folder in it.
struct TestHome {
    // Points HOME at a temporary folder, so the documents location resolves inside it, and creates
    // that folder. The dir member is declared first, so it exists when the body reads its path.
    TestHome()
        : old(qgetenv("HOME")) {
        qputenv("HOME", dir.path().toLocal8Bit());
        documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        QDir().mkpath(documents);
    }
    // Puts back the HOME that was set before the test.
    ~TestHome() { qputenv("HOME", old); }
    QTemporaryDir dir;
    QByteArray old;
    QString documents;
};

// What one dialog was asked to start with.
struct Asked {
    QString folder;
    // Stays empty for dialogs that only ask for a file to open.
    QString proposal;
};

class FileDialogs : public ::testing::Test {
protected:
    void SetUp() override {
        // If the documents folder did not follow HOME, every expected start folder would be wrong,
        // so the fixture stops before any window is made.
        ASSERT_TRUE(home.documents.startsWith(home.dir.path()))
            << "the documents folder is set elsewhere: " << home.documents.toStdString();
        MakeWindows();
    }

    // The program's windows; every file dialog records its start and answers `answer`.
    void MakeWindows() {
        // The old windows are destroyed before new ones are made, so a test can see what the
        // program keeps in its settings between runs.
        windows.reset();
        windows = WindowsAnsweringFiles(answer);
        form = windows->Form1;
        // Both file questions record the folder they start in, and the proposed name if any, then
        // answer with whatever `answer` holds at the time.
        form->SetFileQuestions(
            {[this](QWidget*, const QString& folder, const QString& proposal, const QString&) {
                 asked.append({folder, proposal});
                 return answer;
             },
             [this](QWidget*, const QString& folder, const QString&) {
                 asked.append({folder, QString()});
                 return answer;
             }});
    }

    // A folder of the test's own, made.
    QString Folder(const QString& name) const {
        const QString folder = store.dir.filePath(name);
        QDir().mkpath(folder);
        return folder;
    }

    void Open() {
        form->MBB_menuClick();
        form->MP_LoadClick();
    }

    // The recent projects' entries of the menu's popup list.
    QList<QAction*> RecentEntries() {
        // Opens the recent popup, hides it and reads its actions; if no popup is found the list is
        // empty.
        form->MP_RecentClick();
        auto* popup = form->findChild<QMenu*>(QStringLiteral("PM_recent"));
        if (!popup)
            return {};
        popup->hide();
        return popup->actions();
    }

    QStringList RecentNames() {
        QStringList names;
        for (const QAction* entry : RecentEntries())
            names.append(entry->text().section(QLatin1Char('\t'), 0, 0));
        return names;
    }

    QAction* RecentEntry(const QString& name) {
        for (QAction* entry : RecentEntries())
            if (entry->text().startsWith(name + QLatin1Char('\t')))
                return entry;
        return nullptr;
    }

    // Members are destroyed in reverse order, so the windows go before the home and store they
    // depend on.
    TestStore store;
    TestHome home;
    QString answer;
    QList<Asked> asked;
    std::unique_ptr<AppWindows> windows;
    TForm1* form = nullptr;
};

// Each kind of file keeps its own folder: the first dialog of a kind starts in the
// documents folder, the next where the last file of that kind was chosen, also in a later run.
TEST_F(FileDialogs, EachKindStartsInDocumentsThenWhereItsLastFileWasChosen) {
    // A project name is set so exports and saves have a name to propose.
    form->CurrentProject().ZVcfg.setNazwa(QStringLiteral("Brama wjazdowa"));
    const QString projects = Folder("projekty");
    const QString csv = Folder("csv");
    const QString pdf = Folder("pdf");
    const QString keyfobs = Folder("piloty");
    ASSERT_TRUE(WriteFile(csv + "/lista.csv", "position,serial,name,key1,key2,key3,key4,key5,"
                                              "key6,key7,key8\n"));
    ASSERT_TRUE(WriteFile(keyfobs + "/lista.kq2", QByteArray()));
    // Three answers are queued for the reports of the three imports; Given later confirms all were
    // used.
    ModalAnswers counts{PressMessageButton(2), PressMessageButton(2), PressMessageButton(2)};
    // Each row gives a click, the file the dialog answers, and the folder and proposed name it
    // must have been asked with. For example, CSV import answers in csv, so the following CSV
    // export starts there, while PDF still starts in documents.
    const struct {
        const char* what;
        std::function<void()> click;
        QString answer;
        QString folder;
        QString proposal;
    } steps[] = {
        {"CSV import", [this] { form->MP_CsvInClick(); }, csv + "/lista.csv", home.documents, ""},
        {"CSV export", [this] { form->MP_CsvOutClick(); }, csv + "/Brama wjazdowa.csv", csv,
         "Brama wjazdowa.csv"},
        {"PDF", [this] { form->MP_PdfClick(); }, pdf + "/Brama wjazdowa.pdf", home.documents,
         "Brama wjazdowa.pdf"},
        {"save", [this] { form->MP_SaveClick(); }, projects + "/Brama wjazdowa.zv", home.documents,
         "Brama wjazdowa.zv"},
        {"open", [this] { Open(); }, projects + "/Brama wjazdowa.zv", projects, ""},
        {"keyfob import", [this] { form->RemotePage()->MBB_importClick(); }, keyfobs + "/lista.kq2",
         home.documents, ""},
        {"keyfob import again", [this] { form->RemotePage()->MBB_importClick(); },
         keyfobs + "/lista.kq2", keyfobs, ""},
        {"PDF again", [this] { form->MP_PdfClick(); }, pdf + "/Brama wjazdowa.pdf", pdf,
         "Brama wjazdowa.pdf"},
    };
    // The record is cleared for every step, so each click must open exactly one dialog.
    for (const auto& step : steps) {
        asked.clear();
        answer = step.answer;
        step.click();
        ASSERT_EQ(asked.size(), 1) << step.what;
        EXPECT_EQ(asked[0].folder, QDir::toNativeSeparators(step.folder)) << step.what;
        EXPECT_EQ(asked[0].proposal, step.proposal) << step.what;
    }
    EXPECT_EQ(counts.Given(), 3) << "the imports said what they read";
    EXPECT_TRUE(QFile::exists(projects + "/Brama wjazdowa.zv"));

    // New windows read the stored folders, so opening starts where the project was last saved even
    // without a dialog in this run.
    MakeWindows();
    asked.clear();
    answer.clear();
    Open();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0].folder, QDir::toNativeSeparators(projects)) << "kept in the settings";
}

// The data folder and its backups are the program's; a folder since removed cannot be
// shown; without a documents folder the home folder takes its place.
TEST_F(FileDialogs, NeverStartsInTheDataFolderNorInAFolderThatIsGone) {
    const QString gone = Folder("usuniety");
    // Each case first chooses a PDF in a folder, then `after` alters the disk, and a second dialog
    // must start in `start`. The cases run in order, and the last removes the documents folder.
    const struct {
        const char* what;
        QString chosen;
        std::function<void()> after;
        QString start;
    } cases[] = {
        {"data folder", GetDataFilePath() + "lista.pdf", [] {}, home.documents},
        {"backups", Backups::FolderIn(GetDataFilePath()) + "/lista.pdf", [] {}, home.documents},
        {"gone", gone + "/lista.pdf", [&gone] { QDir(gone).removeRecursively(); }, home.documents},
        {"no documents", home.documents + "/lista.pdf",
         [this] { QDir(home.documents).removeRecursively(); }, home.dir.path()},
    };
    for (const auto& c : cases) {
        // The chosen file's folder is created first, so the first choice points at a place that
        // exists.
        QDir().mkpath(QFileInfo(c.chosen).path());
        answer = c.chosen;
        form->MP_PdfClick();
        c.after();
        asked.clear();
        answer.clear();
        form->MP_PdfClick();
        ASSERT_EQ(asked.size(), 1) << c.what;
        EXPECT_EQ(asked[0].folder, QDir::toNativeSeparators(c.start)) << c.what;
    }
}

// An export proposes the project's name with its own extension, never "name.zv.csv".
TEST_F(FileDialogs, ExportsProposeTheProjectNameWithOneExtension) {
    TStatClass status;
    status.SetData(StatusBytes(2, "1-AIPOK"), true);
    const struct {
        const char* what;
        QString name;
        bool withStatus;
        QString fileName;
        QString csv;
        QString pdf;
    } cases[] = {
        {"named", "Brama wjazdowa", false, "", "Brama wjazdowa.csv", "Brama wjazdowa.pdf"},
        {"dotted name", "Osiedle v1.2", false, "", "Osiedle v1.2.csv", "Osiedle v1.2.pdf"},
        {"identification only", "", true, "", "ZV-2_0.0.0.KOPIA-1.csv", "ZV-2_0.0.0.KOPIA-1.pdf"},
        {"opened file", "Inna nazwa", false, "/projekty/Osiedle.v2.zv", "Osiedle.v2.csv",
         "Osiedle.v2.pdf"},
        {"nothing to go by", "", false, "", "piloty.csv", "lista.pdf"},
    };
    for (const auto& c : cases) {
        form->CurrentProject().ZVcfg.setNazwa(c.name);
        form->CurrentProject().ZvStatus = c.withStatus ? status : TStatClass();
        form->CurrentProject().ZVfilename = c.fileName;
        asked.clear();
        form->MP_CsvOutClick();
        form->MP_PdfClick();
        // The CSV export is recorded first, then the PDF.
        ASSERT_EQ(asked.size(), 2) << c.what;
        EXPECT_EQ(asked[0].proposal, c.csv) << c.what;
        EXPECT_EQ(asked[1].proposal, c.pdf) << c.what;
    }
}

TEST_F(FileDialogs, RecentProjectsKeepTheLastFiveAndOpenAfterTheUnsavedWorkQuestion) {
    const QList<QAction*> none = RecentEntries();
    // With no recent projects the popup holds one disabled entry showing a resource text.
    ASSERT_EQ(none.size(), 1);
    EXPECT_EQ(none[0]->text(), ResourceText(65028));
    EXPECT_FALSE(none[0]->isEnabled());

    const QString folder = Folder("projekty");
    // Six saves under distinct names push P1 out, leaving the five most recent.
    for (int i = 1; i <= 6; ++i) {
        form->CurrentProject().ZVcfg.setNazwa(QStringLiteral("P%1").arg(i));
        answer = folder + QStringLiteral("/P%1.zv").arg(i);
        form->MP_SaveAsClick(); // a file of its own each time: "Zapisz" would keep to P1.zv
    }
    // Opening through the dialog counts as well and brings the file to the top.
    answer = folder + "/P4.zv";
    Open();
    // P4 was saved early, but opening it moves it to the top; the others stay newest first.
    const QStringList five{"P4.zv", "P6.zv", "P5.zv", "P3.zv", "P2.zv"};
    EXPECT_EQ(RecentNames(), five);
    ASSERT_NE(RecentEntry("P6.zv"), nullptr);
    EXPECT_TRUE(RecentEntry("P6.zv")->text().endsWith('\t' + QDir::toNativeSeparators(folder)))
        << "the folder beside the name";
    MakeWindows();
    EXPECT_EQ(RecentNames(), five) << "kept in the settings";

    form->CurrentProject().ZVcfg.setNazwa(QStringLiteral("niezapisany"));
    // Marking the whole project edited makes opening another file ask about the unsaved work
    // first.
    form->CurrentProject().Changed(ProjectChange::Edited, ProjectPart::Whole);
    ModalAnswers answers{PressMessageButton(2)};
    // The queued answer presses button 2; the question must carry the unsaved-work title, and the
    // list order must not change.
    RecentEntry("P3.zv")->trigger();
    EXPECT_EQ(answers.titles, QStringList{ResourceText(64877)});
    EXPECT_EQ(form->CurrentProject().ZVcfg.nazwa().trimmed(), "niezapisany")
        << "Zrezygnuj keeps the project";
    EXPECT_EQ(RecentNames(), five);

    answers.Add(PressMessageButton(1)); // open without saving
    RecentEntry("P3.zv")->trigger();
    // After button 1 the chosen file is loaded, counts as saved and moves to the top of the list.
    EXPECT_EQ(form->CurrentProject().ZVcfg.nazwa().trimmed(), "P3");
    EXPECT_EQ(form->CurrentProject().ZVfilename, folder + "/P3.zv");
    EXPECT_FALSE(form->CurrentProject().needsave());
    EXPECT_EQ(RecentNames(), (QStringList{"P3.zv", "P4.zv", "P6.zv", "P5.zv", "P2.zv"}));

    // A file gone is said, with its path, and dropped; the project stays, nothing is asked.
    ASSERT_TRUE(QFile::remove(folder + "/P5.zv"));
    // The project is edited again, yet a missing file is reported without the unsaved-work
    // question, so the one queued answer dismisses the report and three answers are given in all.
    form->CurrentProject().Changed(ProjectChange::Edited, ProjectPart::Whole);
    answers.Add(PressMessageButton(2));
    RecentEntry("P5.zv")->trigger();
    EXPECT_EQ(answers.Given(), 3);
    EXPECT_EQ(answers.titles.last(), "\"P5.zv\"");
    // The report's title is the quoted file name, and its text is the resource format with the
    // native path substituted.
    EXPECT_EQ(answers.texts.last(),
              QString::asprintf(qUtf8Printable(ResourceText(65027)),
                                qUtf8Printable(QDir::toNativeSeparators(folder + "/P5.zv"))));
    EXPECT_EQ(form->CurrentProject().ZVcfg.nazwa().trimmed(), "P3");
    // P5 is dropped and the remaining entries keep their order.
    EXPECT_EQ(RecentNames(), (QStringList{"P3.zv", "P4.zv", "P6.zv", "P2.zv"}));
}

} // namespace
