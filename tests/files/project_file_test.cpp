/*
 * Checks saving and opening whole projects. SaveProject writes three leading records
 * (configuration, status and remote count), then the remote records, encrypted under a key.
 * LoadProject reads them back into configuration, status and remote list. It can also report
 * whether the remote records were damaged and how many the count record claimed. The tests cover
 * round trips, wrong keys, damaged or cut files, refused saves, proposed file names and a stored
 * sample.
 */
#include "files/project_file.h"
#include "project_fixtures.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Bundles everything one project holds, so Load and Save each pass it in one call.
struct Project {
    TCfgClass cfg;
    TStatClass status;
    // The lambda captures this, so the list asks this object's own status for the device type each
    // time it needs it.
    PltList remotes{[this] { return status.Typ(); }};
    // Filled by Load: whether the remote records ran out or broke before the count, and the count
    // the file claimed, or -1 when the count record is missing or too short.
    bool remotesDamaged = false;
    int remotesCounted = 0;

    bool Load(const QString& path, const QString& key) {
        return LoadProject(path, key, cfg, status, remotes, &remotesDamaged, &remotesCounted);
    }
    bool Save(const QString& path, const QString& key) const {
        return SaveProject(path, key, cfg, status, remotes);
    }
};

// Sets a non-default value in each part, including a second remote with a non-ASCII name and one
// key setting, so a round trip has something to lose.
void Fill(Project& p) {
    p.cfg.setNazwa("Brama");
    p.cfg.setHaslo("1234");
    p.cfg.SetTmn(2, 30);
    p.status.SetData(StatusBytes(2), true);
    p.remotes.GenerateNewPlt(1001, "Jan");
    p.remotes.GenerateNewPlt(1002, QString::fromUtf8("Zażółć"));
    p.remotes[1].SetKeyStr(3, "2");
}

} // namespace

// An empty project still writes a configuration, a default status and a two-byte zero count.
// Configuration data of the wrong length is written as 42 zero bytes.
TEST(ProjectFile, EmptyProjectIsThreeRecordsWithDefaults) {
    const DtList list = BuildProjectRecords(TCfgClass(), TStatClass(), PltList());
    ASSERT_EQ(list.size(), 3);
    EXPECT_EQ(list[1], QByteArray(1, '\0') + QByteArray(1, '\4') + QByteArray(27, '\0'));
    EXPECT_EQ(list[2], QByteArray(2, '\0'));

    TCfgClass noData;
    noData.SetData("short");
    EXPECT_EQ(BuildProjectRecords(noData, TStatClass(), PltList())[0], QByteArray(42, '\0'));
}

TEST(ProjectFile, SavesAndOpensBackIdentically) {
    QTemporaryDir dir;
    Project p;
    Fill(p);
    const QString path = dir.filePath("p.zv");
    ASSERT_TRUE(p.Save(path, "klucz"));

    Project q;
    // q starts with one remote, so the test proves that loading replaces the list rather than
    // appending to it.
    q.remotes.GenerateNewPlt(77);
    ASSERT_TRUE(q.Load(path, "klucz"));
    EXPECT_TRUE(q.cfg.WasRead());
    EXPECT_EQ(q.cfg.GetData(), p.cfg.GetData());
    // Only the first 26 status bytes are compared. Opening forgets the last received remote, so
    // LastIDX is -1 and the status reads as timed out.
    EXPECT_EQ(q.status.GetData().left(26), p.status.GetData().left(26));
    EXPECT_TRUE(q.status.TimeOuted());
    EXPECT_EQ(q.status.LastIDX(), -1);
    ASSERT_EQ(q.remotes.size(), 2);
    EXPECT_EQ(q.remotes[1].nazwa(), QString::fromUtf8("Zażółć"));
    EXPECT_EQ(q.remotes[0].MxOuts(), 2);

    const QString again = dir.filePath("again.zv");
    ASSERT_TRUE(q.Save(again, "klucz"));
    Project r;
    ASSERT_TRUE(r.Load(again, "klucz"));
    // Saving a loaded project again must give the same records as the first load, so nothing
    // drifts from one save to the next.
    EXPECT_EQ(BuildProjectRecords(r.cfg, r.status, r.remotes),
              BuildProjectRecords(q.cfg, q.status, q.remotes));
}

TEST(ProjectFile, PlainFileOpensUnderAKeyWrongKeyLeavesAnEmptyProject) {
    QTemporaryDir dir;
    Project p;
    Fill(p);
    ASSERT_TRUE(p.Save(dir.filePath("plain.zv"), QString()));
    ASSERT_TRUE(p.Save(dir.filePath("keyed.zv"), "one"));

    Project q;
    // A file saved without a key opens whatever key is given.
    EXPECT_TRUE(q.Load(dir.filePath("plain.zv"), "any key"));
    EXPECT_EQ(q.remotes.size(), 2);

    // Under the wrong key, loading fails and the project is left empty: no remotes, invalid
    // status, and a default configuration not marked as read.
    EXPECT_FALSE(q.Load(dir.filePath("keyed.zv"), "two"));
    EXPECT_TRUE(q.remotes.isEmpty());
    EXPECT_FALSE(q.status.ValidData());
    EXPECT_FALSE(q.cfg.WasRead());
    EXPECT_EQ(q.cfg.GetData(), TCfgClass().GetData());

    EXPECT_FALSE(q.Load(dir.filePath("missing.zv"), "one"));
}

TEST(ProjectFile, DamagedRemoteRecordsGiveTheWholeRemotesBeforeTheDamage) {
    QTemporaryDir dir;
    struct Case {
        const char* what;
        DtList list;
        int loaded;
        bool damaged;
        int counted;
    };
    const QByteArray r = RemoteBytes(0, 9, "r");
    DtList shortCount = ProjectList({r});
    shortCount[2] = QByteArray(1, '\1');
    DtList badConfig = ProjectList({r});
    badConfig[0] = QByteArray(41, 'c');
    DtList noCount = ProjectList({});
    noCount.removeLast();
    // Each case saves a record list directly, and loading stops at the first missing or broken
    // remote record. Count 5 with four records loads 4 and is damaged; count 1 with two records
    // loads 1 and is not. A count beyond the list limit loads the one record present, and a remote
    // cut to 29 bytes stops loading before it. A short or missing count record gives -1.
    const Case cases[] = {
        {"count 5, four records", ProjectList({r, r, r, r}, 5), 4, true, 5},
        {"count 1, two records", ProjectList({r, r}, 1), 1, false, 1},
        {"count 0", ProjectList({}), 0, false, 0},
        {"count record too short", shortCount, 1, true, -1},
        {"no count record", noCount, 0, true, -1},
        {"count beyond the list limit", ProjectList({r}, 1025), 1, true, 1025},
        {"a remote record cut short", ProjectList({r, r.left(29), r}), 1, true, 3},
        {"configuration not 42 bytes", badConfig, 1, false, 1},
    };
    for (const Case& c : cases) {
        const QString path = dir.filePath("c.zv");
        DtList copy = c.list;
        ASSERT_TRUE(SaveDtList(copy, path, "k"));
        Project q;
        EXPECT_TRUE(q.Load(path, "k")) << c.what;
        EXPECT_EQ(q.remotes.size(), c.loaded) << c.what;
        EXPECT_EQ(q.remotesDamaged, c.damaged) << c.what;
        EXPECT_EQ(q.remotesCounted, c.counted) << c.what;
        EXPECT_TRUE(q.status.ValidData()) << c.what;
    }
    // badConfig was the last case written, so this reopens it to show that a 41-byte configuration
    // loads but is not valid.
    Project q;
    ASSERT_TRUE(q.Load(dir.filePath("c.zv"), "k"));
    EXPECT_FALSE(q.cfg.Valid());
}

// A file cut short on a disk keeps its settings and the remotes before the cut.
TEST(ProjectFile, ProjectCutShortOpensWithTheRemotesBeforeTheCut) {
    QTemporaryDir dir;
    Project p;
    Fill(p);
    // With 1023 remotes the file is far longer than the 20000 bytes it is cut to below.
    while (p.remotes.size() < 1023)
        p.remotes.GenerateNewPlt(5000 + uint32_t(p.remotes.size()));
    const QString path = dir.filePath("cut.zv");
    ASSERT_TRUE(p.Save(path, "klucz"));
    ASSERT_TRUE(QFile::resize(path, 20000));

    Project q;
    ASSERT_TRUE(q.Load(path, "klucz"));
    EXPECT_EQ(q.cfg.nazwa().trimmed(), "Brama");
    EXPECT_TRUE(q.remotesDamaged);
    EXPECT_EQ(q.remotesCounted, 1023);
    // The cut lands somewhere in the remote records. Bounds rather than an exact count keep the
    // test independent of the record size.
    ASSERT_GT(q.remotes.size(), 300);
    ASSERT_LT(q.remotes.size(), 1023);
    const int last = q.remotes.size() - 1;
    // The last remote loaded must be whole and equal to its saved original, not a partial record.
    EXPECT_EQ(q.remotes[last].GetData(), p.remotes[last].GetData());
}

// What the open check would reject is never written: such a file could not be opened again.
TEST(ProjectFile, RefusesToSaveWhatCouldNotBeOpenedAgain) {
    QTemporaryDir dir;
    struct Case {
        const char* name;
        QByteArray status;
        bool saved;
    };
    const Case cases[] = {
        {"supported", StatusBytes(2), true},
        {"newer firmware", StatusBytes(2, "A", 9, 9, 9), false},
        {"unknown type", StatusBytes(3), false},
    };
    for (const auto& c : cases) {
        Project p;
        p.status.SetData(c.status, true);
        const QString path = dir.filePath(QString::fromLatin1(c.name) + ".zv");
        // ProjectReopenable applies the same rules as opening, and saving follows it. A refused
        // save writes no file, so loading it fails too.
        EXPECT_EQ(ProjectReopenable(p.cfg, p.status), c.saved) << c.name;
        EXPECT_EQ(p.Save(path, "k"), c.saved) << c.name;
        EXPECT_EQ(QFile::exists(path), c.saved) << c.name;
        Project q;
        EXPECT_EQ(q.Load(path, "k"), c.saved) << c.name;
    }
}

// No data gives no name. With status data only, the name is built from type and serial, with NUL
// characters turned into '_'. A configured name takes precedence, trimmed, with each character a
// file system may refuse turned into '_'.
TEST(ProjectFile, ProposedNameFromConfigurationOrIdentification) {
    TCfgClass cfg;
    TStatClass status;
    EXPECT_EQ(ProposedProjectName(cfg, status), QString());
    status.SetData(StatusBytes(2), true);
    EXPECT_EQ(ProposedProjectName(cfg, status),
              "ZV-2_" + QString(status.ZVsn()).replace(QChar(0), QLatin1Char('_')) + ".zv");
    cfg.setNazwa("  Brama  ");
    EXPECT_EQ(ProposedProjectName(cfg, status), "Brama.zv");
    cfg.setNazwa(QStringLiteral("a/b:c\x1A*d"));
    EXPECT_EQ(ProposedProjectName(cfg, status), "a_b_c__d.zv") << "never a name a disk refuses";
}

TEST(ProjectFile, StoredSampleOpensAndSavesBackByteIdentical) {
    const QString sample = QStringLiteral(DEZOZI_TEST_DATA "/files/sample_klucz.zv");
    Project p;
    ASSERT_TRUE(p.Load(sample, "klucz"));
    ASSERT_EQ(p.remotes.size(), 2);
    EXPECT_EQ(p.remotes[0].nazwa(), "Jan, drugi");
    EXPECT_EQ(p.remotes[1].idx(), 7);
    EXPECT_EQ(p.remotes[1].sn(), 123456789u);
    EXPECT_EQ(p.remotes[1].KeyMask(0), 0x03);
    EXPECT_EQ(p.remotes[1].KeyMask(7), 0x01);
    QTemporaryDir dir;
    ASSERT_TRUE(p.Save(dir.filePath("again.zv"), "klucz"));
    // Opening forgets the last received remote (status bytes 26 and 27); all else is kept.
    DtList before;
    DtList after;
    ASSERT_TRUE(LoadDtList(before, sample, "klucz"));
    ASSERT_TRUE(LoadDtList(after, dir.filePath("again.zv"), "klucz"));
    before[1][26] = char(0xFF);
    before[1][27] = char(0xFF);
    EXPECT_EQ(after, before);
    Project q;
    ASSERT_TRUE(q.Load(dir.filePath("again.zv"), "klucz"));
    ASSERT_TRUE(q.Save(dir.filePath("third.zv"), "klucz"));
    // A project saved from a loaded file saves back byte for byte. Only the first save differs
    // from the sample, and only in the forgotten status bytes.
    EXPECT_EQ(ReadFile(dir.filePath("third.zv")), ReadFile(dir.filePath("again.zv")));
}
