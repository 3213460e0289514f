/*
 * Tests PltList. GenerateNewPlt gives a new remote the next free position and copies key masks
 * from the pattern remote at Defidx. When the top position is taken it renumbers, and it refuses
 * to add past MaxRemotes. Also covered are FindSerial's markers, removal of serial-0 records,
 * Renumber and SortList with natural name order and stable ties, edit detection against the backup
 * copy, and the output count from the list's type source.
 */
#include "model/remote_list.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Positions in the list's current order, not sorted.
QList<int> Positions(const PltList& list) {
    QList<int> out;
    for (const TpilotClass& remote : list.Items())
        out.append(remote.idx());
    return out;
}

// Appends a zero record, then fills it through a reference to the last item, so fields it does not
// set stay zero.
void AddAt(PltList& list, int position, uint32_t sn, const QString& name = QString()) {
    list.Append(QByteArray(TpilotClass::RecordSize, '\0'));
    TpilotClass& r = list[list.size() - 1];
    r.SetIndex(uint16_t(position));
    r.setSn(sn);
    r.setNazwa(name);
}

} // namespace

TEST(GenerateNewPlt, FirstRemoteGetsPositionZeroDefaultKeysAndPositionName) {
    PltList list;
    ASSERT_EQ(list.GenerateNewPlt(), 0);
    const TpilotClass& r = list[0];
    EXPECT_EQ(r.idx(), 0);
    EXPECT_EQ(r.sn(), 0u);
    // A remote without a serial is named from its position counted from one. Later a remote with
    // serial 123456 gets "Pilot 123456 ".
    EXPECT_EQ(r.nazwa(), "Pilot    1 ");
    const QStringList expected = {"1", "2", "3", "4", "", "", "", ""};
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(r.GetKeyStr(k), expected[k]) << k;
}

TEST(GenerateNewPlt, CopiesThePatternsKeysAndNamesBySerial) {
    PltList list;
    // The pattern's key 1 drives outputs 2 and 4 (mask 0x0A) and its key 6 drives output 1. Keys
    // the pattern left at their defaults copy over too, so key 2 gives 0x02.
    list.GenerateNewPlt(11, "wzor");
    list[0].SetKeyStr(0, "2,4");
    list[0].SetKeyStr(5, "1");
    list.GenerateNewPlt(12, "drugi");
    list.Defidx = 0;
    const int i = list.GenerateNewPlt(123456);
    EXPECT_EQ(list[i].idx(), 2);
    EXPECT_EQ(list[i].nazwa(), "Pilot 123456 ");
    EXPECT_EQ(list[i].KeyMask(0), 0x0A);
    EXPECT_EQ(list[i].KeyMask(5), 0x01);
    EXPECT_EQ(list[i].KeyMask(1), 0x02);
    EXPECT_EQ(list[i].KeyMask(6), 0x00);

    // A Defidx past the last index falls back to the default keys, so key 2 drives output 2.
    list.Defidx = 7; // beyond the list: default keys
    const int j = list.GenerateNewPlt(5, "x");
    EXPECT_EQ(list[j].GetKeyStr(1), "2");
}

// Position 1023 is taken, so no position above the highest is free. The list is renumbered 0 to 2
// in old position order and the new remote takes position 3.
TEST(GenerateNewPlt, RenumbersWhenTheHighestPositionIsTheLast) {
    PltList list;
    AddAt(list, 0, 1);
    AddAt(list, 1023, 3);
    AddAt(list, 1, 2);
    const int i = list.GenerateNewPlt(4);
    EXPECT_EQ(Positions(list), QList<int>({0, 1, 2, 3}));
    EXPECT_EQ(list[i].sn(), 4u);
}

// After MaxRemotes remotes no position is free. The next call returns -1 and adds nothing.
TEST(GenerateNewPlt, StopsAt1024Remotes) {
    PltList list;
    for (int n = 0; n < PltList::MaxRemotes; ++n)
        ASSERT_GE(list.GenerateNewPlt(uint32_t(n + 1)), 0);
    EXPECT_EQ(list.NextFreePosition(), -1);
    EXPECT_EQ(list.GenerateNewPlt(99999), -1);
    EXPECT_EQ(list.size(), PltList::MaxRemotes);
}

// The second argument skips indexes up to and including it, so the search for 7 resumes after
// index 0 and finds index 2. Serial 0 answers ZeroSerial instead of an index.
TEST(RemoteList, FindSerialSkipsAndAnswersTheMarkers) {
    PltList list;
    list.GenerateNewPlt(7);
    list.GenerateNewPlt(8);
    list.GenerateNewPlt(7);
    EXPECT_EQ(list.FindSerial(7), 0);
    EXPECT_EQ(list.FindSerial(7, 0), 2);
    EXPECT_EQ(list.FindSerial(9), PltList::NotFound);
    EXPECT_EQ(list.FindSerial(0), PltList::ZeroSerial);
}

// RemoveEmpty drops the serial-0 record. Renumber then hands out positions by old position order:
// c at 2 gets 0, b at 5 gets 1, a at 7 gets 2.
TEST(RemoteList, RemoveEmptyRenumberAndSortKeepTheSortType) {
    PltList list;
    AddAt(list, 5, 30, "b");
    AddAt(list, 9, 0, "gone");
    AddAt(list, 2, 10, "c");
    AddAt(list, 7, 20, "a");
    list.RemoveEmpty();
    EXPECT_EQ(list.size(), 3);

    list.sortType = "name";
    list.Renumber();
    QStringList names;
    for (const TpilotClass& r : list.Items())
        names.append(r.nazwa() + QString::number(r.idx()));
    // Positions follow the old position order; the list stays in name order.
    EXPECT_EQ(names, QStringList({"a2", "b1", "c0"}));

    // An empty sort key sorts by position.
    list.SortList("sn");
    EXPECT_EQ(list[0].sn(), 10u);
    list.SortList("");
    EXPECT_EQ(Positions(list), QList<int>({0, 1, 2}));
}

QStringList Names(const PltList& list) {
    QStringList out;
    for (const TpilotClass& remote : list.Items())
        out.append(remote.nazwa());
    return out;
}

// Names sort as people read them: digit runs as numbers, letters without case and in their
// alphabet's order; equal names stay in position order whichever way the list is sorted.
TEST(RemoteList, NamesSortAsPeopleReadThem) {
    struct Case {
        QStringList names; // at positions 0, 1, 2 ...
        QStringList ascending;
    };
    // For example, "12b" sorts before "100" because 12 is less than 100, and Ł sorts after the L
    // names but before M.
    const Case cases[] = {
        {{"Pilot 10", "Pilot 2", "pilot 1", "Pilot    3 "},
         {"pilot 1", "Pilot 2", "Pilot    3 ", "Pilot 10"}},
        {{"Garaż 12b", "Garaż 9", "garaż 100"}, {"Garaż 9", "Garaż 12b", "garaż 100"}},
        {{"Łukasz", "Marek", "Lucyna", "Ludwik"}, {"Lucyna", "Ludwik", "Łukasz", "Marek"}},
    };
    for (const Case& c : cases) {
        PltList list;
        for (int i = 0; i < c.names.size(); ++i)
            AddAt(list, i, uint32_t(100 + i), c.names[i]);
        list.SortList("name");
        EXPECT_EQ(Names(list), c.ascending);
        list.SortList("name", true);
        QStringList descending = c.ascending;
        std::reverse(descending.begin(), descending.end());
        EXPECT_EQ(Names(list), descending);
    }

    // Even in descending order, equal names keep ascending position order.
    PltList twins;
    for (int position : {3, 1, 2})
        AddAt(twins, position, uint32_t(position), "Brama");
    twins.SortList("name", true);
    EXPECT_EQ(Positions(twins), QList<int>({1, 2, 3})) << "equal names by position";
}

// Defidx follows the pattern remote through every sort, so it still names Bogdan. Sorting by
// position descending leaves positions 4, 2, 0. Renumber under a descending serial sort gives
// positions 0 to 2 in the order Celina, Bogdan, Adam.
TEST(RemoteList, SortKeepsThePatternAndRenumberKeepsTheDirection) {
    PltList list;
    AddAt(list, 0, 30, "Celina");
    AddAt(list, 4, 10, "Adam");
    AddAt(list, 2, 20, "Bogdan");
    list.Defidx = 2; // Bogdan
    const auto pattern = [&] { return list[list.Defidx].nazwa(); };
    for (const char* key : {"sn", "name", ""}) {
        for (bool descending : {false, true}) {
            list.SortList(key, descending);
            EXPECT_EQ(pattern(), "Bogdan") << key << descending;
        }
    }
    EXPECT_EQ(Positions(list), QList<int>({4, 2, 0}));

    list.sortType = "sn";
    list.sortDescending = true;
    list.Renumber();
    EXPECT_EQ(Names(list), QStringList({"Celina", "Bogdan", "Adam"}));
    EXPECT_EQ(Positions(list), QList<int>({0, 1, 2}));
    EXPECT_EQ(pattern(), "Bogdan");
}

// A freshly appended record matches its backup. Changing the serial makes it differ, and
// CopyDt2bck makes them match again.
TEST(RemoteList, AnyEditedComparesWithTheBackup) {
    PltList list;
    list.Append(QByteArray(30, '\0'));
    EXPECT_FALSE(list.AnyEdited());
    list[0].setSn(5);
    EXPECT_TRUE(list.AnyEdited());
    list[0].CopyDt2bck();
    EXPECT_FALSE(list.AnyEdited());
}

TEST(RemoteList, NewRemotesUseTheListsTypeSource) {
    // The type source decides the output count of each new remote. With 2 outputs, default key 3
    // has no output and stays empty.
    PltList list([] { return uint8_t(2); });
    list.GenerateNewPlt(1);
    EXPECT_EQ(list[0].MxOuts(), 2);
    EXPECT_EQ(list[0].GetKeyStr(2), QString()); // output 3 does not exist on a ZV-2
}
