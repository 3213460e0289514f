// The remote grid on many rows: selecting rows, deleting them and setting a key of them in
// one step, copying them and pasting rows from the clipboard.
#include "app/project/project.h"
#include "app/remote_list/plt_table_model.h"
#include "app/remote_list/remote_list_page.h"
#include "controls/painted_controls.h"
#include "controls/program_fonts.h"
#include "device/status_record.h"
#include "files/remote_csv.h"
#include "support/gui_test_support.h"
#include "support/remote_list_grid.h"

#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using namespace PltGrid;

// Failures show the texts, not their bytes.
void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace {

// Each test adds its remotes to `list` first and calls Make only after, so the page is built on a
// list that is already filled; `actions` then gathers the undo text of every Edited change the
// page makes.
struct RowsTest : ::testing::Test {
    void SetUp() override {
        GuiApp();
        SetupProgramFonts();
    }
    // The page is resized and shown so that Click can find each cell's rectangle on screen.
    void Make() {
        page = std::make_unique<RemoteListPage>(project, false);
        page->resize(860, 600);
        page->show();
        // Only the first argument of `changed` is taken. On each Edited emit, the undo stack's top
        // text is read, so each edit the page commits appends the name of its step.
        QObject::connect(&project, &Project::changed, page.get(), [this](ProjectChange why) {
            if (why == ProjectChange::Edited)
                actions.append(project.UndoStack().undoText());
        });
    }
    void Add(uint32_t sn, const QString& name) { list.GenerateNewPlt(sn, name); }
    TStringGrid* Grid() const { return ListGrid(page.get()); }
    // A mouse press on a cell, as a user clicks it.
    void Click(int row, int column, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // The click goes to the viewport at the cell's centre, in the viewport's coordinates, so
        // the row must be on screen at the page's 860×600 size.
        const QRect cell = Grid()->visualRect(Grid()->model()->index(row, column));
        QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, modifiers, cell.center());
    }
    // F2 on the current cell, the text, Enter: the selection stays as it is.
    void TypeIntoCurrent(const QString& text) {
        Grid()->setFocus();
        QTest::keyClick(Grid(), Qt::Key_F2);
        // F2 opens an editor that takes focus, so the grid's focus widget is that editor. A failed
        // ASSERT here returns only from this helper.
        auto* line = qobject_cast<QLineEdit*>(Grid()->focusWidget());
        ASSERT_TRUE(line) << "no editor opened";
        // Selecting the whole text first makes the typed text replace the cell's text instead of
        // being inserted into it.
        line->selectAll();
        QTest::keyClicks(line, text);
        QTest::keyClick(line, Qt::Key_Return);
        // Lets the work queued by the commit run before the test checks the list.
        QCoreApplication::processEvents();
    }
    QList<uint32_t> Serials() const {
        QList<uint32_t> serials;
        for (const TpilotClass& remote : list.Items())
            serials.append(remote.sn());
        return serials;
    }
    // "position serial name key1 key2" of each remote whose serial number is not in `before`.
    QStringList AddedSince(const QList<uint32_t>& before) const {
        QStringList added;
        for (const TpilotClass& r : list.Items())
            if (!before.contains(r.sn()))
                added.append(QStringLiteral("%1 %2 %3 %4 %5")
                                 .arg(r.idx())
                                 .arg(r.sn())
                                 .arg(r.nazwa(), r.GetKeyStr(0), r.GetKeyStr(1)));
        return added;
    }

    // This is read by the list's type lambda each time it is called. Four outputs make the refusal
    // of output 5 below possible.
    uint8_t outputs = 4;
    Project project;
    // `list` refers to the project's own list, which the page edits. `outputs` is declared before
    // it, so the lambda reads a live member.
    PltList& list = project.PltList = PltList{[this] { return outputs; }};
    std::unique_ptr<RemoteListPage> page;
    QStringList actions; // the steps of the edits, as the project named them
};

// This is one clipboard row as a spreadsheet gives it: the fields joined by tabs and ended by a
// newline.
QString Row(const QStringList& fields) {
    return fields.join(QLatin1Char('\t')) + QLatin1Char('\n');
}

const QString Header = Row(RemoteCsvHeader());

} // namespace

TEST_F(RowsTest, PasteAddsRowsLikeTheCsvImportAndSaysWhatHappened) {
    const QString nothing = QString::fromUtf8("Schowek nie zawiera wierszy listy pilotów.");
    const QString empties = "\t\t\t\t\t\t";
    struct Case {
        const char* what;
        QString clipboard;
        // The list is padded with unnamed remotes up to this count. For the "one free place" case,
        // that leaves room for only the first of three pasted rows.
        int filledTo;       // remotes in the list before the paste (two of them named)
        QList<int> answers; // the buttons pressed, in order
        QStringList added;
        // Only the start of the last message shown is compared. An empty value skips the check.
        QString message; // the last one
        QString action;  // of the one Edited emit; empty: none
    };
    // In the long-name cases, button 2 refuses shortening and nothing is added. With {1, 2}, the
    // first press takes the shortened name and the second closes the result message.
    const Case cases[] = {
        {"a spreadsheet's cells with the header, CRLF",
         Header + "5\t300\tWjazd\t1,3\t" + empties + "\r\n1\t400\tBoczna\t\t2" + empties + "\r\n",
         2,
         {2},
         {"5 300 Wjazd 1,3 ", "2 400 Boczna  2"},
         "Odczytano 2 piloty.\nDodano 2 nowe piloty.",
         QString::fromUtf8("wklejenie 2 pilotów")},
        {"cells without the header, in windows-1250's letters",
         Row({"7", "500", QString::fromUtf8("Łódź €"), "4", "", "", "", "", "", "", ""}),
         2,
         {2},
         {QString::fromUtf8("7 500 Łódź € 4 ")},
         "Odczytano 1 pilota.\nDodano 1 nowy pilot.",
         "wklejenie 1 pilota"},
        {"comma-separated, as export-csv writes",
         QString::fromUtf8(RemoteCsvHeader().join(',').toUtf8() +
                           "\r\n9,600,\"Brama, tył\",\"1,2\",,,,,,,\r\n"),
         2,
         {2},
         {QString::fromUtf8("9 600 Brama, tył 1,2 ")},
         "Odczytano 1 pilota.\nDodano 1 nowy pilot.",
         "wklejenie 1 pilota"},
        {"serial numbers in the list and repeated",
         Header + Row({"4", "100", "x", "", "", "", "", "", "", "", ""}) +
             Row({"4", "700", "y", "", "", "", "", "", "", "", ""}) +
             Row({"6", "700", "z", "", "", "", "", "", "", "", ""}),
         2,
         {2},
         {"4 700 y  "},
         QString::fromUtf8("Odczytano 3 piloty.\nDodano 1 nowy pilot.\nPominięto 2 piloty o "
                           "numerach seryjnych już obecnych na liście."),
         "wklejenie 1 pilota"},
        {"a list with one free place",
         Header + Row({"0", "801", "a", "", "", "", "", "", "", "", ""}) +
             Row({"0", "802", "b", "", "", "", "", "", "", "", ""}) +
             Row({"0", "803", "c", "", "", "", "", "", "", "", ""}),
         PltList::MaxRemotes - 1,
         {2},
         {"1023 801 a  "},
         QString::fromUtf8("Odczytano 3 piloty.\nDodano 1 nowy pilot.\nLista jest pełna: nie "
                           "dodano 2 pilotów."),
         "wklejenie 1 pilota"},
        {"a name outside the code page",
         Header + Row({"3", "900", "ok", "", "", "", "", "", "", "", ""}) +
             Row({"4", "901", QString::fromUtf8("Жук"), "", "", "", "", "", "", "", ""}),
         2,
         {2},
         {},
         nothing + QString::fromUtf8("\nWiersz 3: nazwa zawiera znak, którego sterownik nie "
                                     "zapisze: Ж (U+0416)."),
         QString()},
        {"a long name, not shortened",
         Header + Row({"3", "910", "Brama wjazdowa od ogrodu", "", "", "", "", "", "", "", ""}),
         2,
         {2},
         {},
         QString(),
         QString()},
        {"a long name, shortened",
         Header + Row({"3", "910", "Brama wjazdowa od ogrodu", "", "", "", "", "", "", "", ""}),
         2,
         {1, 2},
         {"3 910 Brama wjazdowa o  "},
         "Odczytano 1 pilota.\nDodano 1 nowy pilot.",
         "wklejenie 1 pilota"},
        {"nothing but the header", Header, 2, {2}, {}, nothing, QString()},
        {"a sentence",
         "Brama do garażu",
         2,
         {2},
         {},
         nothing + QString::fromUtf8("\nWiersz 1: oczekiwane pola to position,serial,name,"),
         QString()},
    };
    // A single page serves every case. Only the list is reset between cases.
    Make();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        list.clear();
        Add(100, "Brama");
        Add(200, QString::fromUtf8("Garaż"));
        while (list.size() < c.filledTo)
            Add(uint32_t(10000 + list.size()), "r");
        const QList<uint32_t> before = Serials();
        QGuiApplication::clipboard()->setText(c.clipboard);
        actions.clear();
        // The answers start empty and are queued in the case's order. Given() must then equal the
        // number of queued answers, so an extra or missing question fails the case.
        ModalAnswers answers{};
        for (const int button : c.answers)
            answers.Add(PressMessageButton(button));
        page->PasteRows();
        EXPECT_EQ(answers.Given(), c.answers.size());
        EXPECT_EQ(AddedSince(before), c.added);
        if (!c.message.isEmpty()) {
            EXPECT_TRUE(answers.texts.value(answers.texts.size() - 1).startsWith(c.message))
                << qPrintable(answers.texts.join(" | "));
        }
        EXPECT_EQ(answers.titles.value(0), "Wklejanie pilotów");
        // A paste that adds remotes is one Edited step with one name. A paste that adds nothing
        // makes no Edited step.
        EXPECT_EQ(actions, c.action.isEmpty() ? QStringList() : QStringList{c.action});
    }
}

TEST_F(RowsTest, CopyTakesTheWholeRowsOfTheSelectedCellsAndAnotherListPastesThem) {
    Add(100, "=1+1");
    Add(200, "Garaż");
    Add(300, "Brama");
    list[0].SetKeyStr(0, "1,3");
    list[2].SetKeyStr(7, "4");
    Make();
    // The second click is in a key column of row 2. Copying still takes whole rows 0 and 2, with
    // the header and CRLF endings.
    Click(0, ColName);
    Click(2, ColKey1 + 1, Qt::ControlModifier);
    page->CopyRows();
    const QString copied = QGuiApplication::clipboard()->text();
    EXPECT_EQ(copied, QString::fromUtf8("position\tserial\tname\tkey1\tkey2\tkey3\tkey4\tkey5\tkey6"
                                        "\tkey7\tkey8\r\n"
                                        "0\t100\t'=1+1\t1,3\t2\t3\t4\t\t\t\t\r\n"
                                        "2\t300\tBrama\t1\t2\t3\t4\t\t\t\t4\r\n"));

    // "Lp." selects whole rows: a press and a Shift-press there take rows 0 to 1.
    Click(0, ColNo);
    Click(1, ColNo, Qt::ShiftModifier);
    // Shift in "Lp." extends from row 0 to row 1, so the selection holds both rows.
    EXPECT_EQ(page->SelectedRemoteRows(), (QList<int>{0, 1}));
    EXPECT_TRUE(Grid()->selectionModel()->isRowSelected(1, QModelIndex()));

    // Another project of the program takes the copy as it was.
    Project otherProject;
    // The second page is never shown. Pasting into it needs only the clipboard text and its
    // project.
    PltList& other = otherProject.PltList = PltList{[] { return uint8_t(4); }};
    RemoteListPage second(otherProject, false);
    QGuiApplication::clipboard()->setText(copied);
    ModalAnswers answers{PressMessageButton(2)};
    second.PasteRows();
    ASSERT_EQ(other.size(), 2);
    EXPECT_EQ(other[0].nazwa(), "=1+1") << "the apostrophe only guards the spreadsheet";
    EXPECT_EQ(other[0].GetKeyStr(0), "1,3");
    // The pasted remote keeps its copied position 2, not the next free one.
    EXPECT_EQ(other[1].idx(), 2);
    EXPECT_EQ(other[1].GetKeyStr(7), "4");
}

TEST_F(RowsTest, DeleteAsksOnceForTheSelectedRowsAndKeepsThePattern) {
    for (uint32_t sn : {11u, 22u, 33u, 44u, 55u, 66u})
        Add(sn, "R" + QString::number(sn));
    // Row 0 holds the pattern, and the selection below never includes it.
    list.Defidx = 0;
    Make();
    // Rows 1 to 3 by "Lp." and a Shift-press on the pattern column, row 4 by Ctrl.
    Click(1, ColNo);
    // The Shift-press is in the pattern column, yet it still extends the row selection begun in
    // "Lp." to rows 1 to 3.
    Click(3, ColPattern, Qt::ShiftModifier);
    Click(4, ColNo, Qt::ControlModifier);
    EXPECT_EQ(list.Defidx, 0) << "selecting never moves the pattern";
    {
        ModalAnswers answers{PressMessageButton(2)}; // "Zrezygnuj"
        page->MBB_delClick();
        EXPECT_EQ(answers.titles, QStringList{"Usuń piloty"});
        EXPECT_EQ(answers.texts, QStringList{QString::fromUtf8("Usunąć 4 zaznaczone piloty?")});
        EXPECT_EQ(Serials(), (QList<uint32_t>{11, 22, 33, 44, 55, 66}));
    }
    ModalAnswers answers{PressMessageButton(1)}; // "Skasuj"
    page->MBB_delClick();
    // Deleted remotes stay in their places with serial 0, so the positions of the others do not
    // move.
    EXPECT_EQ(Serials(), (QList<uint32_t>{11, 0, 0, 0, 0, 66}));
    EXPECT_EQ(actions, QStringList{QString::fromUtf8("usunięcie 4 pilotów")});
    // After the delete, the current row is the first row still holding a remote below the deleted
    // rows.
    EXPECT_EQ(page->SelectedRow(), 5);

    // One remote keeps its own question.
    Click(0, ColName);
    answers.Add(PressMessageButton(1));
    page->MBB_delClick();
    EXPECT_EQ(answers.titles.value(1), "Usuń pilot");
    EXPECT_EQ(answers.texts.value(1), "Pilot:  1 \"R11\", sn:\u00A011.");
    EXPECT_EQ(actions.value(1), QString::fromUtf8("usunięcie pilota 11"));
}

TEST_F(RowsTest, AKeyTypedIntoOneOfTheSelectedRowsGoesToAllOrIsRefused) {
    for (uint32_t sn : {11u, 22u, 33u, 44u})
        Add(sn, "R");
    list.Defidx = 0;
    Make();
    // Rows 0 to 2 are selected through the key 2 column. Row 3 stays out and keeps its own key 2.
    Click(0, ColKey1 + 1);
    Click(2, ColKey1 + 1, Qt::ShiftModifier);
    TypeIntoCurrent("3,2");
    for (int row = 0; row < 4; ++row)
        EXPECT_EQ(list[row].GetKeyStr(1), row < 3 ? "2,3" : "2") << row;
    EXPECT_EQ(actions, QStringList{QString::fromUtf8("przycisk 2 dla 3 pilotów")});

    ModalAnswers answers{PressMessageButton(2)};
    TypeIntoCurrent("45");
    // The refusal message may come after the commit returns, so the test waits for it.
    ASSERT_TRUE(WaitFor([&] { return answers.Given() == 1; }));
    EXPECT_TRUE(answers.texts.value(0).startsWith(QString::fromUtf8("Moduł ZV-4 nie ma wyjść: 5.")))
        << qPrintable(answers.texts.value(0));
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(list[row].GetKeyStr(1), "2,3") << "a refusal changes no row";
    // A refused value adds no step and leaves the pattern where it was.
    EXPECT_EQ(actions.size(), 1);
    EXPECT_EQ(list.Defidx, 0);
}
