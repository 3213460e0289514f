/*
 * Tests ProjectDiff's comparisons. CompareRemotes matches remotes by serial into added, removed
 * and changed entries with field flags, and MoveGroups gathers changes that are only position
 * shifts into runs. It also checks which keys changed and compares configurations with password
 * values blanked. Small helpers build PltList objects from compact rows, and each case compares
 * serials, flags and groups with the expected tables.
 */
#include "model/project_diff.h"

#include <gtest/gtest.h>

using namespace ProjectDiff;

namespace {

// One remote per row: its position, serial, name and the output list of key 1, written as the key
// text the record parses.
struct Row {
    int position;
    uint32_t sn;
    const char* name;
    const char* key1; // outputs key 1 drives
};

PltList ListOf(const QList<Row>& rows) {
    PltList list;
    for (const Row& row : rows) {
        // Starts from an all-zero record so that every field a row does not set compares equal on
        // both sides.
        TpilotClass r(QByteArray(TpilotClass::RecordSize, '\0'));
        r.SetIndex(uint16_t(row.position));
        r.setSn(row.sn);
        r.setNazwa(QString::fromUtf8(row.name));
        r.SetKeyStr(0, QString::fromLatin1(row.key1));
        list.Append(r.GetData());
    }
    return list;
}

QList<uint32_t> Serials(const QList<RemoteFacts>& facts) {
    QList<uint32_t> out;
    for (const RemoteFacts& f : facts)
        out.append(f.sn);
    return out;
}

// One expected changed remote: its serial before and after and the bitmask of changed fields, in
// the order the comparison reports them.
struct Expected {
    uint32_t beforeSn;
    uint32_t afterSn;
    unsigned fields;
};

struct Case {
    const char* what;
    QList<Row> before;
    QList<Row> after;
    // Defaults let a case list only the outcomes it has, as "same lists" gives none.
    QList<uint32_t> added = {};
    QList<uint32_t> removed = {};
    QList<Expected> changed = {};
};

} // namespace

TEST(CompareRemotes, FindsAddedRemovedAndChangedRemotes) {
    // Notes on the cases. Serial 0 is ignored on both sides, so X and Y appear nowhere. A new
    // serial at a removed remote's position counts as one removal plus one addition, not as a
    // change. Swapped remotes become two position changes, expected here in the after list's
    // order, 12 then 11.
    const QList<Case> cases = {
        {"same lists",
         {{0, 11, "A", "1"}, {1, 12, "B", "2"}},
         {{0, 11, "A", "1"}, {1, 12, "B", "2"}}},
        {"list order does not matter",
         {{0, 11, "A", "1"}, {1, 12, "B", "2"}},
         {{1, 12, "B", "2"}, {0, 11, "A", "1"}}},
        {"added and removed",
         {{0, 11, "A", "1"}, {1, 12, "B", "1"}},
         {{0, 11, "A", "1"}, {2, 13, "C", "1"}},
         {13},
         {12}},
        {"empty controller gets everything", {}, {{0, 11, "A", "1"}, {1, 12, "B", "1"}}, {11, 12}},
        {"empty write removes everything", {{0, 11, "A", "1"}}, {}, {}, {11}},
        {"serial 0 is absent on both sides",
         {{0, 0, "X", "1"}},
         {{0, 11, "A", "1"}, {1, 0, "Y", "1"}},
         {11}},
        {"name and keys",
         {{0, 11, "A", "1"}, {1, 12, "B", "1"}},
         {{0, 11, "Z", "1"}, {1, 12, "B", "1,2"}},
         {},
         {},
         {{11, 11, NameField}, {12, 12, KeysField}}},
        {"renumbered remote moved",
         {{5, 11, "A", "1"}},
         {{0, 11, "A", "1"}},
         {},
         {},
         {{11, 11, PositionField}}},
        {"a new remote in a deleted remote's place",
         {{2, 10, "X", "1"}, {3, 11, "A", "1"}},
         {{2, 10, "X", "1"}, {3, 99, "A", "1"}},
         {99},
         {11}},
        {"serial match wins over position",
         {{0, 11, "A", "1"}, {1, 12, "B", "1"}},
         {{0, 12, "B", "1"}, {1, 11, "A", "1"}},
         {},
         {},
         {{12, 12, PositionField}, {11, 11, PositionField}}},
    };
    for (const Case& c : cases) {
        Comparison out;
        CompareRemotes(ListOf(c.before), ListOf(c.after), out);
        EXPECT_EQ(Serials(out.added), c.added) << c.what;
        EXPECT_EQ(Serials(out.removed), c.removed) << c.what;
        ASSERT_EQ(out.changed.size(), c.changed.size()) << c.what;
        for (int i = 0; i < c.changed.size(); ++i) {
            EXPECT_EQ(out.changed[i].before.sn, c.changed[i].beforeSn) << c.what;
            EXPECT_EQ(out.changed[i].after.sn, c.changed[i].afterSn) << c.what;
            EXPECT_EQ(out.changed[i].fields, c.changed[i].fields) << c.what;
        }
        // Empty holds only when all three result lists are empty.
        EXPECT_EQ(out.Empty(), c.added.isEmpty() && c.removed.isEmpty() && c.changed.isEmpty())
            << c.what;
    }
}

// Positions 0 to n-1 holding serial numbers 1 to n.
QList<Row> Numbered(int n) {
    // For example, Numbered(3) gives positions 0, 1, 2 holding serials 1, 2, 3, all named P with
    // key 1 set to "1".
    QList<Row> rows;
    for (int i = 0; i < n; ++i)
        rows.append({i, uint32_t(i + 1), "P", "1"});
    return rows;
}

// The list a write sends: the serial numbers kept, renumbered from 0 in their order.
QList<Row> Renumbered(const QList<Row>& rows, const QList<uint32_t>& removed) {
    // Example: Numbered(6) without serial 2 keeps serials 1, 3, 4, 5, 6 at positions 0 to 4, so
    // serials 3 to 6 each move by -1.
    QList<Row> out;
    for (const Row& row : rows)
        if (!removed.contains(row.sn))
            out.append({int(out.size()), row.sn, row.name, row.key1});
    return out;
}

// A group gives the shift, the number of remotes that only moved by it, and the first and last old
// positions of the run. Deleting serial 2 moves old positions 2 to 5 down by one. Deleting serials
// 2 and 5 moves old positions 2 and 3 by -1 and old position 5 by -2.
TEST(CompareRemotes, RemotesThatOnlyMovedGroupByDistance) {
    struct Group {
        int by, count, firstBefore, lastBefore;
    };
    struct MoveCase {
        const char* what;
        QList<Row> before;
        QList<Row> after;
        QList<Group> groups;
        int edited; // changed remotes that are not only moved
    };
    // Index 3 of the renumbered list is serial 5, moved from old position 4. Renaming it makes
    // that remote an edit. Its group then counts 3 while still spanning old positions 2 to 5.
    QList<Row> editedAndMoved = Renumbered(Numbered(6), {2});
    editedAndMoved[3].name = "Nowa";
    const QList<MoveCase> cases = {
        {"one deletion renumbers the rest",
         Numbered(6),
         Renumbered(Numbered(6), {2}),
         {{-1, 4, 2, 5}},
         0},
        {"two deletions: two distances",
         Numbered(6),
         Renumbered(Numbered(6), {2, 5}),
         {{-1, 2, 2, 3}, {-2, 1, 5, 5}},
         0},
        {"a moved remote with a new name is edited, not moved",
         Numbered(6),
         editedAndMoved,
         {{-1, 3, 2, 5}},
         1},
        {"swapped: one up, one down",
         {{0, 1, "P", "1"}, {1, 2, "P", "1"}},
         {{0, 2, "P", "1"}, {1, 1, "P", "1"}},
         {{-1, 1, 1, 1}, {1, 1, 0, 0}},
         0},
        {"nothing moved", Numbered(3), Numbered(3), {}, 0},
    };
    for (const MoveCase& c : cases) {
        Comparison out;
        CompareRemotes(ListOf(c.before), ListOf(c.after), out);
        const QList<MoveGroup> groups = MoveGroups(out.changed);
        ASSERT_EQ(groups.size(), c.groups.size()) << c.what;
        for (int i = 0; i < groups.size(); ++i) {
            EXPECT_EQ(groups[i].by, c.groups[i].by) << c.what;
            EXPECT_EQ(groups[i].count, c.groups[i].count) << c.what;
            EXPECT_EQ(groups[i].firstBefore, c.groups[i].firstBefore) << c.what;
            EXPECT_EQ(groups[i].lastBefore, c.groups[i].lastBefore) << c.what;
        }
        // Counts the changes that carry anything besides a new position.
        EXPECT_EQ(std::count_if(out.changed.begin(), out.changed.end(),
                                [](const RemoteChange& r) { return !OnlyMoved(r); }),
                  c.edited)
            << c.what;
    }
}

// Key 1 goes from "1" to "2" and key 7 gains output 4, so changedKeys sets bits 0 and 6, giving
// 0x41. Output 4 is bit 3 of the key's mask, giving 0x08.
TEST(CompareRemotes, NamesWhichKeysChanged) {
    PltList before = ListOf({{0, 11, "A", "1"}});
    PltList after = ListOf({{0, 11, "A", "2"}});
    after[0].SetKeyStr(6, "4");
    Comparison out;
    CompareRemotes(before, after, out);
    ASSERT_EQ(out.changed.size(), 1);
    EXPECT_EQ(out.changed[0].changedKeys, 0x41);
    EXPECT_EQ(out.changed[0].after.keys[6], 0x08);
}

// The password shows up as a changed field, but both of its values stay empty. The other changes
// follow in the order name, time 2, lock, and time index 2 is keyed "time2".
TEST(CompareConfigs, ListsChangedFieldsAndHidesThePassword) {
    TCfgClass before;
    before.setNazwa("Brama");
    before.setHaslo("stare");
    before.SetTmn(2, 10);
    TCfgClass after;
    after.SetData(before.GetData());
    Comparison same;
    CompareConfigs(before, after, same);
    EXPECT_TRUE(same.Empty());

    after.setNazwa("Garaz");
    after.setHaslo("nowe");
    after.SetTmn(2, 30);
    after.setBlock(true);
    Comparison out;
    CompareConfigs(before, after, out);
    ASSERT_EQ(out.config.size(), 4);
    EXPECT_EQ(out.config[0].field, ConfigField::Name);
    EXPECT_EQ(out.config[0].after, "Garaz");
    EXPECT_EQ(out.config[1].field, ConfigField::Password);
    EXPECT_TRUE(out.config[1].before.isEmpty() && out.config[1].after.isEmpty());
    EXPECT_EQ(FieldKey(out.config[2].field), "time2");
    EXPECT_EQ(out.config[2].before, "10");
    EXPECT_EQ(out.config[2].after, "30");
    EXPECT_EQ(out.config[3].field, ConfigField::Lock);

    // A configuration with no data counts as unread, and comparing against it reports nothing.
    TCfgClass unreadConfig;
    unreadConfig.SetData(QByteArray());
    Comparison unread;
    CompareConfigs(unreadConfig, after, unread);
    EXPECT_TRUE(unread.Empty());
}
