/*
 * Tests importing remotes into a PltList. ReadKqFile reads serial and name entries from a keyfob
 * list file. ImportRemotesFrom chooses the reader by extension, in either case, for a keyfob list
 * or a project opened with a key, and reports how many entries were read and how many were added.
 * ImportKqEntries adds only serials the list lacks and stops at the list's limit.
 */
#include "files/keyfob_list.h"
#include "files/project_file.h"
#include "files/remote_import.h"
#include "project_fixtures.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

// The record with serial 0 is dropped, and 0xA5 read as windows-1250 gives Ą.
TEST(ReadKqFile, TakesRecords1To340WithSerialNumbers) {
    QTemporaryDir dir;
    const QString path = dir.filePath("list.KQ2");
    QList<QByteArray> records{KqRecord(0, "empty"), KqRecord(11, "Jan"),
                              KqRecord(12, "\xA5"
                                           "la")};
    records.append(QByteArray(KqFileBytes({}).size(), '\0').left(0));
    QByteArray bytes = KqFileBytes(records);
    bytes += KqRecord(99, "beyond 340"); // record 341
    ASSERT_TRUE(WriteFile(path, bytes));
    QFile::setPermissions(path, QFile::ReadOwner); // read-only files are read

    const QList<KqEntry> entries = ReadKqFile(path);
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0].sn, 11u);
    EXPECT_EQ(entries[0].name, "Jan");
    EXPECT_EQ(entries[1].name, QString::fromUtf8("Ąla"));
}

TEST(ReadKqFile, ShortFilesStopQuietlyAndOverlongNamesTakeTheFieldOnlyFilesAreRead) {
    QTemporaryDir dir;
    const QString path = dir.filePath("cut.kq4");
    const QByteArray full(37, 'n');
    QByteArray bytes = KqFileBytes({KqRecord(1, full, 200), KqRecord(2, "b")}, false);
    // A third record cut to 30 bytes is dropped without failing the two whole ones.
    bytes += KqRecord(3, "c").left(30);
    ASSERT_TRUE(WriteFile(path, bytes));
    const QList<KqEntry> entries = ReadKqFile(path);
    ASSERT_EQ(entries.size(), 2);
    // The name is the 37 bytes of the name field, whatever length the record gives.
    EXPECT_EQ(entries[0].name, QString(full));
    EXPECT_TRUE(ReadKqFile(dir.filePath("none.KQ2")).isEmpty());
#ifndef Q_OS_WIN
    // A pipe named like a list would block the reader for ever.
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath("pipe.KQ2")).constData(), 0600), 0);
    // A FIFO gives no entries instead of blocking the reader.
    EXPECT_TRUE(ReadKqFile(dir.filePath("pipe.KQ2")).isEmpty());
#endif
}

TEST(RemoteImport, KeyfobListAddsNewSerialsOnceWithinTheLimit) {
    QTemporaryDir dir;
    const QString path = dir.filePath("list.kq2");
    ASSERT_TRUE(WriteFile(path, KqFileBytes({KqRecord(5, "a"), KqRecord(6, "b"), KqRecord(5, "dup"),
                                             KqRecord(7, "c")})));
    PltList list;
    list.GenerateNewPlt(7, "exists");
    list[0].SetKeyStr(1, "3");
    // Of serials 5, 6, 5 and 7, the repeated 5 and the 7 already listed are skipped, so two are
    // added.
    ImportCounts c = ImportRemotesFrom(path, QString(), list);
    EXPECT_EQ(c.read, 4);
    EXPECT_EQ(c.added, 2);
    ASSERT_EQ(list.size(), 3);
    EXPECT_EQ(list[1].nazwa(), "a");
    // New remotes take their keys from the list's first remote, whose key 1 is "3", shown in the
    // mask as 0x04.
    EXPECT_EQ(list[1].KeyMask(1), 0x04); // the pattern's keys

    // Importing again adds nothing, because every serial is now present.
    c = ImportRemotesFrom(path, QString(), list);
    EXPECT_EQ(c.read, 4);
    EXPECT_EQ(c.added, 0);

    PltList nearlyFull;
    for (int n = 0; n < 1020; ++n)
        nearlyFull.GenerateNewPlt(uint32_t(100000 + n));
    QList<KqEntry> ten;
    for (int n = 0; n < 10; ++n)
        ten.append({"k", uint32_t(n + 1)});
    c = ImportKqEntries(ten, nearlyFull);
    EXPECT_EQ(c.read, 10);
    // 1020 remotes plus 10 entries admits only 4, so the list stops at 1024.
    EXPECT_EQ(c.added, 4);
}

TEST(RemoteImport, ProjectFileGivesSerialsAndNamesOnly) {
    QTemporaryDir dir;
    QByteArray withKeys = RemoteBytes(500, 21, "Anna");
    DtList project = ProjectList({withKeys, RemoteBytes(3, 0, "zero"), RemoteBytes(4, 22, "Ewa")});
    ASSERT_TRUE(SaveDtList(project, dir.filePath("src.ZV"), "k"));

    PltList list;
    const ImportCounts c = ImportRemotesFrom(dir.filePath("src.ZV"), "k", list);
    EXPECT_EQ(c.read, 3);
    // The remote with serial 0 is read but not added.
    EXPECT_EQ(c.added, 2);
    ASSERT_EQ(list.size(), 2);
    // Anna gets index 0, not the position 500 stored in its record.
    EXPECT_EQ(list[0].idx(), 0);
    EXPECT_EQ(list[0].nazwa(), "Anna");
    EXPECT_EQ(list[0].GetKeyStr(0), "1");
    // The keys compared are the ones the new remote is given, not those in the project record.
    EXPECT_EQ(list[0].GetKeyStr(3), "4");
}

TEST(RemoteImport, CountBeyondRecordsWrongKeyAndOtherExtensionsAddNothing) {
    QTemporaryDir dir;
    DtList shortList = ProjectList({RemoteBytes(0, 1, "a"), RemoteBytes(1, 2, "b")}, 3);
    ASSERT_TRUE(SaveDtList(shortList, dir.filePath("short.zv"), "k"));
    DtList good = ProjectList({RemoteBytes(0, 1, "a")});
    ASSERT_TRUE(SaveDtList(good, dir.filePath("keyed.zv"), "k"));
    ASSERT_TRUE(WriteFile(dir.filePath("list.txt"), KqFileBytes({KqRecord(5, "a")})));

    struct Case {
        const char* file;
        const char* key;
        int read;
    };
    // short.zv claims three remotes but holds two, so three are read and none added; a wrong key,
    // a foreign extension or a missing file reads none.
    const Case cases[] = {{"short.zv", "k", 3},
                          {"keyed.zv", "wrong", 0},
                          {"list.txt", "", 0},
                          {"missing.zv", "k", 0}};
    for (const Case& c : cases) {
        PltList list;
        const ImportCounts counts = ImportRemotesFrom(dir.filePath(c.file), c.key, list);
        EXPECT_EQ(counts.read, c.read) << c.file;
        EXPECT_EQ(counts.added, 0) << c.file;
        EXPECT_TRUE(list.isEmpty()) << c.file;
    }
}
