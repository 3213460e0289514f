// Undo and redo of a person's changes in the main window: each kind of change through the
// page that makes it, the menu entries that name the step, the keys, and the unsaved mark.
#include "app/remote_list/plt_table_model.h"
#include "app/remote_list/remote_list_page.h"
#include "app/settings_page/config_page.h"
#include "controls/control_constants.h"
#include "controls/my_panel.h"
#include "controls/my_spin_edit.h"
#include "controls/painted_controls.h"
#include "lang/text_case.h"
#include "support/named_child.h"
#include "support/record_builders.h"
#include "support/remote_list_grid.h"
#include "support/test_files.h"
#include "support/window_test_support.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QTest>
#include <gtest/gtest.h>

using namespace PltGrid;

namespace {

class WindowUndo : public ::testing::Test {
protected:
    void SetUp() override {
        windows = WindowsAnsweringFiles(file);
        form = windows->Form1;
        page = form->RemotePage();
        settings = form->SettingsPage();
        nameField = Named<TEdit>(settings, "Edit_ZVname");
        form->show();
    }

    Project& project() { return form->CurrentProject(); }
    TMyPanel* UndoEntry() { return Named<TMyPanel>(form, "MP_Undo"); }
    TMyPanel* RedoEntry() { return Named<TMyPanel>(form, "MP_Redo"); }
    // What a step puts back: every record, the pattern and the configuration.
    QByteArray State() {
        QByteArray state = project().ZVcfg.GetData() + QByteArray::number(project().PltList.Defidx);
        for (const TpilotClass& remote : project().PltList.Items())
            state += remote.GetData();
        return state;
    }
    // Two remotes and a named controller, saved.
    void SavedProject() {
        project().PltList.GenerateNewPlt(3100000, QStringLiteral("Brama"));
        project().PltList.GenerateNewPlt(3100001, QStringLiteral("Garaż"));
        project().ZVcfg.setNazwa(QStringLiteral("Dom"));
        project().Changed(ProjectChange::Opened, ProjectPart::Whole);
    }
    // The two remotes' rows, the current cell in the first one.
    void SelectBothRows(int column) {
        const PltTableModel* model = ListModel(page);
        QItemSelectionModel* selection = ListGrid(page)->selectionModel();
        selection->setCurrentIndex(model->index(0, column), QItemSelectionModel::ClearAndSelect);
        selection->select(model->index(1, column), QItemSelectionModel::Select);
    }
    void SetCell(int row, int column, const QString& text) {
        PltTableModel* model = ListModel(page);
        model->setData(model->index(row, column), text, Qt::EditRole);
    }

    TestStore store;
    QString file;
    std::unique_ptr<AppWindows> windows;
    TForm1* form = nullptr;
    RemoteListPage* page = nullptr;
    ConfigPage* settings = nullptr;
    TEdit* nameField = nullptr; // the settings' name of the controller
};

// Every kind of change is one step named in the menu; undone it leaves the saved project
// with nothing to save, redone it is back and unsaved again.
TEST_F(WindowUndo, EachKindOfChangeIsOneNamedStep) {
    const QString kq = store.dir.filePath("lista.kq2");
    ASSERT_TRUE(WriteFile(kq, KqFileBytes({KqRecord(4200001, "K1"), KqRecord(4200002, "K2"),
                                           KqRecord(4200003, "K3")})));
    const QString csv = store.dir.filePath("lista.csv");
    ASSERT_TRUE(WriteFile(csv, "position,serial,name,key1,key2,key3,key4,key5,key6,key7,key8\n"
                               "10,4300001,A,1,,,,,,,\n11,4300002,B,2,,,,,,,\n"));
    struct Case {
        const char* step; // as the menu names it; empty: not named here
        std::function<void()> change;
    };
    const Case cases[] = {
        {"numer seryjny pilota na pozycji 1", [&] { SetCell(0, ColSn, "3200000"); }},
        {"nazwa pilota na pozycji 2", [&] { SetCell(1, ColName, "Furtka"); }},
        {"przycisk 2 pilota na pozycji 1", [&] { SetCell(0, ColKey1 + 1, "3"); }},
        {"numer seryjny pilota na pozycji 3", [&] { SetCell(2, ColSn, "3300000"); }},
        {"numer seryjny pilota na pozycji 2",
         [&] {
             // A serial number another remote holds is refused after the message: the
             // cleared number is part of the typing.
             ModalAnswers answers{PressMessageButton(2)};
             SetCell(1, ColSn, "3100000");
             QTest::qWait(100);
             ASSERT_EQ(project().PltList[1].sn(), 0u);
         }},
        {"usunięcie pilota 3100000",
         [&] {
             ModalAnswers answers{PressMessageButton(1)};
             page->SelectCell(0, ColName);
             page->MBB_delClick();
             ASSERT_EQ(project().PltList[0].sn(), 0u);
         }},
        {"usunięcie 2 pilotów",
         [&] {
             ModalAnswers answers{PressMessageButton(1)};
             SelectBothRows(ColName);
             page->MBB_delClick();
             ASSERT_EQ(project().PltList[1].sn(), 0u);
         }},
        {"przycisk 2 dla 2 pilotów",
         [&] {
             SelectBothRows(ColKey1 + 1);
             SetCell(0, ColKey1 + 1, "3");
             ASSERT_EQ(project().PltList[1].GetKeyStr(1), "3");
         }},
        {"wklejenie 2 pilotów",
         [&] {
             QGuiApplication::clipboard()->setText(
                 "10\t4400001\tP1\t1\t\t\t\t\t\t\t\n11\t4400002\tP2\t2\t\t\t\t\t\t\t\n");
             ModalAnswers answers{PressMessageButton(2)};
             page->PasteRows();
             ASSERT_EQ(project().PltList.size(), 4);
         }},
        {"wybór wzorca: pilot na pozycji 2",
         [&] {
             page->SelectCell(1, ColPattern);
             ListGrid(page)->setFocus();
             QTest::keyClick(ListGrid(page), Qt::Key_Space);
         }},
        {"dodanie usłyszanego pilota 4100000",
         [&] { page->Callbacks().SetNewPlt(4100000, QStringLiteral("Brelok")); }},
        {"dodanie pilota na pozycji 3", [&] { page->MBB_addClick(); }},
        {"import 3 pilotów z pliku",
         [&] {
             file = kq;
             ModalAnswers answers{PressMessageButton(2)};
             page->MBB_importClick();
         }},
        {"import 2 pilotów z pliku CSV",
         [&] {
             file = csv;
             ModalAnswers answers{PressMessageButton(2)};
             form->MP_CsvInClick();
         }},
        {"zmiana pola „Blokada programowania z przycisków sterownika”",
         [&] { Named<TMyCheckBox>(settings, "CB_block")->click(); }},
        {"zmiana pola „Wyjście 1: Czas działania”",
         [&] {
             TMySpinEdit* time = Named<TMySpinEdit>(settings, "MSE_o1");
             time->setFocus();
             time->selectAll();
             QTest::keyClicks(time, "125");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        SetUp();
        SavedProject();
        const QByteArray saved = State();
        EXPECT_FALSE(UndoEntry()->isEnabled());
        c.change();
        const QByteArray changed = State();
        ASSERT_NE(changed, saved);
        ASSERT_TRUE(UndoEntry()->isEnabled());
        if (*c.step) {
            EXPECT_EQ(UndoEntry()->Caption(),
                      UpperCase(QStringLiteral("Cofnij: ") + QString::fromUtf8(c.step)));
        }
        EXPECT_TRUE(form->windowTitle().startsWith('*'));

        form->MP_UndoClick();
        EXPECT_EQ(State(), saved);
        EXPECT_FALSE(project().needsave());
        EXPECT_FALSE(form->windowTitle().startsWith('*'));
        EXPECT_FALSE(UndoEntry()->isEnabled()) << "one step";
        EXPECT_EQ(UndoEntry()->Caption(), QStringLiteral("COFNIJ"));
        if (*c.step) {
            EXPECT_EQ(RedoEntry()->Caption(),
                      UpperCase(QStringLiteral("Ponów: ") + QString::fromUtf8(c.step)));
        }
        form->MP_RedoClick();
        EXPECT_EQ(State(), changed);
        EXPECT_TRUE(project().needsave());
        EXPECT_FALSE(RedoEntry()->isEnabled());
    }
}

// The pages show what a step put back: the grid's cells and the settings' fields.
TEST_F(WindowUndo, PagesShowTheProjectAStepPutBack) {
    SavedProject();
    // Named "Dom" from the controller: the field is not marked edited.
    project().ZVcfg.SetDt2bck();
    form->NavigationTileClick(Named<TMyPanel>(form, "MyPanel1"));
    SetCell(0, ColName, "Furtka");
    QTest::keyClicks(nameField, "Nowy");
    ASSERT_EQ(nameField->Color(), ConfigPage::EditedColour);
    EXPECT_EQ(project().UndoStack().count(), 2) << "the name typed is one step";
    form->MP_UndoClick();
    EXPECT_EQ(nameField->text(), QStringLiteral("Dom"));
    EXPECT_EQ(nameField->Color(), SystemColours::Window()) << "not marked edited";
    form->MP_UndoClick();
    EXPECT_EQ(ListModel(page)->index(0, ColName).data().toString(), QStringLiteral("Brama"));
    form->MP_RedoClick();
    form->MP_RedoClick();
    EXPECT_EQ(ListModel(page)->index(0, ColName).data().toString(), QStringLiteral("Furtka"));
    EXPECT_EQ(nameField->text(), QStringLiteral("DomNowy"));
}

// Saving sets the step undo returns to with nothing to save; opening a file leaves nothing
// to undo.
TEST_F(WindowUndo, SavingMarksTheCleanStepAndOpeningClearsTheSteps) {
    SavedProject();
    SetCell(0, ColName, "Furtka");
    file = store.dir.filePath("dom.zv");
    form->MP_SaveClick();
    ASSERT_FALSE(project().needsave());
    SetCell(1, ColName, "Furtka");
    form->MP_UndoClick();
    EXPECT_FALSE(project().needsave());
    form->MP_UndoClick();
    EXPECT_TRUE(project().needsave()) << "before the saved step";
    EXPECT_TRUE(form->windowTitle().startsWith('*'));
    form->MP_RedoClick();
    EXPECT_FALSE(project().needsave());

    form->MP_LoadClick();
    EXPECT_FALSE(UndoEntry()->isEnabled());
    EXPECT_FALSE(RedoEntry()->isEnabled());
    EXPECT_FALSE(project().needsave());
}

// The unsaved-work question names the edits by their steps, latest first, as the undo entry
// names them; past three it ends in "…".
TEST_F(WindowUndo, UnsavedWorkQuestionNamesTheEdits) {
    SavedProject();
    const auto asked = [this] {
        ModalAnswers answers{PressMessageButton(2)};
        form->close();
        return answers.texts.value(0);
    };
    SetCell(0, ColName, "Furtka");
    SetCell(1, ColName, "Brama 2");
    const QString named = QString::fromUtf8("Nie zapisano danych na dysk.\nZmiany od ostatniego "
                                            "zapisu: nazwa pilota na pozycji 2, nazwa pilota na "
                                            "pozycji 1.");
    EXPECT_EQ(asked(), named);
    SetCell(0, ColSn, "3100009");
    SetCell(1, ColSn, "3100010");
    const QString more = asked();
    EXPECT_TRUE(more.endsWith(QString::fromUtf8(", \u2026."))) << more.toStdString();
}

// The entries show their keys; Ctrl+Z and Ctrl+Shift+Z or Ctrl+Y take steps while the grid
// has the focus, and a text field keeps them for the typing in it while it has any.
TEST_F(WindowUndo, KeysTakeStepsUnlessATextFieldHasTypingToTake) {
    EXPECT_EQ(UndoEntry()->KeyText(), QStringLiteral("Ctrl+Z"));
    EXPECT_EQ(RedoEntry()->KeyText(), QStringLiteral("Ctrl+Y"));
    SavedProject();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    SetCell(0, ColName, "Furtka");
    ListGrid(page)->setFocus();
    QTest::keyClick(ListGrid(page), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(project().PltList[0].nazwa(), QStringLiteral("Brama"));
    QTest::keyClick(ListGrid(page), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(project().PltList[0].nazwa(), QStringLiteral("Furtka"));
    QTest::keyClick(ListGrid(page), Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(ListGrid(page), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(project().PltList[0].nazwa(), QStringLiteral("Furtka"));
    QTest::keyClick(ListGrid(page), Qt::Key_Z, Qt::ControlModifier);

    // A redo waits; the settings' name field has the focus and nothing typed to take back or
    // again: the keys take the project's steps, as the entries showing them would.
    form->NavigationTileClick(Named<TMyPanel>(form, "MyPanel1"));
    nameField->setFocus();
    ASSERT_TRUE(nameField->hasFocus());
    const struct {
        QKeySequence key;
        const char* name;
    } steps[] = {{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), "Furtka"},
                 {QKeySequence(Qt::CTRL | Qt::Key_Z), "Brama"},
                 {QKeySequence(Qt::CTRL | Qt::Key_Y), "Furtka"},
                 {QKeySequence(Qt::CTRL | Qt::Key_Z), "Brama"}};
    for (const auto& step : steps) {
        QTest::keySequence(nameField, step.key);
        EXPECT_EQ(project().PltList[0].nazwa(), QString::fromUtf8(step.name))
            << step.key.toString().toStdString();
    }
    nameField->end(false);
    QTest::keyClicks(nameField, "ek");
    ASSERT_EQ(project().ZVcfg.nazwa(), QStringLiteral("Domek"));
    // The latest step is the list's: Ctrl+Z in the field must not reach it.
    SetCell(0, ColName, "Furtka");
    ASSERT_TRUE(nameField->hasFocus());
    QTest::keySequence(nameField, QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(nameField->text(), QStringLiteral("Dom")) << "the field's own undo";
    EXPECT_EQ(project().ZVcfg.nazwa(), QStringLiteral("Dom"));
    EXPECT_EQ(project().PltList[0].nazwa(), QStringLiteral("Furtka"));
    // What the field's undo changed is a step of its own over the list's.
    EXPECT_EQ(UndoEntry()->Caption(), QString::fromUtf8("COFNIJ: ZMIANA POLA „NAZWA”"));
    EXPECT_EQ(project().UndoStack().count(), 3);
    // With the field's typing taken back, the next Ctrl+Z is the project's.
    QTest::keySequence(nameField, QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(project().ZVcfg.nazwa(), QStringLiteral("Domek"));
}

// The menu with its undo entries fits the window of the designed size: the entries share
// the height when it is short of their designed one.
TEST_F(WindowUndo, MenuEntriesFitTheDesignedWindow) {
    form->resize(1030, 698);
    form->MBB_menuClick();
    QWidget* menu = Named<QWidget>(form, "RightMenu");
    QCoreApplication::processEvents();
    for (TMyPanel* entry : menu->findChildren<TMyPanel*>()) {
        SCOPED_TRACE(entry->objectName().toStdString());
        EXPECT_LE(entry->geometry().bottom(), menu->height());
        EXPECT_GE(entry->height(), 34);
    }
}

} // namespace
