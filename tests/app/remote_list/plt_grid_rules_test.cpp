/*
 * Checks the pure rules behind the remote grid: cell texts and colours, typed serial numbers,
 * which rows can be selected, header captions, bars and hints, stepping through search hits, the
 * row chosen after a delete, and which outputs a key's text names that the controller lacks. Most
 * tests build a PltList, a TStatClass and two slot bit arrays, hand them to the rules through one
 * Sources value, and compare each function's answer case by case. The tests change those members
 * after the Grid is built and expect the rules to see the change, so Sources must be read at call
 * time, not copied at construction.
 */
#include "app/remote_list/plt_grid_rules.h"
#include "device/slot_bits.h"
#include "device/status_record.h"
#include "model/remote_list.h"

#include <gtest/gtest.h>

using namespace PltGrid;

namespace {

// A status answer whose last received remote is at `position`, key `key` (1-based).
QByteArray LastKeyStatus(int position, int key, bool reception) {
    // Zero-filled at the record's full size, so only the bytes set below can affect what the rules
    // read.
    QByteArray s(TStatClass::RecordSize, '\0');
    s[1] = 4;
    s[21] = char(reception ? 0x80 : 0);
    // The position is stored high byte first across bytes 26 and 27: position 1 gives 0 and 1,
    // position 300 gives 1 and 44.
    s[26] = char(position >> 8);
    s[27] = char(position & 0xFF);
    // The key is stored counted from 0, so key 6 is written as 5.
    s[28] = char(key - 1);
    return s;
}

struct Grid {
    PltList list;
    TStatClass status;
    QByteArray slotBits;
    QByteArray lvBits;
    // Declared after the four members it is built from, because members are constructed in
    // declaration order.
    Sources sources{list, status, slotBits, lvBits};
};

} // namespace

TEST(PltGridRules, CellTextsFollowTheColumns) {
    Grid g;
    g.list.GenerateNewPlt(1234567, "Jan");
    g.list.GenerateNewPlt(0, "Usunięty");
    g.list[0].SetKeyStr(1, "1,3");
    // Bit 0 of the slot bits gives row 0 its full stop in ColNo, and bit 1 of the lv bits gives
    // row 1 its "!" in ColBattery.
    g.slotBits = SlotBits::Empty();
    SlotBits::Set(g.slotBits, 0);
    g.lvBits = SlotBits::Empty();
    SlotBits::Set(g.lvBits, 1);

    struct Case {
        int row, column;
        QString text;
    };
    // SetKeyStr(1, ...) fills the second key, which is why ColKey1 + 1 shows "1,3" while ColKey1
    // keeps the generated "1".
    const Case cases[] = {
        {0, ColNo, "   1."},   {1, ColNo, "   2"}, // the full stop marks a slot in use
        {0, ColSn, "1234567"}, {1, ColSn, ""},     // serial number 0 shows nothing
        {0, ColName, "Jan"},   {0, ColKey1, "1"},   {0, ColKey1 + 1, "1,3"},
        {0, ColKey6, ""},      {0, ColBattery, ""}, {1, ColBattery, "!"},
        {0, ColPattern, "*"},  {1, ColPattern, ""}, {1, ColPosition, "   1"},
        {2, ColNo, ""},        {2, ColSn, ""}, // beyond the list
    };
    for (const Case& c : cases)
        EXPECT_EQ(CellText(g.sources, c.row, c.column), c.text) << c.row << "," << c.column;
    EXPECT_EQ(CellText(g.sources, 0, ColRecord), g.list[0].StrData());

    // With one byte chopped the array is no longer a whole slot bit list, so the full stop goes
    // even though bit 0 is still set.
    g.slotBits.chop(1); // not a whole slot bit list: no marks
    EXPECT_EQ(CellText(g.sources, 0, ColNo), "   1");
}

TEST(PltGridRules, ColoursForBeyondEditedDeletedAndLastKey) {
    Grid g;
    g.list.GenerateNewPlt(11, "a");
    g.list.GenerateNewPlt(12, "b");
    // Snapshots each remote, so the changes below compare against the snapshot and show as edited.
    for (int i = 0; i < g.list.size(); ++i)
        g.list[i].CopyDt2bck();
    g.list[0].setNazwa("edited");
    g.list[1].SetKeyStr(2, "4");
    g.list[1].setSn(0);

    EXPECT_EQ(CellBackground(g.sources, 0, ColName), Edited);
    EXPECT_EQ(CellBackground(g.sources, 0, ColSn), QColor(Qt::white));
    EXPECT_EQ(CellBackground(g.sources, 1, ColKey1 + 2), Edited);
    EXPECT_EQ(CellBackground(g.sources, 1, ColSn), Edited);
    // Row 2 is the one just after the last remote, where a new serial can be typed; only rows
    // further down get BeyondList.
    EXPECT_EQ(CellBackground(g.sources, 2, ColSn), QColor(Qt::white)) << "the row after the last";
    EXPECT_EQ(CellBackground(g.sources, 3, ColSn), BeyondList);
    EXPECT_EQ(CellInk(g.sources, 1), DeletedInk);
    EXPECT_FALSE(CellInk(g.sources, 0).isValid());

    g.status.SetData(LastKeyStatus(1, 6, true), true); // position 1: list index 1, key 6
    EXPECT_EQ(CellBackground(g.sources, 1, ColKey6), LastKey);
    EXPECT_EQ(CellBackground(g.sources, 1, ColKey6 - 1), QColor(Qt::white));
    EXPECT_EQ(CellBackground(g.sources, 0, ColKey6), QColor(Qt::white));
    // The same remote and key with the reception flag off keep the mark, but in a lighter colour.
    g.status.SetData(LastKeyStatus(1, 6, false), true);
    EXPECT_EQ(CellBackground(g.sources, 1, ColKey6), QColor(255, 198, 170))
        << "lightened while nothing is received";
}

TEST(PltGridRules, TypedSerialNumbersAndSelectableRows) {
    struct Case {
        const char* text;
        uint32_t sn;
    };
    // Spaces round the digits are dropped; 268435455 is the largest value kept, and anything
    // larger, any non-digit or empty text gives 0.
    const Case cases[] = {{"123", 123},     {"  42 ", 42}, {"268435455", 268435455},
                          {"268435456", 0}, {"12a", 0},    {"", 0}};
    for (const Case& c : cases)
        EXPECT_EQ(ParseTypedSerial(c.text), c.sn) << c.text;

    PltList list;
    // Row 0 of an empty list is selectable because a new remote can be typed there; one remote
    // makes row 1 the entry row instead.
    EXPECT_TRUE(Selectable(list, 0));
    EXPECT_FALSE(Selectable(list, 1));
    list.GenerateNewPlt(5);
    EXPECT_TRUE(Selectable(list, 1));
    EXPECT_FALSE(Selectable(list, 2));
}

TEST(PltGridRules, HeaderCaptionsBarsAndHints) {
    EXPECT_EQ(HeaderText(ColNo), "Lp.");
    EXPECT_EQ(HeaderText(ColSn), "Nr seryjny");
    EXPECT_EQ(HeaderText(ColKey1), "");
    EXPECT_EQ(HeaderBars(ColKey1), (QList<QColor>{BarYellow, BarGreen, BarRed}));
    EXPECT_EQ(HeaderBars(ColKey1 + 1), (QList<QColor>{BarBlue, BarRed}));
    EXPECT_TRUE(HeaderBars(ColKey1 + 4).isEmpty());
    EXPECT_EQ(Hint(ColNo), "Kropka po numerze: pozycja zajęta w module.");
    EXPECT_EQ(Hint(ColSn), "nr seryjny");
    EXPECT_EQ(Hint(ColKey6), "Wyjścia sterowane pilotem");
    EXPECT_EQ(Hint(ColBattery), "Rozł. bateria");
    EXPECT_EQ(Hint(ColPattern), "Domyślna konfiguracja");
    EXPECT_EQ(Hint(ColName), "");
    EXPECT_EQ(VisibleColumns(false), 11);
    EXPECT_EQ(VisibleColumns(true), 14);
    // Every column up to ColName maps back to itself through its sort type; every later column
    // maps to ColNo.
    for (int c = 0; c < ColumnCount; ++c)
        EXPECT_EQ(SortColumn(SortTypeOf(c)), c <= ColName ? c : ColNo);
}

TEST(PltGridRules, SearchStepsSerialBeforeNameAndWraps) {
    PltList list;
    list.GenerateNewPlt(700, "Ala");
    list.GenerateNewPlt(170, "Kasia 17");
    list.GenerateNewPlt(999, "Ola");
    list.GenerateNewPlt(1717, "Jan");
    SearchMemory memory;
    int row = 0;
    int column = 0;
    // Each hit becomes the start of the next step, so repeated calls walk on past it; a miss (row
    // -1) leaves the start where it was.
    const auto step = [&](const QString& text) {
        const SearchHit hit = SearchStep(list, text, row, column, memory);
        if (hit.row >= 0) {
            row = hit.row;
            column = hit.column;
        }
        return hit;
    };
    struct Expected {
        int row, column;
    };
    // "17": serial of 1, then its name, then 3's serial, then around to 1 again.
    for (const Expected& e :
         {Expected{1, ColSn}, Expected{1, ColName}, Expected{3, ColSn}, Expected{1, ColSn}}) {
        const SearchHit hit = step("17");
        EXPECT_EQ(hit.row, e.row);
        EXPECT_EQ(hit.column, e.column);
    }
    EXPECT_EQ(step("ola").row, 2) << "names match in any letter case";
    EXPECT_EQ(step("nothing").row, -1);
    PltList empty;
    // An empty list gives no hit even with memory left over from the searches above.
    EXPECT_EQ(SearchStep(empty, "1", 0, 0, memory).row, -1);
}

TEST(PltGridRules, DeleteSelectsBelowElseAbove) {
    PltList list;
    for (uint32_t sn : {1u, 2u, 3u})
        list.GenerateNewPlt(sn);
    EXPECT_EQ(RowAfterDelete(list, 1), 2);
    EXPECT_EQ(RowAfterDelete(list, 2), 1) << "the last row goes up";
    list[2].setSn(0);
    // With serial 0 the remote below counts as empty, so deleting row 1 moves up to row 0 instead
    // of down.
    EXPECT_EQ(RowAfterDelete(list, 1), 0) << "a deleted remote below counts as empty";
    PltList one;
    one.GenerateNewPlt(1);
    EXPECT_EQ(RowAfterDelete(one, 0), 0);
}

TEST(PltGridRules, OutputsAKeysTextNamesThatTheControllerLacks) {
    struct Case {
        const char* text;
        int outputs;
        QString missing;
    };
    const Case cases[] = {
        {"59", 4, "5, 9"}, {"1,3,4", 4, ""}, {"9,5,9", 4, "9, 5"}, // as typed, once each
        {"0", 4, "0"},     {"2", 1, "2"},    {"1", 1, ""},
        {"1,2", 2, ""},    {"3,1", 2, "3"},  {" ", 4, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MissingOutputs(c.text, c.outputs), c.missing) << c.text << " " << c.outputs;
    EXPECT_EQ(OutputRange(1), "1");
    // More than one output gives a range joined by an en dash.
    EXPECT_EQ(OutputRange(4), "1\u20134");
}
