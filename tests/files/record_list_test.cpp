/*
 * Tests the length-prefixed record store. ReadDt takes one record from a device. SaveDtList and
 * LoadDtList write a whole list and append one to a list, with a key or none. CheckDtList judges a
 * loaded list by its status record, and ConvertDtFiles rekeys the matching projects of one folder.
 * Fixtures are built with LengthPrefix, ProjectList or SaveDtList, written with WriteFile and read
 * back raw with ReadFile, so a test can compare the bytes on disk as well as what loads.
 */
#include "files/cipher.h"
#include "files/project_file.h"
#include "files/record_list.h"
#include "project_fixtures.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

namespace {

// Four-byte little-endian length: 42 gives 2A 00 00 00, and -1 through the quint32 cast gives FF
// FF FF FF.
QByteArray LengthPrefix(qint32 n) {
    QByteArray out(4, '\0');
    for (int i = 0; i < 4; ++i)
        out[i] = char((quint32(n) >> (8 * i)) & 0xFF);
    return out;
}

// A stream of unknown length, like a pipe, that ends after its bytes.
class SequentialStream : public QIODevice {
public:
    explicit SequentialStream(QByteArray bytes)
        : bytes_(std::move(bytes)) {}
    // Being sequential, the device reports no size, so a reader cannot learn in advance how many
    // bytes are left.
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 max) override {
        // Once every byte is given, n is 0 and the read reports end of data rather than an error.
        const qint64 n = std::min<qint64>(max, bytes_.size() - at_);
        memcpy(data, bytes_.constData() + at_, size_t(n));
        at_ += n;
        return n;
    }
    // Writing always fails; the stream is only read.
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray bytes_;
    // Read position within bytes_, advanced by each readData.
    qint64 at_ = 0;
};

} // namespace

TEST(ReadDt, SequentialStreamGivesRecordsAsTheyArriveAndFailsShortOnes) {
    // The second prefix claims almost 2 GiB but only ten bytes follow, and a sequential stream
    // cannot tell ReadDt that in advance.
    SequentialStream stream(LengthPrefix(3) + "abc" + LengthPrefix(0x7FFFFFF0) + "only these");
    ASSERT_TRUE(stream.open(QIODevice::ReadOnly));
    QByteArray record;
    EXPECT_TRUE(ReadDt(stream, record));
    EXPECT_EQ(record, "abc");
    EXPECT_FALSE(ReadDt(stream, record)); // grows only by what arrives, then fails
    EXPECT_TRUE(record.isEmpty());
}

TEST(RecordList, HostileFileOfTinyRecordsStopsAtTheRecordLimit) {
    QTemporaryDir dir;
    const QString path = dir.filePath("tiny.zv");
    const QByteArray tiny = LengthPrefix(1) + "x";
    // 10485760 / 5 gives 2097152 five-byte records, far more than the load may take.
    const int count = 10 * 1024 * 1024 / tiny.size(); // a 10 MB file
    ASSERT_TRUE(WriteFile(path, tiny.repeated(count)));
    DtList list;
    EXPECT_FALSE(LoadDtList(list, path, QString()));
    // The failed load still keeps exactly MaxDtRecords records, so reading stopped at the limit
    // rather than running on.
    EXPECT_EQ(list.size(), MaxDtRecords);
    // The most a project can hold still reads.
    ASSERT_TRUE(WriteFile(path, tiny.repeated(MaxDtRecords)));
    list.clear();
    EXPECT_TRUE(LoadDtList(list, path, QString()));
    EXPECT_EQ(list.size(), MaxDtRecords);
}

// Each case starts from a record holding "stale", so ReadDt must overwrite it both with the record
// read and with an empty one when it fails.
TEST(ReadDt, RefusesLengthsBeyondTheBytesLeftWithoutAllocating) {
    struct Case {
        const char* what;
        QByteArray bytes;
        bool ok;
        QByteArray record;
    };
    const Case cases[] = {
        {"exact", LengthPrefix(3) + "abc", true, "abc"},
        {"empty record", LengthPrefix(0), true, ""},
        {"short length", QByteArray("\x03\x00", 2), false, ""},
        {"negative", LengthPrefix(-1) + "abc", false, ""},
        {"too long", LengthPrefix(4) + "abc", false, ""},
        {"huge", LengthPrefix(0x7FFFFFFF) + "abc", false, ""},
    };
    for (const Case& c : cases) {
        // QBuffer needs a non-const byte array, so each case works on its own copy.
        QByteArray bytes = c.bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QByteArray record("stale");
        EXPECT_EQ(ReadDt(buffer, record), c.ok) << c.what;
        EXPECT_EQ(record, c.record) << c.what;
    }
}

TEST(RecordList, SavesLengthPrefixedRecordsEncryptingOnlyLongOnes) {
    QTemporaryDir dir;
    const QString path = dir.filePath("a.zv");
    const DtList plain{QByteArray(42, 'x'), QByteArray(2, 'y'), QByteArray(16, 'z')};
    DtList list = plain;
    ASSERT_TRUE(SaveDtList(list, path, "key"));
    const QByteArray bytes = ReadFile(path);
    // 72 bytes, the same as the plain layout: a record keeps its length under the key.
    ASSERT_EQ(bytes.size(), 3 * 4 + 42 + 2 + 16);
    EXPECT_EQ(bytes.left(4), LengthPrefix(42));
    // Offset 46 is 4 + 42, where the 2-byte record sits in plain after its prefix.
    EXPECT_EQ(bytes.mid(46, 6), LengthPrefix(2) + "yy");
    // The 42-byte record differs from its plain bytes, so it was stored encrypted.
    EXPECT_NE(bytes.mid(4, 42), plain[0]);

    // Loading appends: "kept" stays first and the file's records follow it.
    DtList back{QByteArray("kept")};
    ASSERT_TRUE(LoadDtList(back, path, "key"));
    EXPECT_EQ(back, DtList{QByteArray("kept")} + plain);

    DtList unkeyed = plain;
    ASSERT_TRUE(SaveDtList(unkeyed, path, QString()));
    // With an empty key the 42-byte record is stored exactly as given.
    EXPECT_EQ(ReadFile(path).mid(4, 42), plain[0]);
}

TEST(RecordList, MissingFileIsTrueAndEmptyDamagedFileKeepsEarlierRecords) {
    QTemporaryDir dir;
    DtList list;
    // A file that does not exist loads as success with nothing added.
    EXPECT_TRUE(LoadDtList(list, dir.filePath("none.zv"), "key"));
    EXPECT_TRUE(list.isEmpty());

    const QString path = dir.filePath("cut.zv");
    // The second prefix claims 40 bytes but only five follow.
    ASSERT_TRUE(WriteFile(path, LengthPrefix(2) + "ab" + LengthPrefix(40) + "short"));
    EXPECT_FALSE(LoadDtList(list, path, QString()));
    // The whole first record is kept and the cut one is dropped.
    EXPECT_EQ(list, DtList{QByteArray("ab")});

    // A record above the helpers' limit fails only where it would be decrypted.
    const QString big = dir.filePath("big.zv");
    ASSERT_TRUE(WriteFile(big, LengthPrefix(70000) + QByteArray(70000, 'b')));
    DtList a;
    EXPECT_FALSE(LoadDtList(a, big, "key"));
    DtList b;
    EXPECT_TRUE(LoadDtList(b, big, QString()));
}

TEST(RecordList, FailedSaveLeavesTheOldFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("keep.zv");
    DtList first{QByteArray(20, 'a')};
    ASSERT_TRUE(SaveDtList(first, path, "k"));
    const QByteArray before = ReadFile(path);

    // One byte past MaxDtRecord fails the whole save, and the earlier file must stay byte for
    // byte.
    DtList tooLong{QByteArray(20, 'b'), QByteArray(MaxDtRecord + 1, 'c')};
    EXPECT_FALSE(SaveDtList(tooLong, path, "k"));
    EXPECT_EQ(ReadFile(path), before);

    // A folder that cannot be written.
    QDir(dir.path()).mkdir("ro");
    const QString roPath = dir.filePath("ro/p.zv");
    DtList ok{QByteArray(20, 'a')};
    ASSERT_TRUE(SaveDtList(ok, roPath, "k"));
    const QByteArray roBefore = ReadFile(roPath);
    // With no write right on the folder, no new entry can be created in it.
    QFile::setPermissions(dir.filePath("ro"), QFile::ReadOwner | QFile::ExeOwner);
    DtList other{QByteArray(20, 'z')};
    // If a file can still be created here, as for root, the refusal cannot be tested.
    if (QFile(dir.filePath("ro/probe")).open(QIODevice::WriteOnly))
        GTEST_SKIP() << "running with rights that ignore folder permissions";
    EXPECT_FALSE(SaveDtList(other, roPath, "k"));
    EXPECT_EQ(ReadFile(roPath), roBefore);
    // Write right is given back so the temporary folder and its files can be removed.
    QFile::setPermissions(dir.filePath("ro"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Each status is paired with a 42-byte zero first record; the 28-byte case shows that a cut status
// is refused.
TEST(CheckDtList, AcceptsKnownTypesAndFirmwareUpToTheLimit) {
    struct Case {
        const char* what;
        QByteArray status;
        bool ok;
    };
    const Case cases[] = {
        {"zv-1", StatusBytes(1), true},
        {"zv-2", StatusBytes(2), true},
        {"zv-4", StatusBytes(4), true},
        {"type 3", StatusBytes(3), false},
        {"type 0", StatusBytes(0), false},
        {"1.00 2099-01-31", StatusBytes(4, "A", 1, 0, 0, 0x20, 0x99, 0x01, 0x31), true},
        {"0.99 2030-12-31", StatusBytes(4, "A", 0, 9, 9, 0x20, 0x30, 0x12, 0x31), true},
        {"1.01 2018-02-01", StatusBytes(4, "A", 1, 0, 1, 0x20, 0x18, 0x02, 0x01), false},
        {"1.00 2099-02-01", StatusBytes(4, "A", 1, 0, 0, 0x20, 0x99, 0x02, 0x01), false},
        {"28 bytes", StatusBytes(4).left(28), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckDtList({QByteArray(42, '\0'), c.status}), c.ok) << c.what;
    // A status alone, with no first record before it, is refused.
    EXPECT_FALSE(CheckDtList({StatusBytes(4)}));
}

TEST(ConvertDtFiles, RewritesOnlyFilesThatPassUnderTheOldKey) {
    QTemporaryDir dir;
    QDir(dir.path()).mkdir("sub");
    // ProjectList output passes CheckDtList, which the opens check below requires.
    const DtList project = ProjectList({RemoteBytes(0, 5, "a")});
    auto save = [&](const QString& name, const QString& key) {
        // Each save works on its own copy, so project stays the reference the loads are compared
        // with.
        DtList copy = project;
        return SaveDtList(copy, dir.filePath(name), key);
    };
    ASSERT_TRUE(save("old.zv", "old"));
    ASSERT_TRUE(save("plain.zv", QString()));
    ASSERT_TRUE(save("other.zv", "other"));
    ASSERT_TRUE(save("note.txt", "old"));
    ASSERT_TRUE(save("sub/deep.zv", "old"));
    ASSERT_TRUE(WriteFile(dir.filePath("junk.zv"), "junk"));
#ifndef Q_OS_WIN
    // A pipe among the projects would block a reader for ever: it is no project.
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath("pipe.zv")).constData(), 0600), 0);
    DtList fromPipe;
    // Loading a FIFO with no writer returns false instead of waiting for data.
    EXPECT_FALSE(LoadDtList(fromPipe, dir.filePath("pipe.zv"), "old"));
#endif
    const QByteArray otherBefore = ReadFile(dir.filePath("other.zv"));

    // The pattern is applied to the top folder only: note.txt and sub/deep.zv are still under
    // "old" afterwards.
    const ConvertResult result = ConvertDtFiles(dir.path(), "*.zv", "old", "new");
    EXPECT_EQ(result.converted, 1);
    // Neither plain.zv nor pipe.zv is named in any list, although neither is converted.
    EXPECT_TRUE(result.failed.isEmpty());
    // Neither under the old key nor plain: left as it is, and named.
    EXPECT_EQ(result.untouched, QStringList({dir.filePath("junk.zv"), dir.filePath("other.zv")}));

    auto opens = [&](const QString& name, const QString& key) {
        DtList list;
        return LoadDtList(list, dir.filePath(name), key) && CheckDtList(list) && list == project;
    };
    EXPECT_TRUE(opens("old.zv", "new"));
    EXPECT_TRUE(opens("plain.zv", QString())); // fails the check under "old": untouched
    EXPECT_EQ(ReadFile(dir.filePath("other.zv")), otherBefore);
    EXPECT_TRUE(opens("note.txt", "old"));
    EXPECT_TRUE(opens("sub/deep.zv", "old"));
    EXPECT_EQ(ReadFile(dir.filePath("junk.zv")), "junk");
}

// A project that opens under the old key but cannot be rewritten is named, not skipped.
TEST(ConvertDtFiles, NamesProjectsItCannotRewrite) {
    QTemporaryDir dir;
    // fine.zv converts normally, so the result separates it from the file with the long name.
    DtList project = ProjectList({RemoteBytes(0, 5, "a")});
    // The temporary file of an atomic save would need a name longer than the system allows.
    const QString longName = dir.filePath(QString(250, 'p') + ".zv");
    ASSERT_TRUE(SaveDtList(project, dir.filePath("fine.zv"), "old"));
    ASSERT_TRUE(WriteFile(longName, ReadFile(dir.filePath("fine.zv"))));
    const QString readOnly = dir.filePath("ro.zv");
    // ro.zv is a copy that converts unless the owner-read-only mode really stops this user from
    // writing it.
    ASSERT_TRUE(WriteFile(readOnly, ReadFile(longName)));
    QFile::setPermissions(readOnly, QFile::ReadOwner);
    const bool canStillWrite = QFileInfo(readOnly).isWritable(); // true for root

    const ConvertResult result = ConvertDtFiles(dir.path(), "*.zv", "old", "new");
    QStringList expected{longName};
    if (!canStillWrite)
        expected.prepend(readOnly);
    EXPECT_EQ(result.failed, expected);
    // fine.zv always converts, and ro.zv joins it only when it is still writable.
    EXPECT_EQ(result.converted, canStillWrite ? 2 : 1);
    DtList list;
    // The failed rewrite leaves the long-named file intact under the old key.
    EXPECT_TRUE(LoadDtList(list, longName, "old") && CheckDtList(list));
}

// A project cut short is converted as it opens: its whole records under the new key, the cut
// one kept as it was, so it opens under the new key as damaged as it was under the old one.
TEST(ConvertDtFiles, ConvertsADamagedProjectKeepingItsDamage) {
    QTemporaryDir dir;
    const QString path = dir.filePath("cut.zv");
    DtList project =
        ProjectList({RemoteBytes(0, 5, "a"), RemoteBytes(1, 6, "b"), RemoteBytes(2, 7, "c")});
    ASSERT_TRUE(SaveDtList(project, path, "old"));
    const QByteArray whole = ReadFile(path);
    // Dropping the last 10 bytes leaves the third remote shorter than its length prefix claims.
    ASSERT_TRUE(WriteFile(path, whole.chopped(10)));

    const ConvertResult result = ConvertDtFiles(dir.path(), "*.zv", "old", "new");
    EXPECT_EQ(result.converted, 1);
    EXPECT_TRUE(result.untouched.isEmpty());
    const QByteArray converted = ReadFile(path);
    // The whole records keep their lengths under the new key and the cut tail stays, so the size
    // is that of the cut file.
    EXPECT_EQ(converted.size(), whole.size() - 10);
    EXPECT_EQ(converted.right(24), whole.chopped(10).right(24)) << "the cut record is kept";
    TCfgClass cfg;
    TStatClass status;
    PltList remotes;
    bool damaged = false;
    int counted = -1;
    // LoadProject reports damage and the count record's value through the two pointers.
    ASSERT_TRUE(LoadProject(path, "new", cfg, status, remotes, &damaged, &counted));
    EXPECT_TRUE(damaged);
    // The count record still says 3 while only two remotes load; the serial 6 shows that the
    // second one is "b".
    EXPECT_EQ(counted, 3);
    ASSERT_EQ(remotes.size(), 2);
    EXPECT_EQ(remotes[1].sn(), 6u);
}
