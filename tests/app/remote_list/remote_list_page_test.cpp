#include "comm64.h"
#include "gui_test_support.h"
#include "link_session.h"
#include "my_bit_btn.h"
#include "painted_controls.h"
#include "pixel_probe.h"
#include "plt_table_model.h"
#include "program_fonts.h"
#include "record_builders.h"
#include "remote_list_page.h"
#include "slot_bits.h"
#include "status_record.h"
#include "test_files.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace PltGrid;

namespace {

struct PageTest : ::testing::Test {
    void SetUp() override {
        GuiApp();
        SetupProgramFonts();
    }
    void Make(bool serviceMode = false) {
        page = std::make_unique<RemoteListPage>(list, status, slotBits, lvBits, serviceMode);
        page->resize(860, 600);
        page->show();
        connect(page.get());
    }
    void connect(RemoteListPage* p) {
        QObject::connect(p, &RemoteListPage::Edited, p, [this] { ++edits; });
    }
    QModelIndex Cell(int row, int column) const { return page->Model->index(row, column); }
    // Types text into a cell through the grid's editor, as a user does.
    void Type(int row, int column, const QString& text) {
        page->SelectCell(row, column);
        QTest::keyClick(page->SG_plt, Qt::Key_F2);
        auto* editor = page->SG_plt->focusWidget();
        ASSERT_NE(editor, page->SG_plt) << "no editor opened";
        auto* line = qobject_cast<QLineEdit*>(editor);
        ASSERT_TRUE(line);
        line->selectAll();
        QTest::keyClicks(line, text);
        QTest::keyClick(line, Qt::Key_Return);
        QCoreApplication::processEvents();
    }

    PltList list;
    TStatClass status;
    QByteArray slotBits;
    QByteArray lvBits;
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

} // namespace

TEST_F(PageTest, SerialTypedAfterTheLastRemoteCreatesOneWithThePatternKeys) {
    list.GenerateNewPlt(100, "Wzór");
    list[0].SetKeyStr(0, "2");
    list[0].SetKeyStr(5, "1,4");
    Make();
    Type(1, ColSn, "4321");
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[1].sn(), 4321u);
    EXPECT_EQ(list[1].idx(), 1);
    EXPECT_EQ(list[1].nazwa(), "Pilot    2 ") << "named by its position before the serial is set";
    EXPECT_EQ(list[1].GetKeyStr(0), "2");
    EXPECT_EQ(list[1].GetKeyStr(5), "1,4");
    EXPECT_GT(edits, 0);

    Type(2, ColSn, "268435456"); // above the limit counts as nothing typed
    EXPECT_EQ(list.size(), 2);
    Type(1, ColName, "Brama wjazdowa");
    Type(1, ColKey1 + 2, "3,1");
    EXPECT_EQ(list[1].nazwa(), "Brama wjazdowa");
    EXPECT_EQ(list[1].KeyMask(2), 0x05);
    EXPECT_TRUE(page->Model->flags(Cell(2, ColSn)) & Qt::ItemIsEditable);
    EXPECT_FALSE(page->Model->flags(Cell(3, ColSn)) & Qt::ItemIsEnabled) << "grey rows stay out";
    EXPECT_FALSE(page->Model->flags(Cell(1, ColBattery)) & Qt::ItemIsEditable);
}

// The record holds 16 characters of the 8-bit code page: others are refused as typed.
TEST_F(PageTest, NameEditorTakesOnlyWhatTheCodePageHolds) {
    list.GenerateNewPlt(100, "Wzór");
    Make();
    page->SelectCell(0, ColName);
    QTest::keyClick(page->SG_plt, Qt::Key_F2);
    auto* line = qobject_cast<QLineEdit*>(page->SG_plt->focusWidget());
    ASSERT_TRUE(line);
    line->clear();
    for (const QChar c : QString::fromUtf8("Жук Łódź € 漢 brama wjazdowa"))
        line->insert(QString(c)); // as typing inserts it
    QTest::keyClick(line, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(list[0].nazwa(), QString::fromUtf8(" Łódź €  brama w"));
}

TEST_F(PageTest, DuplicateTypedAsksAndClearsTheSecondEntry) {
    list.GenerateNewPlt(500, "a");
    list.GenerateNewPlt(600, "b");
    Make();
    ModalAnswers answers{PressMessageButton(2)};
    Type(1, ColSn, "500");
    ASSERT_TRUE(WaitFor([&] { return answers.Given() == 1; }));
    ASSERT_TRUE(WaitFor([&] { return list[1].sn() == 0; }));
    EXPECT_EQ(answers.titles.value(0), "Nr seryjny: 500");
    EXPECT_EQ(list[0].sn(), 500u);
    EXPECT_EQ(page->Model->EditRow, 0);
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

    while (list.size() < PltList::MaxRemotes)
        list.GenerateNewPlt(uint32_t(list.size() + 100));
    ModalAnswers answers{PressMessageButton(2)};
    page->MBB_addClick();
    EXPECT_EQ(answers.titles, QStringList{"Dodawanie pilotów"});
    EXPECT_EQ(list.size(), PltList::MaxRemotes);
}

TEST_F(PageTest, AddingWithALinkGivesTheDialogTheListsCallbacks) {
    TComm64 comm;
    LinkSession link(comm);
    Make();
    page->SetLink(&link);
    int shown = 0;
    page->SetAddDialog([&](const NewRemoteCallbacks&) { ++shown; });
    page->MBB_addClick(); // no worker: added at once
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(list.size(), 1);

    const NewRemoteCallbacks c = page->Callbacks();
    QByteArray notice("\x06\x00\x05\x39\x30\x00\x00", 7); // position 5, serial 12345
    link.tl.Set(ExchangeSlots::NewRemote, notice);
    uint16_t index = 77;
    uint32_t sn = 1;
    uint16_t count = 0;
    c.Get_IDX_SN(index, sn, count);
    EXPECT_EQ(index, 5);
    EXPECT_EQ(sn, 12345u);
    EXPECT_EQ(count, 1);
    c.Get_IDX_SN(index, sn, count); // the notice was taken
    EXPECT_EQ(index, 5);
    EXPECT_EQ(sn, 0u);

    EXPECT_EQ(c.IsUniqueSN(12345), PltList::NotFound);
    c.SetNewPlt(12345, QString());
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
    EXPECT_EQ(list[1].sn(), 0u) << "kept in the list until the next write";
    EXPECT_EQ(list.size(), 3);
    EXPECT_EQ(page->SelectedRow(), 2) << "a middle row: the one below";
    page->MBB_delClick();
    EXPECT_EQ(list[2].sn(), 0u);
    EXPECT_EQ(page->SelectedRow(), 1) << "the last row: the one above";
    EXPECT_EQ(answers.titles, (QStringList{"Usuń pilot", "Usuń pilot"}));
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
        return false;
    }
};

TEST_F(PageTest, SearchFromTheBoxSelectsTheCells) {
    list.GenerateNewPlt(1234, "x");
    list.GenerateNewPlt(5, "Remote 1234");
    Make();
    EnterCounter window;
    page->installEventFilter(&window);
    page->SelectCell(2, ColKey1); // the search wraps round to the first remote
    page->EditSR->setText("1234");
    QTest::keyClick(page->EditSR, Qt::Key_Return);
    EXPECT_EQ(page->SelectedRow(), 0) << "Enter searches";
    EXPECT_EQ(page->SelectedColumn(), ColSn);
    EXPECT_EQ(window.count, 0) << "Enter is swallowed: the window never sees it";
    page->MBB_searchClick();
    EXPECT_EQ(page->SelectedRow(), 1);
    EXPECT_EQ(page->SelectedColumn(), ColName);
}

TEST_F(PageTest, HeaderClicksSortAndThePatternFollowsSpaceAndClicks) {
    list.GenerateNewPlt(30, "Celina");
    list.GenerateNewPlt(10, "Adam");
    list.GenerateNewPlt(20, "Bogdan");
    Make();
    QHeaderView* header = page->SG_plt->horizontalHeader();
    emit header->sectionClicked(ColName);
    EXPECT_EQ(list.sortType, "name");
    EXPECT_EQ(list[0].nazwa(), "Adam");
    emit header->sectionClicked(ColSn);
    EXPECT_EQ(list[0].sn(), 10u);
    emit header->sectionClicked(ColKey1); // other columns do not sort
    EXPECT_EQ(list.sortType, "sn");
    emit header->sectionClicked(ColNo);
    EXPECT_EQ(list.sortType, "");
    EXPECT_EQ(list[0].sn(), 30u);

    page->SG_plt->setFocus();
    page->SelectCell(2, ColPattern);
    QTest::keyClick(page->SG_plt, Qt::Key_Space);
    EXPECT_EQ(list.Defidx, 2);
    const QRect cell = page->SG_plt->visualRect(Cell(1, ColPattern));
    QTest::mouseClick(page->SG_plt->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(list.Defidx, 1);
    const QRect beyond = page->SG_plt->visualRect(Cell(3, ColPattern));
    QTest::mouseClick(page->SG_plt->viewport(), Qt::LeftButton, {}, beyond.center());
    EXPECT_EQ(list.Defidx, 1) << "a row without a remote is never the pattern";
}

TEST_F(PageTest, ServiceSwitchShowsThreeMoreColumns) {
    list.GenerateNewPlt(7);
    Make(false);
    EXPECT_EQ(page->Model->columnCount(), 11);
    Make(true);
    EXPECT_EQ(page->Model->columnCount(), 14);
    EXPECT_EQ(page->SG_plt->columnWidth(ColRecord), 126);
    EXPECT_EQ(page->SG_plt->horizontalHeader()->height(), 38);
    EXPECT_EQ(page->SG_plt->rowHeight(0), 18);
}

TEST_F(PageTest, PixelsOfBarsLastKeyAndBattery) {
    list.GenerateNewPlt(1, "a");
    list.GenerateNewPlt(2, "b");
    QByteArray s(TStatClass::RecordSize, '\0');
    s[1] = 4;
    s[21] = char(0x80);
    s[27] = 1;     // position 1
    s[28] = 2 - 1; // key 2
    status.SetData(s, true);
    lvBits = SlotBits::Empty();
    SlotBits::Set(lvBits, 0);
    Make();
    page->SG_plt->clearSelection();
    page->SG_plt->setCurrentIndex(QModelIndex());
    const QImage header = page->SG_plt->horizontalHeader()->grab().toImage();
    const int key1 = page->SG_plt->columnViewportPosition(ColKey1);
    // Column 3: yellow, green, red from the top slot down, the lowest ending at the bottom.
    EXPECT_EQ(QColor(header.pixel(key1 + 20, 37)), BarRed);
    EXPECT_EQ(QColor(header.pixel(key1 + 20, 37 - 8)), BarGreen);
    EXPECT_EQ(QColor(header.pixel(key1 + 20, 37 - 16)), BarYellow);
    EXPECT_EQ(QColor(header.pixel(key1 + 20, 37 - 22)), HeaderFill);

    const QImage grid = page->SG_plt->viewport()->grab().toImage();
    const QRect last = page->SG_plt->visualRect(Cell(1, ColKey1 + 1));
    EXPECT_EQ(QColor(grid.pixel(last.right() - 2, last.bottom() - 1)), PltGrid::LastKey);
    const QRect battery = page->SG_plt->visualRect(Cell(0, ColBattery));
    EXPECT_NE(FindColour(grid.copy(battery), QColor(210, 30, 30).rgb()), QPoint(-1, -1));
    const QRect noBattery = page->SG_plt->visualRect(Cell(1, ColBattery));
    EXPECT_EQ(FindColour(grid.copy(noBattery), QColor(210, 30, 30).rgb()), QPoint(-1, -1));
    const QRect grey = page->SG_plt->visualRect(Cell(5, ColName));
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
    page->MBB_importClick(); // cancelled: nothing happens
    EXPECT_TRUE(asked.startsWith("Import pilotów|"));
    EXPECT_TRUE(asked.endsWith("|Dane modułu KQ2/KQ4 (*.KQ? *.kq?);;Dane modułu ZV (*.ZV *.zv)"));
    EXPECT_TRUE(list.isEmpty());

    struct Case {
        QString file;
        QString message;
        int size;
    };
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
