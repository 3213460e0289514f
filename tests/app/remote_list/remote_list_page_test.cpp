/*
 * Drives RemoteListPage as a user does: typing into cells through the grid's editor, the add,
 * delete and import buttons, header sorting, search and filter, choosing the pattern, the name
 * editor, and the pixels painted for bars and marks. PageTest owns a Project, and its list, status
 * and bit arrays are references to that project's parts, so data set before Make() is what the
 * page shows, and the page's edits land back in them. Make() builds the page and connects a
 * counter of Edited change notices. Modal questions are answered by ModalAnswers with scripted
 * button presses, and tests check both the answers given and the list afterwards.
 */
#include "app/project/project.h"
#include "app/remote_list/plt_name_editor.h"
#include "app/remote_list/plt_table_model.h"
#include "app/remote_list/remote_list_page.h"
#include "controls/my_bit_btn.h"
#include "controls/painted_controls.h"
#include "controls/program_fonts.h"
#include "device/slot_bits.h"
#include "device/status_record.h"
#include "link/comm64.h"
#include "link/conversation.h"
#include "support/gui_test_support.h"
#include "support/named_child.h"
#include "support/pixel_probe.h"
#include "support/record_builders.h"
#include "support/remote_list_grid.h"
#include "support/scripted_questions.h"
#include "support/test_files.h"

#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QToolTip>
#include <gtest/gtest.h>

using namespace PltGrid;

namespace {

struct PageTest : ::testing::Test {
    void SetUp() override {
        GuiApp();
        SetupProgramFonts();
    }
    // Replaces any earlier page, so one test can build the page in each mode in turn.
    void Make(bool serviceMode = false) {
        page = std::make_unique<RemoteListPage>(project, serviceMode);
        page->resize(860, 600);
        page->show();
        connect(page.get());
    }
    void connect(RemoteListPage* p) {
        // Only ProjectChange::Edited is counted; other change notices leave edits alone.
        QObject::connect(&project, &Project::changed, p, [this](ProjectChange why) {
            edits += why == ProjectChange::Edited ? 1 : 0;
        });
    }
    TStringGrid* Grid() const { return ListGrid(page.get()); }
    PltTableModel* Model() const { return ListModel(page.get()); }
    TEdit* SearchBox() const { return Named<TEdit>(page.get(), "EditSR"); }
    QModelIndex Cell(int row, int column) const { return Model()->index(row, column); }
    // Types text into a cell through the grid's editor, as a user does.
    void Type(int row, int column, const QString& text) {
        page->SelectCell(row, column);
        QTest::keyClick(Grid(), Qt::Key_F2);
        auto* editor = Grid()->focusWidget();
        ASSERT_NE(editor, Grid()) << "no editor opened";
        auto* line = qobject_cast<QLineEdit*>(editor);
        ASSERT_TRUE(line);
        line->selectAll();
        QTest::keyClicks(line, text);
        QTest::keyClick(line, Qt::Key_Return);
        QCoreApplication::processEvents();
    }

    // Read through the list's lambda at each query, so a test can change the output count after
    // the list is built.
    uint8_t outputs = 4; // of the controller
    Project project;
    // Declared after outputs and project, so both exist before the list is assigned; the lambda
    // captures this, not the current value.
    PltList& list = project.PltList = PltList{[this] { return outputs; }};
    TStatClass& status = project.ZvStatus;
    QByteArray& slotBits = project.PltBitList;
    QByteArray& lvBits = project.Plt_LV_List;
    std::unique_ptr<RemoteListPage> page;
    int edits = 0;
};

// A keyfob list of 341 records: record 0 holds a serial number that is never taken.
QString WriteKqList(const QTemporaryDir& dir, const QString& name, const QList<uint32_t>& serials) {
    QList<QByteArray> records;
    for (uint32_t sn : serials)
        records.append(KqRecord(sn, "K" + QByteArray::number(sn)));
    const QString path = dir.filePath(name);
    EXPECT_TRUE(WriteFile(path, KqFileBytes(records)));
    return path;
}

// The horizontal spread of the ink darker than the header's cream in one pixel row of a
// section: wide at the base of the order's arrow, narrow at its tip, -1 without ink.
int InkSpread(const QImage& header, int y, int left, int right) {
    int first = -1;
    int last = -1;
    for (int x = left; x < right; ++x)
        if (qGray(header.pixel(x, y)) < 200) {
            first = first < 0 ? x : first;
            last = x;
        }
    return first < 0 ? -1 : last - first;
}

// Reddish ink, as the name editor's counter has when more did not fit.
bool HasRedInk(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // A pixel with strong red and weak green and blue counts as reddish.
            if (c.red() > 150 && c.green() < 90 && c.blue() < 90)
                return true;
        }
    return false;
}

} // namespace

TEST_F(PageTest, SerialTypedAfterTheLastRemoteCreatesOneWithThePatternKeys) {
    list.GenerateNewPlt(100, "Wzór");
    list[0].SetKeyStr(0, "2");
    list[0].SetKeyStr(5, "1,4");
    Make();
    // Row 1 is the entry row after the only remote, so typing a serial there creates a remote at
    // position 1.
    Type(1, ColSn, "4321");
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[1].sn(), 4321u);
    EXPECT_EQ(list[1].idx(), 1);
    // The name carries the position counted from 1, padded, because it is given before the serial
    // is set.
    EXPECT_EQ(list[1].nazwa(), "Pilot    2 ") << "named by its position before the serial is set";
    EXPECT_EQ(list[1].GetKeyStr(0), "2");
    EXPECT_EQ(list[1].GetKeyStr(5), "1,4");
    EXPECT_GT(edits, 0);

    // 268435456 parses as 0, so no remote is created in the entry row.
    Type(2, ColSn, "268435456"); // above the limit counts as nothing typed
    EXPECT_EQ(list.size(), 2);
    Type(1, ColName, "Brama wjazdowa");
    Type(1, ColKey1 + 2, "3,1");
    EXPECT_EQ(list[1].nazwa(), "Brama wjazdowa");
    // "3,1" sets outputs 1 and 3, bits 0 and 2: 0x01 | 0x04 = 0x05.
    EXPECT_EQ(list[1].KeyMask(2), 0x05);
    EXPECT_TRUE(Model()->flags(Cell(2, ColSn)) & Qt::ItemIsEditable);
    // Row 2 is the new entry row and is editable; row 3 lies beyond it and is not even enabled.
    EXPECT_FALSE(Model()->flags(Cell(3, ColSn)) & Qt::ItemIsEnabled) << "grey rows stay out";
    EXPECT_FALSE(Model()->flags(Cell(1, ColBattery)) & Qt::ItemIsEditable);
}

// The record holds 16 characters of the 8-bit code page: others are refused as typed.
TEST_F(PageTest, NameEditorTakesOnlyWhatTheCodePageHolds) {
    list.GenerateNewPlt(100, "Wzór");
    Make();
    page->SelectCell(0, ColName);
    QTest::keyClick(Grid(), Qt::Key_F2);
    auto* line = qobject_cast<QLineEdit*>(Grid()->focusWidget());
    ASSERT_TRUE(line);
    line->clear();
    // Each character is inserted on its own, as typing does, so each one is accepted or refused by
    // itself.
    for (const QChar c : QString::fromUtf8("Жук Łódź € 漢 brama wjazdowa"))
        line->insert(QString(c)); // as typing inserts it
    QTest::keyClick(line, Qt::Key_Return);
    QCoreApplication::processEvents();
    // The Cyrillic and Han characters are refused while the spaces around them stay, and the rest
    // is cut at 16 characters.
    EXPECT_EQ(list[0].nazwa(), QString::fromUtf8(" Łódź €  brama w"));
}

TEST_F(PageTest, DuplicateTypedAsksAndClearsTheSecondEntry) {
    list.GenerateNewPlt(500, "a");
    list.GenerateNewPlt(600, "b");
    Make();
    // Button 2 is pressed on the duplicate question; the second entry is then cleared to serial 0.
    ModalAnswers answers{PressMessageButton(2)};
    Type(1, ColSn, "500");
    ASSERT_TRUE(WaitFor([&] { return answers.Given() == 1; }));
    ASSERT_TRUE(WaitFor([&] { return list[1].sn() == 0; }));
    EXPECT_EQ(answers.titles.value(0), "Nr seryjny: 500");
    EXPECT_EQ(list[0].sn(), 500u);
    // The edit row ends on row 0, where serial 500 already was.
    EXPECT_EQ(Model()->EditRow, 0);
}

TEST_F(PageTest, AddingWithoutALink) {
    Make();
    page->MBB_addClick();
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list[0].idx(), 0);
    EXPECT_EQ(list[0].nazwa(), "Pilot    1 ");
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(list[0].GetKeyStr(k), k < 4 ? QString::number(k + 1) : QString());
    EXPECT_EQ(page->SelectedRow(), 0);

    // Positions 0, 1 and 1023: the next one renumbers to 0, 1, 2 and takes 3.
    list.clear();
    for (int position : {0, 1, 1023})
        list.GenerateNewPltAt(position, uint32_t(position + 10));
    page->MBB_addClick();
    ASSERT_EQ(list.size(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(list[i].idx(), i);
    EXPECT_EQ(page->SelectedRow(), 3);

    // With the list full, the add shows a message under the title checked below and adds nothing.
    while (list.size() < PltList::MaxRemotes)
        list.GenerateNewPlt(uint32_t(list.size() + 100));
    ModalAnswers answers{PressMessageButton(2)};
    page->MBB_addClick();
    EXPECT_EQ(answers.titles, QStringList{"Dodawanie pilotów"});
    EXPECT_EQ(list.size(), PltList::MaxRemotes);
}

TEST_F(PageTest, AddingWithALinkGivesTheDialogTheListsCallbacks) {
    ScriptedQuestions questions;
    Conversation link(questions);
    Make();
    page->SetLink(&link);
    int shown = 0;
    page->SetAddDialog([&](const NewRemoteCallbacks&) { ++shown; });
    // With no worker on the link, the remote is added at once and the dialog never opens.
    page->MBB_addClick(); // no worker: added at once
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(list.size(), 1);

    const NewRemoteCallbacks c = page->Callbacks();
    QByteArray notice("\x06\x00\x05\x39\x30\x00\x00", 7); // position 5, serial 12345
    emit link.RemoteHeard(notice);
    uint16_t index = 77;
    uint32_t sn = 1;
    uint16_t count = 0;
    c.Get_IDX_SN(index, sn, count);
    EXPECT_EQ(index, 5);
    EXPECT_EQ(sn, 12345u);
    EXPECT_EQ(count, 1);
    // A notice is handed out once: the next call gives serial 0 but leaves the index as it was.
    c.Get_IDX_SN(index, sn, count); // the notice was taken
    EXPECT_EQ(index, 5);
    EXPECT_EQ(sn, 0u);

    EXPECT_EQ(c.IsUniqueSN(12345), PltList::NotFound);
    c.SetNewPlt(12345, QString());
    // After SetNewPlt the serial is found at row 1, behind the remote added above.
    EXPECT_EQ(c.IsUniqueSN(12345), 1);
    EXPECT_EQ(c.IsUniqueSN(0), PltList::ZeroSerial);
    EXPECT_EQ(list[1].nazwa(), "Pilot 12345 ");

    // A full list with deleted remotes makes room before the count is given.
    while (list.size() < PltList::MaxRemotes)
        list.GenerateNewPlt(uint32_t(list.size() + 100000));
    list[3].setSn(0);
    list[700].setSn(0);
    c.Get_IDX_SN(index, sn, count); // with the remote "Dodaj" added above: three removed
    EXPECT_EQ(count, PltList::MaxRemotes - 3);
    // The removed places are closed up, so positions run 0 to count - 1 and the last remote's
    // position is MaxRemotes - 4.
    EXPECT_EQ(list[list.size() - 1].idx(), PltList::MaxRemotes - 4);
}

TEST_F(PageTest, DeleteAsksThenSelectsBelowOrAbove) {
    for (uint32_t sn : {11u, 22u, 33u})
        list.GenerateNewPlt(sn, "R" + QString::number(sn));
    Make();
    {
        ModalAnswers answers{PressMessageButton(2)}; // "Zrezygnuj"
        page->SelectCell(1, ColName);
        page->MBB_delClick();
        EXPECT_EQ(list[1].sn(), 22u);
        EXPECT_EQ(page->SelectedRow(), 1);
    }
    ModalAnswers answers{PressMessageButton(1), PressMessageButton(1)};
    page->MBB_delClick();
    // Deleting only sets the serial to 0; the remote keeps its row and position.
    EXPECT_EQ(list[1].sn(), 0u) << "kept in the list until the next write";
    EXPECT_EQ(list.size(), 3);
    EXPECT_EQ(page->SelectedRow(), 2) << "a middle row: the one below";
    page->MBB_delClick();
    EXPECT_EQ(list[2].sn(), 0u);
    EXPECT_EQ(page->SelectedRow(), 1) << "the last row: the one above";
    EXPECT_EQ(answers.titles, (QStringList{"Usuń pilot", "Usuń pilot"}));
    // Each confirmed delete sends one Edited notice; the cancelled one sends none.
    EXPECT_EQ(edits, 2);
    const int asked = answers.Given();
    page->MBB_delClick(); // a deleted remote is not asked about again
    EXPECT_EQ(answers.Given(), asked);
}

// Counts the Enter presses that reach a widget.
struct EnterCounter : QObject {
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Return)
            ++count;
        // Returning false lets every key press through; the filter only counts.
        return false;
    }
};

TEST_F(PageTest, SearchFromTheBoxSelectsTheCells) {
    list.GenerateNewPlt(1234, "x");
    list.GenerateNewPlt(5, "Remote 1234");
    Make();
    EnterCounter window;
    page->installEventFilter(&window);
    // Starting from row 2, the search wraps round to row 0, whose serial is 1234.
    page->SelectCell(2, ColKey1); // the search wraps round to the first remote
    SearchBox()->setText("1234");
    QTest::keyClick(SearchBox(), Qt::Key_Return);
    EXPECT_EQ(page->SelectedRow(), 0) << "Enter searches";
    EXPECT_EQ(page->SelectedColumn(), ColSn);
    EXPECT_EQ(window.count, 0) << "Enter is swallowed: the window never sees it";
    // The button goes on from the last hit to the next one, the name "Remote 1234" on row 1.
    page->MBB_searchClick();
    EXPECT_EQ(page->SelectedRow(), 1);
    EXPECT_EQ(page->SelectedColumn(), ColName);
}

TEST_F(PageTest, HeaderClicksSortAndThePatternFollowsSpaceAndClicks) {
    list.GenerateNewPlt(30, "Celina");
    list.GenerateNewPlt(10, "Adam");
    list.GenerateNewPlt(20, "Bogdan");
    Make();
    QHeaderView* header = Grid()->horizontalHeader();
    emit header->sectionClicked(ColName);
    EXPECT_EQ(list.sortType, "name");
    EXPECT_EQ(list[0].nazwa(), "Adam");
    emit header->sectionClicked(ColSn);
    EXPECT_EQ(list[0].sn(), 10u);
    // ColKey1 sets no order, so sortType stays "sn".
    emit header->sectionClicked(ColKey1); // other columns do not sort
    EXPECT_EQ(list.sortType, "sn");
    emit header->sectionClicked(ColNo);
    // ColNo clears sortType and puts the list back in position order, with serial 30 first.
    EXPECT_EQ(list.sortType, "");
    EXPECT_EQ(list[0].sn(), 30u);

    Grid()->setFocus();
    page->SelectCell(2, ColPattern);
    // Space on the pattern cell makes row 2 the pattern.
    QTest::keyClick(Grid(), Qt::Key_Space);
    EXPECT_EQ(list.Defidx, 2);
    const QRect cell = Grid()->visualRect(Cell(1, ColPattern));
    QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(list.Defidx, 1);
    const QRect beyond = Grid()->visualRect(Cell(3, ColPattern));
    // Row 3 holds no remote, so clicking it leaves the pattern on row 1.
    QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, {}, beyond.center());
    EXPECT_EQ(list.Defidx, 1) << "a row without a remote is never the pattern";
}

TEST_F(PageTest, ServiceSwitchShowsThreeMoreColumns) {
    list.GenerateNewPlt(7);
    Make(false);
    EXPECT_EQ(Model()->columnCount(), 11);
    // A second Make() builds a fresh page in service mode on the same project.
    Make(true);
    EXPECT_EQ(Model()->columnCount(), 14);
    EXPECT_EQ(Grid()->columnWidth(ColRecord), 126);
    EXPECT_EQ(Grid()->horizontalHeader()->height(), 38);
    EXPECT_EQ(Grid()->rowHeight(0), 18);
}

TEST_F(PageTest, PixelsOfBarsLastKeyAndBattery) {
    list.GenerateNewPlt(1, "a");
    list.GenerateNewPlt(2, "b");
    QByteArray s(TStatClass::RecordSize, '\0');
    // Same layout as LastKeyStatus: position 1 in bytes 26 and 27, key 2 written as 1 in byte 28,
    // and the reception flag set.
    s[1] = 4;
    s[21] = char(0x80);
    s[27] = 1;     // position 1
    s[28] = 2 - 1; // key 2
    status.SetData(s, true);
    lvBits = SlotBits::Empty();
    SlotBits::Set(lvBits, 0);
    Make();
    // No selection and no current cell, so no highlight covers the pixels probed below.
    Grid()->clearSelection();
    Grid()->setCurrentIndex(QModelIndex());
    const QImage header = Grid()->horizontalHeader()->grab().toImage();
    const int key1 = Grid()->columnViewportPosition(ColKey1);
    // Column 3: yellow, green, red from the top slot down, the lowest ending at the bottom.
    EXPECT_EQ(QColor(header.pixel(key1 + 20, 37)), BarRed);
    EXPECT_EQ(QColor(header.pixel(key1 + 20, 37 - 8)), BarGreen);
    EXPECT_EQ(QColor(header.pixel(key1 + 20, 37 - 16)), BarYellow);
    EXPECT_EQ(QColor(header.pixel(key1 + 20, 37 - 22)), HeaderFill);

    const QImage grid = Grid()->viewport()->grab().toImage();
    const QRect last = Grid()->visualRect(Cell(1, ColKey1 + 1));
    // Probed near the cell's bottom right corner, inside the mark.
    EXPECT_EQ(QColor(grid.pixel(last.right() - 2, last.bottom() - 1)), PltGrid::LastKey);
    const QRect battery = Grid()->visualRect(Cell(0, ColBattery));
    EXPECT_NE(FindColour(grid.copy(battery), QColor(210, 30, 30).rgb()), QPoint(-1, -1));
    const QRect noBattery = Grid()->visualRect(Cell(1, ColBattery));
    EXPECT_EQ(FindColour(grid.copy(noBattery), QColor(210, 30, 30).rgb()), QPoint(-1, -1));
    // Row 5 is well past the entry row, so it is painted BeyondList.
    const QRect grey = Grid()->visualRect(Cell(5, ColName));
    EXPECT_EQ(QColor(grid.pixel(grey.center())), BeyondList);
}

TEST_F(PageTest, ImportCountsInTheMessageAndTheListFillsToTheLimit) {
    QTemporaryDir dir;
    const QString lower = WriteKqList(dir, "lista.kq2", {5, 6, 5, 7});
    const QString other = WriteKqList(dir, "lista.txt", {8});
    Make();
    QString asked;
    QString chosen;
    page->SetImportQuestion(
        [&](QWidget*, const QString& title, const QString& folder, const QString& filter) {
            asked = title + "|" + folder + "|" + filter;
            return chosen;
        });
    // chosen is still empty, so the question returns no file and the list stays empty.
    page->MBB_importClick(); // cancelled: nothing happens
    EXPECT_TRUE(asked.startsWith("Import pilotów|"));
    EXPECT_TRUE(asked.endsWith("|Dane modułu KQ2/KQ4 (*.KQ? *.kq?);;Dane modułu ZV (*.ZV *.zv)"));
    EXPECT_TRUE(list.isEmpty());

    struct Case {
        QString file;
        QString message;
        int size;
    };
    // The first file holds 4 records with serial 5 twice, so 3 are added; the second import of it
    // adds none, and the .txt file yields no records.
    const Case cases[] = {
        {lower, "Odczytano z pliku 4 piloty.\nDodano 3 nowe piloty.", 3},
        {lower, "Odczytano z pliku 4 piloty.\nDodano 0 nowych pilotów.", 3},
        {other, "Odczytano z pliku 0 pilotów.\nDodano 0 nowych pilotów.", 3},
    };
    for (const Case& c : cases) {
        chosen = c.file;
        QString message;
        ModalAnswers answers{[&](QWidget* modal) {
            auto* box = qobject_cast<TFormMySuperMessageBox*>(modal);
            message = box->MessageLabel()->text();
            box->Button(2)->click();
        }};
        page->MBB_importClick();
        EXPECT_EQ(message, c.message) << qPrintable(c.file);
        EXPECT_EQ(list.size(), c.size);
    }
    EXPECT_EQ(list.FindSerial(KqRecordZeroSerial), PltList::NotFound) << "record 0 is never taken";

    // With 1020 remotes and 10 offered, the import stops once the list reaches MaxRemotes.
    while (list.size() < 1020)
        list.GenerateNewPlt(uint32_t(list.size() + 100000));
    QList<uint32_t> ten;
    for (uint32_t sn = 1; sn <= 10; ++sn)
        ten.append(sn + 10);
    chosen = WriteKqList(dir, "ten.KQ4", ten);
    ModalAnswers answers{PressMessageButton(2)};
    page->MBB_importClick();
    EXPECT_EQ(list.size(), PltList::MaxRemotes);
}

TEST_F(PageTest, HeaderClicksSortBothWaysWithTheArrowAndSelectNoColumn) {
    for (const char* name : {"Pilot 10", "Pilot 2", "pilot 1", "Brama"})
        list.GenerateNewPlt(uint32_t(list.size() + 50), name);
    Make();
    page->SelectCell(0, ColSn); // "Pilot 10"
    QHeaderView* header = Grid()->horizontalHeader();
    const auto click = [&](int column) {
        const QPoint centre(header->sectionViewportPosition(column) +
                                header->sectionSize(column) / 2,
                            header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, centre);
    };
    const auto names = [&] {
        QStringList out;
        for (const TpilotClass& remote : list.Items())
            out.append(remote.nazwa());
        return out;
    };
    // The arrow's tip row and base row, above the caption of the column that sets the order.
    const auto arrowPointsUp = [&](int column) {
        const QImage image = header->grab().toImage();
        const int left = header->sectionViewportPosition(column);
        const int right = left + header->sectionSize(column);
        const int top = InkSpread(image, 3, left, right);
        const int bottom = InkSpread(image, 7, left, right);
        EXPECT_GE(top, 0) << "no arrow over column " << column;
        return top < bottom;
    };

    click(ColName);
    // Names sort without regard to letter case, with their numbers as numbers, so "Pilot 2" comes
    // before "Pilot 10".
    EXPECT_EQ(names(), (QStringList{"Brama", "pilot 1", "Pilot 2", "Pilot 10"}));
    EXPECT_TRUE(arrowPointsUp(ColName));
    EXPECT_EQ(InkSpread(header->grab().toImage(), 3, header->sectionViewportPosition(ColSn),
                        header->sectionViewportPosition(ColName) - 1),
              -1)
        << "no arrow over the other columns";
    EXPECT_EQ(Grid()->selectionModel()->selectedIndexes().size(), 1)
        << "a header click selects no column";
    // "Pilot 10" moves to row 3, and the current cell goes with it.
    EXPECT_EQ(page->SelectedRow(), 3) << "the current cell stays on its remote";
    EXPECT_EQ(page->SelectedColumn(), ColSn);

    click(ColName);
    EXPECT_EQ(names(), (QStringList{"Pilot 10", "Pilot 2", "pilot 1", "Brama"}));
    EXPECT_FALSE(arrowPointsUp(ColName));
    EXPECT_EQ(page->SelectedRow(), 0);

    // Clicking a different column starts ascending, whatever the order of the previous one.
    click(ColSn); // another column starts ascending
    EXPECT_EQ(list.sortType, "sn");
    EXPECT_FALSE(list.sortDescending);
    EXPECT_TRUE(arrowPointsUp(ColSn));
    click(ColKey1); // a column that sets no order changes nothing and selects nothing
    EXPECT_EQ(list.sortType, "sn");
    EXPECT_EQ(Grid()->selectionModel()->selectedIndexes().size(), 1);
}

TEST_F(PageTest, SearchSaysWhenNothingMatchesAndCentresItsHit) {
    for (int i = 0; i < 300; ++i)
        list.GenerateNewPlt(uint32_t(1000 + i), i == 250 ? "Szukany" : "Zwykły");
    Make();
    QLabel* note = page->findChild<QLabel*>("Label_search");
    ASSERT_TRUE(note);
    page->SelectCell(3, ColName);
    // The margins before any note, compared with the margins after the note is shown and after it
    // is removed.
    const QMargins margins = SearchBox()->textMargins();

    SearchBox()->setText("xyz");
    QTest::keyClick(SearchBox(), Qt::Key_Return);
    EXPECT_TRUE(note->isVisible());
    EXPECT_EQ(note->text(), "Nie znaleziono");
    EXPECT_EQ(page->SelectedRow(), 3) << "the current cell stays";
    const auto* clear = SearchBox()->findChild<QToolButton*>();
    ASSERT_TRUE(clear);
    EXPECT_TRUE(SearchBox()->rect().contains(note->geometry()));
    EXPECT_LE(note->geometry().right(), clear->geometry().left()) << "clear of the clear mark";
    // The right margin grows by at least the note's width, so typed text does not run under the
    // note.
    EXPECT_GE(SearchBox()->textMargins().right(), margins.right() + note->width())
        << "the text keeps clear of the note";

    QTest::keyClick(SearchBox(), Qt::Key_Backspace);
    EXPECT_FALSE(note->isVisible()) << "the note goes as the text changes";
    EXPECT_EQ(SearchBox()->textMargins(), margins);

    SearchBox()->setText("szukany");
    page->MBB_searchClick();
    EXPECT_FALSE(note->isVisible());
    ASSERT_EQ(page->SelectedRow(), 250);
    const QRect hit = Grid()->visualRect(Cell(250, ColName));
    // The grid scrolls by whole rows: the middle within two of them.
    EXPECT_NEAR(hit.center().y(), Grid()->viewport()->height() / 2, 2 * RowHeight)
        << "the hit in the middle of the view";
}

TEST_F(PageTest, FiltrujShowsOnlyTheMatchingRemotesAsTheBoxIsTyped) {
    list.GenerateNewPlt(7000, "Brama wjazdowa");
    list.GenerateNewPlt(7100, "Garaż");
    list.GenerateNewPlt(8170, "brama boczna");
    Make();
    auto* filter = page->findChild<TMyCheckBox*>("CB_filter");
    ASSERT_TRUE(filter);
    EXPECT_EQ(filter->text(), "filtruj");
    // The serial numbers of the remotes shown, and how many other rows are shown.
    const auto shown = [&] {
        QList<uint32_t> serials;
        int others = 0;
        for (int row = 0; row < DataRows; ++row)
            if (!Grid()->isRowHidden(row)) {
                if (HoldsRemote(list, row))
                    serials.append(list[row].sn());
                else
                    ++others;
            }
        return std::make_pair(serials, others);
    };
    const auto typed = [&](const QString& text) {
        SearchBox()->clear();
        QTest::keyClicks(SearchBox(), text);
        return shown();
    };
    const QList<uint32_t> all{7000, 7100, 8170};
    // With the filter off, all three remotes and all DataRows - 3 empty rows stay shown.
    EXPECT_EQ(typed("bra"), std::make_pair(all, DataRows - 3)) << "off: typing hides nothing";

    QTest::mouseClick(filter, Qt::LeftButton, {}, filter->CheckBoxRect().center());
    ASSERT_TRUE(filter->isChecked());
    // With the filter on, the empty rows are hidden too, and only names containing "bra" in any
    // letter case are shown.
    EXPECT_EQ(shown(), std::make_pair(QList<uint32_t>{7000, 8170}, 0)) << "on: the box filters";
    struct Case {
        const char* text;
        QList<uint32_t> serials;
    };
    const Case cases[] = {
        {"BRAMA B", {8170}}, // names in any letter case
        {"71", {7100}},      // serial numbers
        {"brama x", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(typed(c.text), std::make_pair(c.serials, 0)) << c.text;
    EXPECT_TRUE(page->findChild<QLabel*>("Label_search")->isVisible()) << "nothing matches";

    typed("bra");
    // Sorting by name puts "brama boczna" before "Brama wjazdowa", and the filter keeps hiding
    // "Garaż".
    emit Grid()->horizontalHeader()->sectionClicked(ColName); // "Garaż" now last
    EXPECT_EQ(shown(), std::make_pair(QList<uint32_t>{8170, 7000}, 0)) << "after a sort too";

    // Empty text with the filter still on shows every remote again, along with the empty rows.
    EXPECT_EQ(typed(""), std::make_pair(QList<uint32_t>{8170, 7000, 7100}, DataRows - 3));
    typed("gar");
    // Turning the filter off shows every row even though "gar" is still typed.
    filter->setChecked(false);
    EXPECT_EQ(shown().second, DataRows - 3) << "off again: everything shows";
}

// The page follows the project's news by itself: records a read brings are filtered as they
// come, and an opened project starts with an empty search box.
TEST_F(PageTest, FollowsTheProjectsNewsWithoutBeingTold) {
    Make();
    auto* filter = Named<TMyCheckBox>(page.get(), "CB_filter");
    QTest::mouseClick(filter, Qt::LeftButton, {}, filter->CheckBoxRect().center());
    QTest::keyClicks(SearchBox(), "brama");
    // Builds a raw record the way a read delivers it, with position, serial and name.
    const auto record = [](uint16_t position, uint32_t sn, const char* name) {
        TpilotClass remote;
        remote.SetIndex(position);
        remote.setSn(sn);
        remote.setNazwa(QString::fromUtf8(name));
        return remote.GetData();
    };
    // The records reach the page only through the project's own change notice, and the typed
    // filter is applied to them as they arrive.
    project.TakeListPart(QByteArray(), {record(0, 7000, "Brama"), record(1, 7100, "Garaż")});
    EXPECT_FALSE(Grid()->isRowHidden(0)) << "the matching remote shows";
    EXPECT_TRUE(Grid()->isRowHidden(1)) << "the other one is filtered out";

    // An Opened notice for the whole project clears the search box.
    project.Changed(ProjectChange::Opened, ProjectPart::Whole);
    EXPECT_TRUE(SearchBox()->text().isEmpty());
}

TEST_F(PageTest, KeyNamingOutputsTheControllerLacksIsRefusedWithAMessage) {
    struct Case {
        uint8_t outputs;
        const char* typed;
        QString key; // afterwards
        QString message;
    };
    const QString keeps = " Przycisk zachowuje dotychczasowe wyjścia.";
    const Case cases[] = {
        {4, "59", "1", "Moduł ZV-4 nie ma wyjść: 5, 9. Dostępne wyjścia: 1–4." + keeps},
        {4, "1,5,5", "1", "Moduł ZV-4 nie ma wyjść: 5. Dostępne wyjścia: 1–4." + keeps},
        {4, "0", "1", "Moduł ZV-4 nie ma wyjść: 0. Dostępne wyjścia: 1–4." + keeps},
        {1, "2", "1", "Moduł ZV-1 nie ma wyjść: 2. Dostępne wyjścia: 1." + keeps},
        {2, "2,1", "1,2", ""},
        {4, " ", "", ""}, // emptied on purpose
    };
    list.GenerateNewPlt(5, "Brama");
    Make();
    for (const Case& c : cases) {
        // Changes the output count the list asks for before each case; the key is then set back to
        // "1" and the edit count reset.
        outputs = c.outputs;
        list[0].SetKeyStr(0, "1");
        edits = 0;
        ModalAnswers answers{PressMessageButton(2)};
        Type(0, ColKey1, c.typed);
        if (!c.message.isEmpty()) {
            ASSERT_TRUE(WaitFor([&] { return answers.Given() == 1; })) << c.typed;
        }
        QCoreApplication::processEvents();
        EXPECT_EQ(list[0].GetKeyStr(0), c.key) << c.typed;
        EXPECT_EQ(answers.texts, c.message.isEmpty() ? QStringList() : QStringList{c.message})
            << c.typed;
        // value(0, default) also passes when no question was asked.
        EXPECT_EQ(answers.titles.value(0, "Wyjścia sterowane pilotem"),
                  "Wyjścia sterowane pilotem");
        // A refused key counts no edit; an accepted one counts exactly one, including a key
        // emptied with a space.
        EXPECT_EQ(edits, c.message.isEmpty() ? 1 : 0) << c.typed;
    }
}

TEST_F(PageTest, NameEditorCountsItsCharactersAndSaysWhenMoreDidNotFit) {
    list.GenerateNewPlt(100, "Brama");
    Make();
    page->SelectCell(0, ColName);
    QTest::keyClick(Grid(), Qt::Key_F2);
    auto* editor = qobject_cast<PltNameEditor*>(Grid()->focusWidget());
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->maxLength(), 16);
    EXPECT_EQ(editor->toolTip(), "Nazwa: najwyżej 16 znaków");
    EXPECT_EQ(editor->CounterText(), "5/16");
    // The editor is wider than its cell by the counter's width, so the counter does not cover the
    // text.
    EXPECT_EQ(editor->width(),
              Grid()->visualRect(Cell(0, ColName)).width() + editor->CounterWidth())
        << "the counter has room of its own";
    const auto counter = [&] {
        const QImage image = editor->grab().toImage();
        return image.copy(image.width() - editor->CounterWidth(), 0, editor->CounterWidth(),
                          image.height());
    };
    EXPECT_NE(FindColour(counter(), qRgb(128, 128, 128)), QPoint(-1, -1)) << "the counter shows";
    EXPECT_FALSE(HasRedInk(counter()));

    const QString limit = "Nazwa może mieć najwyżej 16 znaków: nadmiarowych znaków nie przyjęto.";
    editor->selectAll();
    QTest::keyClicks(editor, "Brama wjazdowa glowna");
    // Typing stops at 16 characters, and the rest of the text is dropped.
    EXPECT_EQ(editor->text(), "Brama wjazdowa g");
    EXPECT_EQ(editor->CounterText(), "16/16");
    EXPECT_TRUE(editor->Overflowed());
    EXPECT_TRUE(HasRedInk(counter()));
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), limit);

    QTest::keyClick(editor, Qt::Key_Backspace);
    EXPECT_FALSE(editor->Overflowed());
    QTest::keyClicks(editor, "g");
    // Backspace clears the overflow, and one more character brings the text back to exactly 16
    // without setting it again.
    EXPECT_FALSE(editor->Overflowed()) << "exactly 16 characters fit";
    EXPECT_FALSE(HasRedInk(counter()));

    editor->clear();
    QApplication::clipboard()->setText("Wjazd od strony ogrodu");
    // A paste longer than 16 characters is cut too, and the overflow is reported just as for
    // typing.
    editor->paste();
    EXPECT_TRUE(editor->Overflowed()) << "a paste that does not fit is said too";
    EXPECT_EQ(QToolTip::text(), limit);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(list[0].nazwa(), "Wjazd od strony ");
}

TEST_F(PageTest, FullListSaysHowManyMarkedRemotesFreeTheirPlacesOnTheWrite) {
    while (list.size() < PltList::MaxRemotes)
        list.GenerateNewPlt(uint32_t(list.size() + 100));
    Make();
    const QString full = "Brak miejsca na nowego pilota.";
    const QString then = " Potem można dodać nowe piloty.";
    struct Case {
        int marked;
        QString message;
    };
    const Case cases[] = {
        {0, full},
        {1, full +
                "\nDo usunięcia oznaczono 1 pilota: jego miejsce zwolni się przy zapisie do "
                "modułu („Wyślij dane”)." +
                then},
        {3, full +
                "\nDo usunięcia oznaczono 3 piloty: ich miejsca zwolnią się przy zapisie do "
                "modułu („Wyślij dane”)." +
                then},
        {12, full +
                 "\nDo usunięcia oznaczono 12 pilotów: ich miejsca zwolnią się przy zapisie "
                 "do modułu („Wyślij dane”)." +
                 then},
    };
    for (const Case& c : cases) {
        // Rows 0, 50, 100 and so on are reused from case to case, so the number of marked remotes
        // equals c.marked at each add.
        for (int i = 0; i < c.marked; ++i)
            list[i * 50].setSn(0);
        ModalAnswers answers{PressMessageButton(2)};
        page->MBB_addClick();
        EXPECT_EQ(answers.titles, QStringList{"Dodawanie pilotów"});
        EXPECT_EQ(answers.texts, QStringList{c.message}) << c.marked;
        // Marked remotes keep their places, so the list stays full and nothing is added.
        EXPECT_EQ(list.size(), PltList::MaxRemotes) << "the marked remotes stay until the write";
    }
}
