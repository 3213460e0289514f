// The search window over real project files: what it lists, how it reads the entry, the
// folders it keeps in the settings, stopping, and opening what it found in the main window.
#include "app/remote_list/plt_table_model.h"
#include "app/remote_list/remote_list_page.h"
#include "app/resources/app_icons.h"
#include "app/search/search_entry.h"
#include "app/search/search_window.h"
#include "controls/my_panel.h"
#include "controls/painted_controls.h"
#include "controls/panel_dialog.h"
#include "files/file_places.h"
#include "lang/text_table.h"
#include "log/diagnostic_log.h"
#include "search_sites.h"
#include "support/named_child.h"
#include "support/remote_list_grid.h"
#include "support/window_test_support.h"

#include <QLabel>
#include <QLineEdit>
#include <QSemaphore>
#include <QSettings>
#include <QStackedWidget>
#include <QTest>
#include <QTextDocument>
#include <QTreeWidget>
#include <cstdlib>
#include <gtest/gtest.h>
#include <thread>

namespace {

class SearchWindow : public ::testing::Test {
protected:
    void SetUp() override { page.Prepare(GetDataFilePath(), SearchSites::Key); }

    // Searches for what is typed and waits for the end of the search.
    void Search(const QString& typed) {
        entry->setText(typed);
        findButton->click();
        ASSERT_TRUE(WaitFor([this] { return !page.Running(); }));
    }

    QStringList Listed() const {
        QStringList folders;
        for (int i = 0; i < folderList->topLevelItemCount(); ++i)
            folders.append(folderList->topLevelItem(i)->text(0));
        return folders;
    }

    QStringList Rows() const {
        QStringList rows;
        for (int i = 0; i < hitList->topLevelItemCount(); ++i) {
            QStringList cells;
            for (int column = 0; column < hitList->columnCount(); ++column)
                cells.append(hitList->topLevelItem(i)->text(column));
            rows.append(cells.join(QLatin1Char('|')));
        }
        return rows;
    }

    // The text a tool tip shows: markup, when Qt takes it for that, drawn.
    static QString Shown(const QString& tip) {
        if (!Qt::mightBeRichText(tip))
            return tip;
        QTextDocument document;
        document.setHtml(tip);
        return document.toPlainText();
    }

    QApplication& app = GuiApp();
    TestStore store;
    SearchSites sites;
    TFormSearch page;
    QLineEdit* entry = Named<QLineEdit>(&page, "Edit_find");
    TMyBitBtn* findButton = Named<TMyBitBtn>(&page, "MBB_find");
    TMyBitBtn* stopButton = Named<TMyBitBtn>(&page, "MBB_stop");
    QLabel* state = Named<QLabel>(&page, "Label_state");
    QTreeWidget* hitList = Named<QTreeWidget>(&page, "TV_hits");
    QTreeWidget* folderList = Named<QTreeWidget>(&page, "TV_folders");
    TMyBitBtn* addFolder = Named<TMyBitBtn>(&page, "MBB_addFolder");
    TMyBitBtn* delFolder = Named<TMyBitBtn>(&page, "MBB_delFolder");
};

TEST_F(SearchWindow, SerialSearchListsProjectsAndBackupsAndSaysWhatDidNotOpen) {
    // Enter in the entry field searches.
    PreparePanelDialog(Named<TDialogPage>(&page, "Panel_Search"))->show();
    QTest::keyClicks(entry, "1001");
    QTest::keyClick(entry, Qt::Key_Return);
    ASSERT_TRUE(WaitFor([this] { return !page.Running() && !Rows().isEmpty(); }));
    // Path order: the backups folder comes before the projects beside it.
    EXPECT_EQ(
        Rows().join('\n').toStdString(),
        QString::fromUtf8("kopia zapasowa z 2026-03-04 05:06|Brama wjazdowa (ZV-4, "
                          "0.0.0.BRA0004)|1|1001|ŁUKASZ kopia|1 · 2 · 3 · 4|2026-01-02 10:20\n"
                          "garaz.zv|Garaż (ZV-2, 0.0.0.GAR1234)|1|1001|Łukasz Żółć|1 · 2|"
                          "2026-01-02 10:20")
            .toStdString());
    const QTreeWidgetItem* project = hitList->topLevelItem(1);
    EXPECT_EQ(Shown(project->toolTip(0)), QDir::toNativeSeparators(sites.garage));
    EXPECT_EQ(Shown(project->toolTip(5)), "Prz. 1: 1\nPrz. 2: 2");
    EXPECT_NE(hitList->topLevelItem(0)->foreground(0), project->foreground(0))
        << "a backup stands out";
    EXPECT_EQ(state->text(), "Znaleziono 2 piloty. Nie otwarto 1 pliku.");
    const QString unopened = Shown(state->toolTip());
    EXPECT_TRUE(unopened.contains(QDir::toNativeSeparators(sites.foreign)) &&
                unopened.contains(ResourceText(64996)))
        << unopened.toStdString();
    EXPECT_EQ(page.SelectedHit()->fileName, sites.backup) << "the first row is current";
    EXPECT_TRUE(Named<TMyBitBtn>(&page, "MBB_open")->isEnabled());
    EXPECT_FALSE(findButton->isHidden());
    EXPECT_TRUE(stopButton->isHidden());
}

// Digits only are a serial number, anything else a part of the name, letter case and accents
// not counting; what is no query searches nothing.
TEST_F(SearchWindow, EntryIsASerialNumberOrAPartOfTheNameWithoutCaseOrAccents) {
    const struct {
        const char* typed;
        const char* names; // the Name column of the rows, in order
        const char* state;
    } cases[] = {
        {" 1002 ", "Anna Nowak", "Znaleziono 1 pilota. Nie otwarto 1 pliku."},
        {"lukasz zolc", "Łukasz Żółć", "Znaleziono 1 pilota. Nie otwarto 1 pliku."},
        {"ŁUKASZ", "ŁUKASZ kopia|Łukasz Żółć", "Znaleziono 2 piloty. Nie otwarto 1 pliku."},
        {"zenon", "Zenon Biurowy", "Znaleziono 1 pilota. Nie otwarto 1 pliku."},
        {"10 01", "",
         "Nie znaleziono takiego pilota w żadnym projekcie ani kopii zapasowej. "
         "Nie otwarto 1 pliku."},
    };
    for (const auto& c : cases) {
        Search(QString::fromUtf8(c.typed));
        QStringList names;
        for (int i = 0; i < hitList->topLevelItemCount(); ++i)
            names.append(hitList->topLevelItem(i)->text(4));
        EXPECT_EQ(names.join('|').toStdString(), c.names) << c.typed;
        EXPECT_EQ(state->text().toStdString(), c.state) << c.typed;
    }

    Search("1002");
    for (const char* typed : {"", "   ", "0", "4294967296"}) {
        EXPECT_FALSE(QueryFromEntry(QString::fromUtf8(typed)).Valid()) << typed;
        entry->setText(QString::fromUtf8(typed));
        findButton->click();
        EXPECT_FALSE(page.Running()) << typed;
        EXPECT_EQ(Rows().size(), 1) << "the last list stays: " << typed;
    }
    EXPECT_EQ(QueryFromEntry("4294967295").serial, 4294967295u);
    EXPECT_FALSE(QueryFromEntry("4294967295").byName);
    EXPECT_TRUE(QueryFromEntry("1001a").byName);
}

// The folders beyond the data folder are a list in the settings, edited here; a folder that
// cannot be read says so.
TEST_F(SearchWindow, SearchesTheFoldersKeptInTheSettings) {
    const QString missing = QDir::toNativeSeparators(sites.root.filePath("odlaczony"));
    const QString extra = QDir::toNativeSeparators(sites.extra);
    const QString projects = QDir::toNativeSeparators(sites.projects);
    RegWriteList(InstallKey(), SettingsKeys::SearchFolders, {extra, missing});
    page.Prepare(GetDataFilePath(), SearchSites::Key);
    ASSERT_EQ(Listed(),
              (QStringList{"Katalog danych: " + GetDataFilePath(), projects, extra, missing}));
    Search("1001");
    ASSERT_EQ(Rows().size(), 3);
    EXPECT_EQ(hitList->topLevelItem(2)->text(0), "dom.zv");
    EXPECT_EQ(Shown(hitList->topLevelItem(2)->toolTip(1)), "<i>Dom</i> (ZV-1, 0.0.0.DOM0077)")
        << "a name shows as written";
    EXPECT_EQ(hitList->topLevelItem(2)->text(2), "2") << "counted from 1, as the grid's Lp.";
    EXPECT_EQ(folderList->topLevelItem(3)->text(0), missing + " (nie można odczytać)");

    // Removing one: the data folder cannot be removed, an added one can.
    folderList->setCurrentItem(folderList->topLevelItem(0));
    EXPECT_FALSE(delFolder->isEnabled());
    folderList->setCurrentItem(folderList->topLevelItem(2));
    ASSERT_TRUE(delFolder->isEnabled());
    delFolder->click();
    EXPECT_EQ(RegReadList(InstallKey(), SettingsKeys::SearchFolders), QStringList{missing});
    Search("1001");
    EXPECT_EQ(Rows().size(), 2);

    // Added through the folder question, once, in one form; the data folder is searched anyway.
    QStringList starts;
    QString answer;
    page.SetFolderQuestion([&](QWidget* owner, const QString& start) {
        EXPECT_EQ(owner, &page);
        starts.append(start);
        return answer;
    });
    for (const QString& chosen : {sites.extra + "/", sites.extra, sites.data, QString()}) {
        answer = chosen;
        addFolder->click();
    }
    EXPECT_EQ(starts.first(), missing) << "starts at the folder added last";
    EXPECT_EQ(RegReadList(InstallKey(), SettingsKeys::SearchFolders),
              (QStringList{missing, extra}));
    EXPECT_EQ(folderList->topLevelItemCount(), 4);
    Search("1001");
    EXPECT_EQ(Rows().size(), 3);
}

// Nothing added, the search reads where projects are kept: the folder the project dialogs
// start in and the folders of the recent projects, each once. They are listed and can be
// taken off the list for good; the end of a search names the folders it read.
TEST_F(SearchWindow, SearchesWhereProjectsAreKeptAndNamesTheFolders) {
    SearchSites::Save(sites.projects + "/sklep.zv", "Sklep", 2, "SKL0001",
                      {{1001, QString::fromUtf8("Łukasz sklep")}});
    const QString recent = sites.root.filePath("ostatnie/hala.zv");
    SearchSites::Save(recent, "Hala", 2, "HAL0001", {{1001, QString::fromUtf8("Łukasz hala")}});
    for (const QString& file : {recent, sites.garage, sites.projects + "/inny.zv"})
        AddRecentProject(file);
    const QString data = QDir::toNativeSeparators(GetDataFilePath());
    const QString projects = QDir::toNativeSeparators(sites.projects);
    const QString recentFolder = QDir::toNativeSeparators(sites.root.filePath("ostatnie"));
    page.Prepare(GetDataFilePath(), SearchSites::Key);
    EXPECT_EQ(Listed(), (QStringList{"Katalog danych: " + data, projects, recentFolder}));
    const auto names = [this] {
        QStringList found;
        for (int i = 0; i < hitList->topLevelItemCount(); ++i)
            found.append(hitList->topLevelItem(i)->text(4));
        return found.join('|');
    };
    Search("1001");
    EXPECT_EQ(names(), QString::fromUtf8("ŁUKASZ kopia|Łukasz Żółć|Łukasz hala|Łukasz sklep"));
    const QString dataFolder = QDir::toNativeSeparators(QDir::cleanPath(GetDataFilePath()));
    EXPECT_TRUE(Shown(state->toolTip())
                    .startsWith(QStringList{dataFolder, projects, recentFolder}.join('\n') + '\n'))
        << Shown(state->toolTip()).toStdString();

    folderList->setCurrentItem(folderList->topLevelItem(1));
    ASSERT_TRUE(delFolder->isEnabled());
    delFolder->click();
    TFormSearch again;
    again.Prepare(GetDataFilePath(), SearchSites::Key);
    EXPECT_EQ(Named<QTreeWidget>(&again, "TV_folders")->topLevelItemCount(), 2)
        << "taken off for good";
    Search("1001");
    EXPECT_EQ(names(), QString::fromUtf8("ŁUKASZ kopia|Łukasz Żółć|Łukasz hala"));

    page.SetFolderQuestion([&](QWidget*, const QString&) { return sites.projects; });
    addFolder->click();
    EXPECT_EQ(Listed(), (QStringList{"Katalog danych: " + data, projects, recentFolder}));
    EXPECT_TRUE(RegReadList(InstallKey(), SettingsKeys::SearchFoldersLeftOut).isEmpty());
}

// "Przerwij" stops the run at the next file. The finder takes one run at a time, so a run
// held at its start keeps the window's run waiting until it has been told to stop.
TEST_F(SearchWindow, StopEndsTheRunBeforeItReadsAnotherFile) {
    QSemaphore holding, release;
    bool held = false;
    std::thread holder([&] {
        SearchCallbacks callbacks;
        callbacks.progress = [&](int, int) {
            if (!std::exchange(held, true)) {
                holding.release();
                release.acquire();
            }
        };
        page.Finder().Run({{sites.data}, SearchSites::Key, SearchQuery::Serial(1)}, callbacks);
    });
    holding.acquire();
    entry->setText("1001");
    findButton->click();
    ASSERT_TRUE(page.Running());
    EXPECT_FALSE(stopButton->isHidden());
    EXPECT_TRUE(findButton->isHidden());
    EXPECT_FALSE(addFolder->isEnabled());
    stopButton->click();
    release.release();
    holder.join();
    ASSERT_TRUE(WaitFor([this] { return !page.Running(); }));
    EXPECT_EQ(Rows().size(), 0);
    EXPECT_EQ(state->text(), QString::fromUtf8("Wyszukiwanie przerwane. Znaleziono 0 "
                                               "pilotów."));
    EXPECT_FALSE(findButton->isHidden());

    Search("1001");
    EXPECT_EQ(Rows().size(), 2) << "the next search is whole";
}

// Closing the window ends its run; what the run found after that never shows.
TEST_F(SearchWindow, ClosingDropsWhatTheRunStillHadOnItsWay) {
    entry->setText("1001");
    findButton->click();
    // The run ends, its hits still queued for the window.
    auto* worker = page.findChild<QThread*>("SearchWorker");
    ASSERT_NE(worker, nullptr);
    worker->wait();
    page.reject();
    EXPECT_FALSE(page.Running());
    QCoreApplication::processEvents();
    EXPECT_EQ(Rows().size(), 0);
    EXPECT_EQ(state->text(), QString::fromUtf8("Wyszukiwanie przerwane. Znaleziono 0 "
                                               "pilotów."));
}

// Opening what was found: through the unsaved-work question, into the remote list with the
// remote's row current; nothing of what the files hold is written anywhere on the way.
TEST(SearchFromMainWindow, OpensTheProjectOrBackupFoundOnTheRemotesRow) {
    QString file;
    TestStore store;
    SearchSites sites;
    auto windows = WindowsAnsweringFiles(file);
    TForm1* form = windows->Form1;
    windows->keys.Fpss = SearchSites::Key;
    DiagLog::Main().SetEnabled(true);
    DiagLog::Second().SetEnabled(true);
    form->CurrentProject().ZVcfg.setNazwa("Praca");
    form->CurrentProject().Changed(ProjectChange::Edited, ProjectPart::Whole);
    const auto search = [](const QString& typed, int row) {
        return [typed, row](QWidget* modal) {
            auto* page = qobject_cast<TFormSearch*>(modal);
            ASSERT_NE(page, nullptr);
            if (!typed.isEmpty()) {
                Named<QLineEdit>(page, "Edit_find")->setText(typed);
                Named<TMyBitBtn>(page, "MBB_find")->click();
                ASSERT_TRUE(WaitFor([page] { return !page->Running(); }));
            }
            auto* hits = Named<QTreeWidget>(page, "TV_hits");
            QTreeWidgetItem* found = hits->topLevelItem(row);
            EXPECT_NE(found, nullptr) << typed.toStdString();
            if (!found)
                return page->reject();
            hits->setCurrentItem(found);
            Named<TMyBitBtn>(page, "MBB_open")->click();
        };
    };

    QSettings stored("Voren", "DEzoziTest");
    const QStringList keysBefore = stored.allKeys();
    EXPECT_FALSE(AppIcon("find").isNull()) << "the menu entry's picture";
    // Kept unsaved work stays.
    ModalAnswers kept{search("Anna", 0), PressMessageButton(2)};
    form->MBB_menuClick();
    emit Named<TMyPanel>(form, "MP_Find")->clicked();
    EXPECT_EQ(kept.titles, QStringList{ResourceText(64877)});
    EXPECT_EQ(form->CurrentProject().ZVcfg.nazwa().trimmed(), "Praca");
    EXPECT_TRUE(form->CurrentProject().needsave());

    // The window keeps what it found: the same row opens, the remote's row current.
    auto* pages = Named<QStackedWidget>(form, "PageControl1");
    pages->setCurrentWidget(Named<QWidget>(form, "TS_cfg"));
    ModalAnswers opened{search(QString(), 0), PressMessageButton(1)};
    form->MP_FindClick();
    EXPECT_EQ(opened.Given(), 2);
    EXPECT_EQ(form->CurrentProject().ZVfilename, sites.garage);
    EXPECT_FALSE(form->CurrentProject().needsave());
    EXPECT_EQ(pages->currentWidget(), Named<QWidget>(form, "TS_PLT"));
    EXPECT_EQ(form->RemotePage()->SelectedRow(), 1);
    EXPECT_EQ(form->CurrentProject().PltList[1].sn(), 1002u);
    EXPECT_EQ(RecentProjects(), QStringList{sites.garage});

    // Ctrl+Shift+F; a backup opens as the backups list opens it: not a recent project.
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    ModalAnswers backup{search("furtka", 0)};
    QTest::keyClick(form, Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(backup.Given(), 1);
    EXPECT_EQ(form->CurrentProject().ZVfilename, sites.garage);
    EXPECT_EQ(form->RemotePage()->SelectedRow(), 2);
    ModalAnswers fromBackup{search("kopia", 0)};
    form->MP_FindClick();
    EXPECT_EQ(form->CurrentProject().ZVfilename, sites.backup);
    EXPECT_EQ(form->CurrentProject().ZVcfg.nazwa().trimmed(), "Brama wjazdowa");
    EXPECT_EQ(form->RemotePage()->SelectedRow(), 0);
    EXPECT_EQ(RecentProjects(), QStringList{sites.garage});

    const QStringList logged = DiagLog::Main().Take() + DiagLog::Second().Take();
    DiagLog::Main().SetEnabled(false);
    DiagLog::Second().SetEnabled(false);
    // Only the recent projects change, as with any project opened.
    stored.sync();
    QStringList keysAdded = stored.allKeys();
    for (const QString& key : keysBefore)
        keysAdded.removeAll(key);
    keysAdded.removeIf(
        [](const QString& key) { return key.startsWith(InstallHash() + "/FilePlaces/Recent"); });
    EXPECT_EQ(keysAdded.join(' ').toStdString(), "");
    QString values;
    stored.beginGroup(InstallHash());
    for (const QString& key : stored.allKeys())
        values += stored.value(key).toString() + '\n';
    for (const char* found : {"Anna", "Nowak", "Furtka", "furtka", "kopia"}) {
        EXPECT_FALSE(values.contains(QString::fromUtf8(found), Qt::CaseInsensitive)) << found;
        EXPECT_FALSE(logged.join('\n').contains(QString::fromUtf8(found))) << found;
    }
}

// A remote found opens in the middle of the grid, as the list's own search puts a hit, and
// the list's search box starts empty for the project opened.
TEST(SearchFromMainWindow, TheRemoteFoundOpensInTheMiddleOfTheGridWithAnEmptySearchBox) {
    QString file;
    TestStore store;
    SearchSites sites;
    PltList remotes;
    for (int i = 0; i < 40; ++i)
        remotes.GenerateNewPlt(uint32_t(7000 + i), QStringLiteral("Pilot %1").arg(i));
    ASSERT_TRUE(SaveProject(sites.data + "/osiedle.zv", SearchSites::Key, TCfgClass(),
                            SearchSites::Status(2, "OSI0040"), remotes));
    auto windows = WindowsAnsweringFiles(file);
    TForm1* form = windows->Form1;
    windows->keys.Fpss = SearchSites::Key;
    form->resize(1030, 698);
    form->show();
    RemoteListPage* list = form->RemotePage();
    auto* search = Named<TEdit>(list, "EditSR");
    search->setText("xyz123");
    list->MBB_searchClick(); // "Nie znaleziono" in the box
    ModalAnswers opened{[](QWidget* modal) {
        auto* page = qobject_cast<TFormSearch*>(modal);
        ASSERT_NE(page, nullptr);
        Named<QLineEdit>(page, "Edit_find")->setText("7039");
        Named<TMyBitBtn>(page, "MBB_find")->click();
        ASSERT_TRUE(WaitFor([page] { return !page->Running(); }));
        auto* hits = Named<QTreeWidget>(page, "TV_hits");
        ASSERT_EQ(hits->topLevelItemCount(), 1);
        hits->setCurrentItem(hits->topLevelItem(0));
        Named<TMyBitBtn>(page, "MBB_open")->click();
    }};
    form->MP_FindClick();
    ASSERT_EQ(list->SelectedRow(), 39);
    QCoreApplication::processEvents();
    const TStringGrid* grid = ListGrid(list);
    const QRect hit = grid->visualRect(ListModel(list)->index(39, 0));
    EXPECT_LE(std::abs(hit.center().y() - grid->viewport()->height() / 2), hit.height())
        << "row 39 at " << hit.top() << " of " << grid->viewport()->height();
    EXPECT_EQ(search->text(), QString());
    EXPECT_FALSE(Named<QLabel>(list, "Label_search")->isVisibleTo(list));
}

} // namespace
