// The window's file entries: CSV export and import, the printed list as PDF, the backups.
#include "app/dialogs/backup_list_dialog.h"
#include "controls/message_box.h"
#include "files/backup_store.h"
#include "files/project_file.h"
#include "files/settings_store.h"
#include "lang/text_ids.h"
#include "lang/text_table.h"
#include "support/named_child.h"
#include "support/record_builders.h"
#include "support/test_files.h"
#include "support/window_test_support.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLockFile>
#include <QProcess>
#include <QTranslator>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

class WindowFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // The windows answer file questions with what `file` holds when the question comes, so
        // each test sets it just before the command it runs.
        windows = WindowsAnsweringFiles(file);
        form = windows->Form1;
    }

    // Declared before the windows, so it outlives them.
    TestStore store;
    std::unique_ptr<AppWindows> windows;
    TForm1* form = nullptr;
    QString file;
};

// A ZV-2 status with the identification letter id.
TStatClass StatusOf(char id) {
    // The second argument to SetData is true here and in every status these tests build.
    TStatClass status;
    status.SetData(StatusBytes(2, QByteArray(1, id)), true);
    return status;
}

// Presses "Otwórz" in the backups list on its first entry.
ModalAnswers::Answer OpenFirstBackup() {
    // Does nothing for any other modal window.
    return [](QWidget* modal) {
        if (auto* page = qobject_cast<TFormBackups*>(modal)) {
            auto* rows = Named<QTreeWidget>(page, "TV_backups");
            rows->setCurrentItem(rows->topLevelItem(0));
            Named<TMyBitBtn>(page, "MBB_open")->click();
        }
    };
}

// The text of a message box the answer closes.
ModalAnswers::Answer ReadMessage(QString& text) {
    // The text is collected by reference, so the string must outlive the answer; every label of
    // the box is added, one per line, before button 2 closes it.
    return [&text](QWidget* modal) {
        if (auto* box = qobject_cast<TFormMySuperMessageBox*>(modal)) {
            for (QLabel* label : box->findChildren<QLabel*>())
                text += label->text() + "\n";
            box->Button(2)->click();
        }
    };
}

} // namespace

TEST_F(WindowFiles, CsvExportThenImportUsesZvctlsFormatAndShowsTheCounts) {
    // A name with a comma checks that the export quotes it, and a name starting with a non-ASCII
    // letter checks the UTF-8 encoding.
    form->CurrentProject().PltList.GenerateNewPlt(5001, "Jan, drugi");
    form->CurrentProject().PltList.GenerateNewPlt(5002, QString::fromUtf8("Łucja"));
    form->CurrentProject().PltList[1].SetKeyStr(2, "1,2");
    file = store.dir.filePath("lista.csv");
    form->MP_CsvOutClick();
    QFile csv(file);
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QByteArray written = csv.readAll();
    csv.close();
    // The byte-order mark makes a spreadsheet on a Polish PC read the file as UTF-8.
    EXPECT_TRUE(written.startsWith("\xEF\xBB\xBF"
                                   "position,serial,name,key1,key2,key3,key4,key5,key6,key7,key8"));
    // The UTF-8 bytes of the letter Ł.
    EXPECT_TRUE(written.contains("\xC5\x81ucja"));
    EXPECT_TRUE(written.contains("\"Jan, drugi\""));

    // The list is cut back to 5001 alone and marked saved, so the import finds one remote already
    // there and the needsave check below shows what the import changed.
    form->CurrentProject().PltList.clear();
    form->CurrentProject().PltList.GenerateNewPlt(5001, "Jan");
    form->CurrentProject().Changed(ProjectChange::Saved, ProjectPart::Whole);
    QString said;
    ModalAnswers answers{ReadMessage(said)};
    form->MP_CsvInClick();
    EXPECT_EQ(answers.titles, QStringList{ResourceText(64771)});
    // Two rows are read; 5001 is already on the list, so only 5002 is new.
    EXPECT_TRUE(said.contains("Odczytano z pliku 2 piloty.\nDodano 1 nowy pilot."))
        << said.toStdString();
    ASSERT_EQ(form->CurrentProject().PltList.size(), 2);
    EXPECT_EQ(form->CurrentProject().PltList[1].sn(), 5002u);
    EXPECT_EQ(form->CurrentProject().PltList[1].GetKeyStr(2), "1,2");
    EXPECT_TRUE(form->CurrentProject().needsave());

    // A row that is not understood leaves the list as it was and names its line.
    ASSERT_TRUE(csv.open(QIODevice::WriteOnly | QIODevice::Truncate));
    csv.write(written + "7,abc,x,,,,,,,,\n");
    csv.close();
    QString refused;
    ModalAnswers again{ReadMessage(refused)};
    form->MP_CsvInClick();
    EXPECT_TRUE(refused.contains(" 4,")) << refused.toStdString();
    // The refused file adds neither its bad row nor the good ones before it.
    EXPECT_EQ(form->CurrentProject().PltList.size(), 2);
}

namespace {

// A language whose only text is the refusal of a character, to show the window speaks the
// language in force.
class CharacterTextInEnglish : public QTranslator {
public:
    QString translate(const char* context, const char*, const char* disambiguation,
                      int) const override {
        // Answers only that one text; the empty string for every other lookup makes Qt fall back
        // to the source text, so everything else stays Polish.
        return QByteArray(context) == "Teksty" && QByteArray(disambiguation) == "64956"
                   ? QStringLiteral("Line %d: the controller cannot store this character: %s.")
                   : QString();
    }
    bool isEmpty() const override { return false; }
};

} // namespace

// A refused file says what was wrong and on which line, and adds nothing, not even the
// rows before the one refused.
TEST_F(WindowFiles, RefusedCsvSaysWhatAndWhereAndAddsNothing) {
    // One remote already there, so the size check shows that nothing was added.
    form->CurrentProject().PltList.GenerateNewPlt(5001, "Jan");
    const QByteArray header = "position,serial,name,key1,key2,key3,key4,key5,key6,key7,key8\r\n";
    const QByteArray fresh = "1,6001,Ola,,,,,,,,\r\n2,6002,Ewa,,,,,,,,\r\n";
    CharacterTextInEnglish english;
    const struct {
        QByteArray bytes;
        QString said;
        bool translated;
    } cases[] = {
        {header + fresh + "3,6003,\xD0\x96uk,,,,,,,,\r\n",
         QString::fromUtf8(
             "Wiersz 4: nazwa zawiera znak, którego sterownik nie zapisze: Ж (U+0416)."),
         false},
        {header + fresh + "3,6003,\xD0\x96uk,,,,,,,,\r\n",
         QString::fromUtf8("Line 4: the controller cannot store this character: Ж (U+0416)."),
         true},
        {header + fresh + "3,abc,x,,,,,,,,\r\n",
         QString::fromUtf8(
             "Wiersz 4, kolumna serial: niedozwolona wartość „abc” (dozwolone: 0–268435455)."),
         false},
        {header + fresh + "3,6003,x\x98,,,,,,,,\r\n",
         QString::fromUtf8("Plik nie jest zapisany ani w kodowaniu UTF-8, ani w windows-1250."),
         false},
    };
    file = store.dir.filePath("zla.csv");
    for (const auto& c : cases) {
        ASSERT_TRUE(WriteFile(file, c.bytes));
        // The translator is installed only for its own case and removed straight after the
        // command, so the following cases read Polish again.
        if (c.translated)
            QCoreApplication::installTranslator(&english);
        QString said;
        ModalAnswers answers{ReadMessage(said)};
        form->MP_CsvInClick();
        QCoreApplication::removeTranslator(&english);
        // The message box is titled with the quoted file name.
        EXPECT_EQ(answers.titles, QStringList{"\"zla.csv\""});
        EXPECT_TRUE(said.contains(c.said)) << said.toStdString();
        EXPECT_FALSE(said.contains(ResourceText(64855))) << "the file did open";
        EXPECT_EQ(form->CurrentProject().PltList.size(), 1);
        // Nothing was added, so the project is not marked as needing a save.
        EXPECT_FALSE(form->CurrentProject().needsave());
    }
}

// Names longer than a record holds are cut only when the user agrees to it.
TEST_F(WindowFiles, LongCsvNamesAreCutOnlyWhenTheUserAgrees) {
    file = store.dir.filePath("dlugie.csv");
    ASSERT_TRUE(WriteFile(file, "position,serial,name,key1,key2,key3,key4,key5,key6,key7,key8\n"
                                "1,6001,Brama wjazdowa od ulicy,,,,,,,,\n"
                                "2,6002,Ola,,,,,,,,\n"
                                "3,6003,Furtka od strony ogrodu,,,,,,,,\n"));
    QString asked;
    ModalAnswers cancel{[&asked](QWidget* modal) {
        if (auto* box = qobject_cast<TFormMySuperMessageBox*>(modal)) {
            asked = box->MessageLabel()->text();
            // Button 2 refuses the cut.
            box->Button(2)->click();
        }
    }};
    form->MP_CsvInClick();
    EXPECT_EQ(asked, QString::fromUtf8("Nazwy w wierszach 2, 4 są dłuższe niż 16 znaków. Dodać "
                                       "piloty z nazwami skróconymi do 16 znaków?"));
    EXPECT_TRUE(form->CurrentProject().PltList.isEmpty());

    // Button 1 agrees to the cut, and button 2 then closes the counts message that follows.
    ModalAnswers add{PressMessageButton(1), PressMessageButton(2)};
    form->MP_CsvInClick();
    EXPECT_EQ(add.Given(), 2) << "the counts follow the question";
    ASSERT_EQ(form->CurrentProject().PltList.size(), 3);
    EXPECT_EQ(form->CurrentProject().PltList[0].nazwa(), "Brama wjazdowa o");
    EXPECT_EQ(form->CurrentProject().PltList[2].nazwa(), "Furtka od strony");
    EXPECT_TRUE(form->CurrentProject().needsave());
}

// One long name is asked about in a sentence of its own, with no banner left over from an
// import refused before it.
TEST_F(WindowFiles, OneLongCsvNameIsAskedAboutAloneWithNoEarlierBannerBelow) {
    const QByteArray header = "position,serial,name,key1,key2,key3,key4,key5,key6,key7,key8\n";
    file = store.dir.filePath("zla.csv");
    // The serial "abc" makes the first import refused, which leaves a banner in the strip.
    ASSERT_TRUE(WriteFile(file, header + "7,abc,x,,,,,,,,\n"));
    {
        ModalAnswers refused{PressMessageButton(2)};
        form->MP_CsvInClick();
    }
    const auto* strip = Named<QLabel>(form, "Label_status");
    ASSERT_TRUE(strip->isVisibleTo(form));
    file = store.dir.filePath("jedna.csv");
    ASSERT_TRUE(
        WriteFile(file, header + "1,6001,Brama wjazdowa od ulicy,,,,,,,,\n2,6002,Ola,,,,,,,,\n"));
    QString asked;
    bool bannerBelow = true;
    ModalAnswers cancel{[&](QWidget* modal) {
        if (auto* box = qobject_cast<TFormMySuperMessageBox*>(modal)) {
            asked = box->MessageLabel()->text();
            // Read while the question is open, to see whether the earlier banner is still showing
            // under it.
            bannerBelow = strip->isVisibleTo(form);
            box->Button(2)->click();
        }
    }};
    form->MP_CsvInClick();
    EXPECT_EQ(asked, QString::fromUtf8("Nazwa w wierszu 2 jest dłuższa niż 16 znaków. Dodać "
                                       "pilota z nazwą skróconą do 16 znaków?"));
    EXPECT_FALSE(bannerBelow);
}

// "Zapisz" saves a project that has a file of its own into it; a new project, a backup
// opened from the data folder and "Zapisz jako…" ask where, the file chosen becoming the
// project's.
TEST_F(WindowFiles, SaveGoesIntoTheProjectsFileAndSaveAsAsksWhere) {
    QStringList proposals;
    // Records each proposed name and answers with `file` as it stands at that moment.
    form->SetFileQuestions({[&](QWidget*, const QString&, const QString& proposal, const QString&) {
                                proposals.append(proposal);
                                return file;
                            },
                            {}});
    Project& project = form->CurrentProject();
    // Loads the file with the window's file key and returns the project name stored in it.
    const auto nameOnDisk = [&](const QString& path) {
        TCfgClass cfg;
        TStatClass status;
        PltList remotes;
        EXPECT_TRUE(LoadProject(path, windows->keys.Fpss, cfg, status, remotes));
        return cfg.nazwa().trimmed();
    };
    const QString first = store.dir.filePath("obiekt.zv");
    const QString second = store.dir.filePath("kopia.zv");
    const struct {
        const char* name;
        void (TForm1::*command)();
        QString answer;
        QStringList proposals; // the save questions asked so far
        QString saved;         // the project's file afterwards
    } steps[] = {
        {"Brama", &TForm1::MP_SaveClick, first, {"Brama.zv"}, first},
        {"Furtka", &TForm1::MP_SaveClick, second, {"Brama.zv"}, first},
        {"Garaż", &TForm1::MP_SaveAsClick, second, {"Brama.zv", "obiekt.zv"}, second},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        project.ZVcfg.setNazwa(QString::fromUtf8(step.name));
        project.Changed(ProjectChange::Edited, ProjectPart::Config);
        file = step.answer;
        (form->*step.command)();
        EXPECT_EQ(proposals, step.proposals);
        EXPECT_EQ(project.ZVfilename, step.saved);
        EXPECT_EQ(nameOnDisk(step.saved), QString::fromUtf8(step.name));
        EXPECT_FALSE(project.needsave());
    }

    // A backup stays as it was taken: saving it asks where.
    const QString backup =
        Backups::Save(Backups::FolderIn(GetDataFilePath()), windows->keys.Fpss, project.ZVcfg,
                      StatusOf('B'), project.PltList, QDateTime::currentDateTime());
    ASSERT_FALSE(backup.isEmpty());
    {
        ModalAnswers open{OpenFirstBackup()};
        form->MP_BackupsClick();
    }
    // Opening the backup makes its path the project's file.
    ASSERT_EQ(project.ZVfilename, backup);
    project.ZVcfg.setNazwa(QStringLiteral("Zmieniona kopia"));
    project.Changed(ProjectChange::Edited, ProjectPart::Config);
    // An empty answer cancels the question.
    file = QString(); // the question cancelled
    form->MP_SaveClick();
    EXPECT_EQ(proposals.size(), 3);
    EXPECT_EQ(proposals.last(), QFileInfo(backup).fileName());
    // The cancelled save left the backup holding the name it was taken with, not the edit made
    // after opening it.
    EXPECT_EQ(nameOnDisk(backup), QString::fromUtf8("Garaż"));
}

// Every file command says in the strip how it ended, a failure with what to do.
TEST_F(WindowFiles, FileCommandsSayHowTheyEndedInTheStrip) {
    form->CurrentProject().PltList.GenerateNewPlt(5001, "Jan");
    const QByteArray header = "position,serial,name,key1,key2,key3,key4,key5,key6,key7,key8\r\n";
    const QString fresh = store.dir.filePath("nowe.csv");
    const QString refused = store.dir.filePath("zle.csv");
    ASSERT_TRUE(WriteFile(fresh, header + "1,6001,Ola,,,,,,,,\r\n2,6002,Ewa,,,,,,,,\r\n"));
    ASSERT_TRUE(WriteFile(refused, header + "7,abc,x,,,,,,,,\r\n"));
    // The folder "brak" is never created, so every save into it fails.
    const QString missing = store.dir.filePath("brak/plik");
    const auto saved = [](const char* name) {
        return QString::fromUtf8("Zapisano plik „%1”.").arg(QLatin1String(name));
    };
    const QString notSaved = ResourceText(Text::FileNotSaved);
    const struct {
        const char* name;
        void (TForm1::*command)();
        QString file;
        QString said;
    } rows[] = {
        {"project saved", &TForm1::MP_SaveClick, store.dir.filePath("obiekt.zv"),
         saved("obiekt.zv")},
        {"project not saved", &TForm1::MP_SaveAsClick, missing + ".zv",
         QString(notSaved).replace("%s", "plik.zv")},
        {"CSV exported", &TForm1::MP_CsvOutClick, store.dir.filePath("lista.csv"),
         saved("lista.csv")},
        {"CSV not exported", &TForm1::MP_CsvOutClick, missing + ".csv",
         QString(notSaved).replace("%s", "plik.csv")},
        {"PDF written", &TForm1::MP_PdfClick, store.dir.filePath("lista.pdf"), saved("lista.pdf")},
        {"PDF not written", &TForm1::MP_PdfClick, missing + ".pdf",
         QString(notSaved).replace("%s", "plik.pdf")},
        {"CSV imported", &TForm1::MP_CsvInClick, fresh, QString::fromUtf8("Dodano 2 nowe piloty.")},
        {"CSV refused", &TForm1::MP_CsvInClick, refused, ResourceText(Text::ImportRefused)},
    };
    const auto* strip = Named<QLabel>(form, "Label_status");
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        file = row.file;
        // Button 2 closes the failure or import message if one shows; the answer is not needed
        // when none does.
        ModalAnswers answers{PressMessageButton(2)}; // the failure's or the import's message
        (form->*row.command)();
        EXPECT_TRUE(strip->isVisibleTo(form));
        EXPECT_EQ(strip->text(), row.said);
    }
}

TEST_F(WindowFiles, PdfFromTheWindowHoldsTheRemotes) {
    form->CurrentProject().ZVcfg.setNazwa("Brama");
    form->CurrentProject().PltList.GenerateNewPlt(7001, "Ola");
    // Serial 0 marks the remote as deleted.
    form->CurrentProject().PltList.GenerateNewPlt(0, "skasowany");
    file = store.dir.filePath("lista.pdf");
    form->MP_PdfClick();
    QProcess text;
    // Extracts the PDF's text with its layout kept and writes it to standard output.
    text.start("pdftotext", {"-layout", file, "-"});
    ASSERT_TRUE(text.waitForFinished(30000));
    const QString content = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(content.contains("7001") && content.contains("Ola") && content.contains("Brama"))
        << content.toStdString();
    EXPECT_FALSE(content.contains("skasowany")) << "deleted remotes are left out";
}

// The list reads each backup under the file key for its controller, site and remotes; one
// that does not open under the key is still listed, marked.
TEST_F(WindowFiles, BackupListShowsWhatEachHoldsAndOpensTheChosenOne) {
    windows->keys.Fpss = QStringLiteral("klucz");
    TCfgClass cfg;
    cfg.setNazwa(QString::fromUtf8("Kopia Łąki"));
    QByteArray bytes(TStatClass::RecordSize, '\0');
    bytes[1] = 2;
    bytes[2] = 1;
    bytes[5] = 0x20;
    bytes[6] = 0x17;
    const QByteArray ident = "KOPIA-1"; // sent backwards
    // The identification is written backwards, ending at byte 15, so 'K' sits in byte 15.
    for (int i = 0; i < ident.size(); ++i)
        bytes[15 - i] = ident[i];
    TStatClass status;
    status.SetData(bytes, true);
    PltList remotes;
    remotes.GenerateNewPlt(3003, "Z kopii");
    remotes.GenerateNewPlt(3004);
    const QString folder = Backups::FolderIn(GetDataFilePath());
    const QString saved = Backups::Save(folder, windows->keys.Fpss, cfg, status, remotes,
                                        QDateTime(QDate(2026, 12, 1), QTime(8, 0)));
    ASSERT_FALSE(saved.isEmpty());
    // Replacing byte 15 turns the identification into "XOPIA-1". The second backup is saved under
    // a different key and at an earlier hour, so the window's key cannot open it.
    bytes[15] = 'X';
    status.SetData(bytes, true);
    ASSERT_FALSE(Backups::Save(folder, "inny", cfg, status, remotes,
                               QDateTime(QDate(2026, 12, 1), QTime(7, 0)))
                     .isEmpty());

    QStringList rows;
    ModalAnswers answers{[&rows](QWidget* modal) {
        if (auto* page = qobject_cast<TFormBackups*>(modal)) {
            const auto* list = Named<QTreeWidget>(page, "TV_backups");
            for (int i = 0; i < list->topLevelItemCount(); ++i) {
                const QTreeWidgetItem* item = list->topLevelItem(i);
                QStringList cells;
                for (int column = 0; column < list->columnCount(); ++column)
                    cells.append(item->text(column));
                rows.append(cells.join('|'));
            }
            // Opens the list's current entry without choosing one, and the checks below expect the
            // first backup's project.
            Named<TMyBitBtn>(page, "MBB_open")->click();
        }
    }};
    form->MP_BackupsClick();
    const QStringList expected{
        QString::fromUtf8("2026-12-01 08:00:00|ZV-2 0.0.0.KOPIA-1|Kopia Łąki|2"),
        "2026-12-01 07:00:00|ZV-2-0.0.0.XOPIA-1|" + ResourceText(64922) + "|"};
    EXPECT_EQ(rows.join('\n').toStdString(), expected.join('\n').toStdString());
    EXPECT_EQ(form->CurrentProject().ZVfilename, saved);
    EXPECT_EQ(form->CurrentProject().ZVcfg.nazwa().trimmed(), QString::fromUtf8("Kopia Łąki"));
    ASSERT_EQ(form->CurrentProject().PltList.size(), 2);
    EXPECT_EQ(form->CurrentProject().PltList[0].sn(), 3003u);

    // With a controller connected, only its backups until "Wszystkie moduły" is ticked.
    TFormBackups page;
    // The controller tag comes from the last status, the "XOPIA-1" one, so only that backup is
    // listed until the box is ticked.
    page.Fill(folder, Backups::ControllerTag(status), windows->keys.Fpss);
    const auto* list = Named<QTreeWidget>(&page, "TV_backups");
    ASSERT_EQ(list->topLevelItemCount(), 1);
    EXPECT_EQ(list->topLevelItem(0)->text(0), "2026-12-01 07:00:00");
    Named<QCheckBox>(&page, "CB_all")->setChecked(true);
    EXPECT_EQ(list->topLevelItemCount(), 2);
}

TEST_F(WindowFiles, BackupListAsksBeforeReplacingUnsavedWorkAndAFailedOpenKeepsIt) {
    TCfgClass cfg;
    cfg.setNazwa("Kopia");
    PltList remotes;
    remotes.GenerateNewPlt(3003, "Z kopii");
    // Saved under a key the window no longer holds.
    ASSERT_FALSE(Backups::Save(Backups::FolderIn(GetDataFilePath()), "dawny klucz", cfg,
                               StatusOf('Q'), remotes, QDateTime(QDate(2026, 12, 1), QTime(8, 0)))
                     .isEmpty());
    form->CurrentProject().ZVcfg.setNazwa("Praca");
    form->CurrentProject().PltList.GenerateNewPlt(4004, "Nowy");
    form->CurrentProject().ZVfilename = "praca.zv";
    // Unsaved work with a file of its own, which the checks in `unchanged` expect to survive both
    // attempts.
    form->CurrentProject().Changed(ProjectChange::Edited, ProjectPart::Whole);
    const auto unchanged = [this] {
        EXPECT_EQ(form->CurrentProject().ZVcfg.nazwa().trimmed(), "Praca");
        ASSERT_EQ(form->CurrentProject().PltList.size(), 1);
        EXPECT_EQ(form->CurrentProject().PltList[0].sn(), 4004u);
        EXPECT_EQ(form->CurrentProject().ZVfilename, "praca.zv");
        EXPECT_TRUE(form->CurrentProject().needsave());
    };

    // The backup is chosen, and button 2 refuses to replace the unsaved work.
    ModalAnswers kept{OpenFirstBackup(), PressMessageButton(2)};
    form->MP_BackupsClick();
    EXPECT_EQ(kept.titles, QStringList{ResourceText(64877)}) << "the menu's question";
    unchanged();

    QString said;
    // This time button 1 agrees to the replacement, the open fails, and the error message is read.
    ModalAnswers failed{OpenFirstBackup(), PressMessageButton(1), ReadMessage(said)};
    form->MP_BackupsClick();
    EXPECT_EQ(failed.Given(), 3);
    EXPECT_TRUE(said.contains(ResourceText(64855)) && said.contains(ResourceText(64940)))
        << said.toStdString();
    unchanged();
}

// A project cut short on a disk opens with what it holds, says so, and its list is written
// to a controller only when the user confirms it.
TEST_F(WindowFiles, DamagedProjectOpensWithTheRemotesReadAndSaysHowMany) {
    TCfgClass cfg;
    cfg.setNazwa("Osiedle");
    PltList remotes;
    while (remotes.size() < 1023)
        remotes.GenerateNewPlt(9000 + uint32_t(remotes.size()));
    file = store.dir.filePath("osiedle.zv");
    ASSERT_TRUE(SaveProject(file, windows->keys.Fpss, cfg, StatusOf('R'), remotes));
    // Cutting the file to 20000 bytes keeps its start and loses most of the list.
    ASSERT_TRUE(QFile::resize(file, 20000));

    QString said;
    ModalAnswers answers{ReadMessage(said)};
    form->MBB_menuClick();
    form->MP_LoadClick();
    EXPECT_EQ(answers.titles, QStringList{"\"osiedle.zv\""});
    const int read = form->CurrentProject().PltList.size();
    // The remotes read must be a real share of the list, yet fewer than all of it.
    EXPECT_GT(read, 300);
    EXPECT_LT(read, 1023);
    EXPECT_EQ(form->CurrentProject().ZVcfg.nazwa().trimmed(), "Osiedle");
    EXPECT_TRUE(said.contains(QString::asprintf(qUtf8Printable(ResourceText(64941)), read, 1023)))
        << said.toStdString();
    EXPECT_TRUE(form->CurrentProject().PltListDamaged);

    // The first question is answered with button 2, a refusal, and the second with button 1, a
    // confirmation.
    ModalAnswers write{PressMessageButton(2), PressMessageButton(1)};
    EXPECT_FALSE(form->AskDamagedListWrite());
    EXPECT_TRUE(form->AskDamagedListWrite());
    EXPECT_EQ(write.titles, (QStringList{ResourceText(64807), ResourceText(64807)}));

    // Writing the whole file again brings back a full list for the next load.
    ASSERT_TRUE(SaveProject(file, windows->keys.Fpss, cfg, StatusOf('R'), remotes));
    form->MBB_menuClick();
    form->MP_LoadClick();
    EXPECT_EQ(form->CurrentProject().PltList.size(), 1023);
    EXPECT_FALSE(form->CurrentProject().PltListDamaged);
    EXPECT_TRUE(form->AskDamagedListWrite()) << "a whole list asks nothing";
    // The count is still two: the whole list asked nothing.
    EXPECT_EQ(write.Given(), 2);
}

namespace {

// A ZV-2 project of `count` remotes from serial 7001 on.
void SaveRemotes(const QString& path, int count) {
    TStatClass status = StatusOf('A');
    // The list takes the controller type from the status, so the remotes are made for the ZV-2
    // saved with them.
    PltList remotes([&status] { return status.Typ(); });
    for (int i = 0; i < count; ++i)
        remotes.GenerateNewPlt(uint32_t(7001 + i));
    ASSERT_TRUE(SaveProject(path, QString(), TCfgClass(), status, remotes));
}

int RemotesIn(const QString& path) {
    TCfgClass cfg;
    TStatClass status;
    PltList remotes;
    // -1 for a file that does not load, so a failed load is not mistaken for an empty list.
    return LoadProject(path, QString(), cfg, status, remotes) ? int(remotes.size()) : -1;
}

// Presses the message box's button `index` after reading its text.
ModalAnswers::Answer PressAfterReading(int index, QString& text) {
    // Like ReadMessage, but presses the button given; the string is captured by reference and must
    // outlive the answer.
    return [index, &text](QWidget* modal) {
        if (auto* box = qobject_cast<TFormMySuperMessageBox*>(modal)) {
            for (QLabel* label : box->findChildren<QLabel*>())
                text += label->text() + "\n";
            box->Button(index)->click();
        }
    };
}

} // namespace

// Someone else (zvctl, a colleague on a shared folder) rewrote the open project: saving over
// it asks first, and a writer still at work is waited for and then named.
TEST_F(WindowFiles, SavingOverAProjectChangedOnDiskAsksAndAWriterAtWorkIsNamed) {
    file = store.dir.filePath("p.zv");
    // The project opens with one remote and gains a second in the window; another writer then
    // saves three remotes over the file.
    SaveRemotes(file, 1);
    form->MBB_menuClick();
    form->MP_LoadClick();
    ASSERT_EQ(form->CurrentProject().ZVfilename, file);
    form->CurrentProject().PltList.GenerateNewPlt(6000);
    form->CurrentProject().Changed(ProjectChange::Edited, ProjectPart::List);
    SaveRemotes(file, 3);

    QString asked;
    {
        // Button 2 refuses to save over the other writer's file.
        ModalAnswers keep{PressAfterReading(2, asked)};
        form->MP_SaveClick();
        EXPECT_EQ(keep.Given(), 1);
    }
    EXPECT_TRUE(asked.contains(QString::fromUtf8("„p.zv” został zmieniony na dysku")))
        << asked.toStdString();
    EXPECT_EQ(RemotesIn(file), 3) << "saved over the other changes unasked";
    EXPECT_TRUE(form->CurrentProject().needsave());
    {
        QString again;
        // Button 1 saves over it, so the file holds the window's two remotes.
        ModalAnswers overwrite{PressAfterReading(1, again)};
        form->MP_SaveClick();
        EXPECT_EQ(overwrite.Given(), 1);
    }
    EXPECT_EQ(RemotesIn(file), 2);
    EXPECT_FALSE(form->CurrentProject().needsave());
    {
        ModalAnswers none{};
        // The file now is the window's own save, so saving again must not ask.
        form->CurrentProject().Changed(ProjectChange::Edited, ProjectPart::List);
        form->MP_SaveClick();
        EXPECT_EQ(none.Given(), 0) << "its own save counted as someone else's";
    }

    QLockFile held(file + ".lock");
    // This process holds the lock file, so the save finds a writer still at work, waits for it and
    // then names it by process.
    ASSERT_TRUE(held.tryLock(0));
    const QByteArray before = ReadFile(file);
    QString refused;
    ModalAnswers named{ReadMessage(refused)};
    form->CurrentProject().Changed(ProjectChange::Edited, ProjectPart::List);
    form->MP_SaveClick();
    EXPECT_TRUE(
        refused.contains(QStringLiteral("(process %1 on ").arg(QCoreApplication::applicationPid())))
        << refused.toStdString();
    // The refused save leaves the file byte for byte as it was, and the work stays unsaved.
    EXPECT_EQ(ReadFile(file), before);
    EXPECT_TRUE(form->CurrentProject().needsave());
}
