#include "project_diff.h"

#include <gtest/gtest.h>

using namespace ProjectDiff;

namespace {

struct Row {
    int position;
    uint32_t sn;
    const char* name;
    const char* key1; // outputs key 1 drives
};

PltList ListOf(const QList<Row>& rows) {
    PltList list;
    for (const Row& row : rows) {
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

struct Expected {
    uint32_t beforeSn;
    uint32_t afterSn;
    unsigned fields;
};

struct Case {
    const char* what;
    QList<Row> before;
    QList<Row> after;
    QList<uint32_t> added = {};
    QList<uint32_t> removed = {};
    QList<Expected> changed = {};
};

} // namespace

TEST(CompareRemotes, FindsAddedRemovedAndChangedRemotes) {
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
        {"new serial at the same position",
         {{3, 11, "A", "1"}},
         {{3, 99, "A", "1"}},
         {},
         {},
         {{11, 99, SerialField}}},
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
        EXPECT_EQ(out.Empty(), c.added.isEmpty() && c.removed.isEmpty() && c.changed.isEmpty())
            << c.what;
    }
}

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

    TCfgClass unreadConfig;
    unreadConfig.SetData(QByteArray());
    Comparison unread;
    CompareConfigs(unreadConfig, after, unread);
    EXPECT_TRUE(unread.Empty());
}
