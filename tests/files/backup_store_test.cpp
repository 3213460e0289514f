#include "files/backup_store.h"
#include "files/project_file.h"
#include "project_fixtures.h"
#include "safe_save/safe_save.h"
#include "support/file_size_limit.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// A ZV-4 whose identification text reads "0.0.0." and seven characters of the code page.
struct Controller {
    TCfgClass cfg;
    TStatClass status;
    PltList remotes{[this] { return status.Typ(); }};

    explicit Controller(const QByteArray& ident) {
        QByteArray s = StatusBytes(4);
        for (int i = 0; i < 7; ++i)
            s[15 - i] = ident[i]; // the controller sends its identification backwards
        status.SetData(s, true);
        cfg.setNazwa("Brama");
        remotes.GenerateNewPlt(4242, "Jan");
    }
    // Saves and prunes, as a write that completed does.
    QString Save(const QString& folder, const QDateTime& when, const QString& key = "") const {
        const QString file = Backups::Save(folder, key, cfg, status, remotes, when);
        if (!file.isEmpty())
            Backups::Prune(file, {});
        return file;
    }
};

// Two identifications that differ only in a character a file name cannot hold.
const QByteArray SpaceIdent("AB CDEF");
const QByteArray OgonekIdent("AB\xA5"
                             "CDEF"); // "ABĄCDEF" in windows-1250
const QString SpaceName = "ZV-4-0.0.0.AB-CDEF+a8023b84";
const QString OgonekName = "ZV-4-0.0.0.AB-CDEF+6fac8db3";

const QDateTime Noon(QDate(2026, 12, 13), QTime(12, 0));

// The time part of a backup's name: local time and its offset from UTC.
QString Stamp(const QDateTime& when) {
    const int minutes = when.offsetFromUtc() / 60;
    return when.toString("yyyyMMdd-HHmmss-zzz") +
           QString::asprintf("%c%02d%02d", minutes < 0 ? '-' : '+', qAbs(minutes) / 60,
                             qAbs(minutes) % 60);
}

QStringList NamesIn(const QString& folder) {
    return QDir(folder).entryList({"*.zv"}, QDir::Files, QDir::Name);
}

// For the life of a scope, a file this thread writes cannot be read back: the umask takes
// the owner's read right, and root's right to read past it is laid aside (capabilities
// belong to the thread).
class WriteOnlyFiles {
public:
    WriteOnlyFiles()
        : mask_(umask(0477)) {
        if (syscall(SYS_capget, &header_, saved_) != 0)
            return;
        __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
        lowered[0].effective &= ~(CAP_TO_MASK(CAP_DAC_OVERRIDE) | CAP_TO_MASK(CAP_DAC_READ_SEARCH));
        lowered_ = syscall(SYS_capset, &header_, lowered) == 0;
    }
    ~WriteOnlyFiles() {
        if (lowered_)
            syscall(SYS_capset, &header_, saved_);
        umask(mask_);
    }
    WriteOnlyFiles(const WriteOnlyFiles&) = delete;
    WriteOnlyFiles& operator=(const WriteOnlyFiles&) = delete;

private:
    mode_t mask_;
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved_[2] = {};
    bool lowered_ = false;
};

} // namespace

TEST(Backups, SavedEncryptedUnderTheControllerAndTheTime) {
    QTemporaryDir dir;
    const QString folder = Backups::FolderIn(dir.path());
    Controller c(SpaceIdent);
    const QString file = c.Save(folder, Noon, "klucz");
    ASSERT_FALSE(file.isEmpty());
    EXPECT_EQ(file.toStdString(),
              QDir(folder).filePath(SpaceName + "_" + Stamp(Noon) + ".zv").toStdString());

    TCfgClass cfg;
    TStatClass status;
    PltList remotes;
    EXPECT_FALSE(LoadProject(file, "inny", cfg, status, remotes));
    ASSERT_TRUE(LoadProject(file, "klucz", cfg, status, remotes));
    EXPECT_EQ(cfg.nazwa().trimmed(), "Brama");
    ASSERT_EQ(remotes.size(), 1);
    EXPECT_EQ(remotes[0].sn(), 4242u);

    // A second backup in the same millisecond gets its own name.
    const QString again = c.Save(folder, Noon, "klucz");
    EXPECT_EQ(
        again.toStdString(),
        QDir(folder).filePath(SpaceName + "_" + Stamp(Noon.addMSecs(1)) + ".zv").toStdString());
}

// Identifications alike in their readable part get names of their own, so each keeps its
// own newest twenty.
TEST(Backups, KeepsTheNewestTwentyOfEachController) {
    QTemporaryDir dir;
    const QString folder = Backups::FolderIn(dir.path());
    Controller a(SpaceIdent);
    Controller b(OgonekIdent);
    // A backup named before names carried the digest: listed, never pruned as anybody's.
    const QString oldName = "ZV-4-0.0.0.AB-CDEF_20261201-080000-000.zv";
    ASSERT_TRUE(QFile::copy(a.Save(folder, Noon.addDays(-20)), QDir(folder).filePath(oldName)));
    ASSERT_EQ(QFileInfo(b.Save(folder, Noon)).fileName().toStdString(),
              (OgonekName + "_" + Stamp(Noon) + ".zv").toStdString());
    for (int i = 0; i < 25; ++i)
        ASSERT_FALSE(a.Save(folder, Noon.addSecs(i * 60)).isEmpty());

    const QList<Backups::Entry> ofA = Backups::List(folder, Backups::ControllerTag(a.status));
    ASSERT_EQ(ofA.size(), Backups::KeepPerController);
    EXPECT_EQ(ofA.first().when, Noon.addSecs(24 * 60));
    EXPECT_EQ(ofA.last().when, Noon.addSecs(5 * 60));
    const QList<Backups::Entry> ofB = Backups::List(folder, Backups::ControllerTag(b.status));
    ASSERT_EQ(ofB.size(), 1);
    EXPECT_EQ(ofB[0].controller.toStdString(), OgonekName.toStdString());
    const QList<Backups::Entry> all = Backups::List(folder);
    ASSERT_EQ(all.size(), Backups::KeepPerController + 2);
    EXPECT_EQ(all.last().controller.toStdString(), "ZV-4-0.0.0.AB-CDEF");
}

// Names from a clock that was ahead (or another PC's) never cost the backup just made, nor
// the real ones made before it.
TEST(Backups, BackupsNamedWithLaterTimesNeverPushOutANewOne) {
    QTemporaryDir dir;
    const QString folder = Backups::FolderIn(dir.path());
    Controller c(SpaceIdent);
    const QDateTime later(QDate(2031, 1, 1), QTime(9, 0));
    for (int i = 0; i < Backups::KeepPerController; ++i)
        ASSERT_FALSE(c.Save(folder, later.addSecs(i)).isEmpty());
    c.remotes.GenerateNewPlt(5151, "Nowy");

    const QString first = c.Save(folder, Noon);
    ASSERT_FALSE(first.isEmpty());
    const QString second = c.Save(folder, Noon.addSecs(60));
    ASSERT_FALSE(second.isEmpty());

    const QStringList names = NamesIn(folder);
    EXPECT_EQ(names.size(), Backups::KeepPerController);
    EXPECT_TRUE(names.contains(SpaceName + "_" + Stamp(Noon) + ".zv"))
        << qPrintable(names.join(' '));
    EXPECT_TRUE(names.contains(SpaceName + "_" + Stamp(Noon.addSecs(60)) + ".zv"));
    EXPECT_FALSE(names.contains(SpaceName + "_" + Stamp(later) + ".zv")) << "the oldest goes first";
    TCfgClass cfg;
    TStatClass status;
    PltList remotes;
    ASSERT_TRUE(LoadProject(first, "", cfg, status, remotes));
    EXPECT_EQ(remotes.size(), 2);
}

// What the list shows of each file, read under the file key: a backup saved without a key
// opens too, one under another key or not a project at all is listed empty.
TEST(Backups, EntriesTellTheControllerTheSiteAndTheRemotes) {
    QTemporaryDir dir;
    const QString folder = Backups::FolderIn(dir.path());
    Controller a(SpaceIdent);
    Controller b(OgonekIdent);
    b.cfg.setNazwa(QString::fromUtf8("  Garaż Łąki  "));
    b.remotes.GenerateNewPlt(4243);
    b.remotes.GenerateNewPlt(4244);
    const QString underKey = QFileInfo(a.Save(folder, Noon, "klucz")).fileName();
    const QString plain = QFileInfo(b.Save(folder, Noon, "")).fileName();
    const QString otherKey = QFileInfo(a.Save(folder, Noon, "inny")).fileName();
    const QString oldName = "ZV-4-0.0.0.AB-CDEF_20261201-080000-000.zv";
    ASSERT_TRUE(QFile::copy(QDir(folder).filePath(underKey), QDir(folder).filePath(oldName)));
    const QString broken = "ZV-4-0.0.0.AB-CDEF+a8023b84_20261201-090000-000.zv";
    ASSERT_TRUE(WriteFile(QDir(folder).filePath(broken), QByteArray("\x1d\0\0\0x", 5)));

    struct Row {
        QString file;
        bool opened;
        QString controller;
        QString site;
        int remotes;
    };
    const QList<Row> rows{
        {underKey, true, "ZV-4 0.0.0.AB CDEF", "Brama", 1},
        {plain, true, QString::fromUtf8("ZV-4 0.0.0.ABĄCDEF"), QString::fromUtf8("Garaż Łąki"), 3},
        {otherKey, false, "", "", -1},
        {oldName, true, "ZV-4 0.0.0.AB CDEF", "Brama", 1},
        {broken, false, "", "", -1},
    };
    QList<Backups::Entry> entries = Backups::List(folder);
    ASSERT_EQ(entries.size(), rows.size());
    for (const Row& row : rows) {
        SCOPED_TRACE(row.file.toStdString());
        const auto entry = std::find_if(entries.begin(), entries.end(), [&](const auto& e) {
            return QFileInfo(e.fileName).fileName() == row.file;
        });
        ASSERT_NE(entry, entries.end());
        EXPECT_EQ(Backups::Describe(*entry, "klucz"), row.opened);
        EXPECT_EQ(entry->opened, row.opened);
        EXPECT_EQ(entry->controllerName.toStdString(), row.controller.toStdString());
        EXPECT_EQ(entry->site.toStdString(), row.site.toStdString());
        EXPECT_EQ(entry->remotes, row.remotes);
    }
}

// A backup that cannot be written says where and why, in the system's words.
TEST(Backups, FailedBackupGivesNoFileAndTheReason) {
    QTemporaryDir dir;
    ASSERT_TRUE(WriteFile(dir.filePath("file"), "x"));
    Controller c(SpaceIdent);
    QString error;
    EXPECT_TRUE(
        Backups::Save(dir.filePath("file/backups/"), "", c.cfg, c.status, c.remotes, Noon, &error)
            .isEmpty());
    EXPECT_TRUE(error.contains(dir.filePath("file/backups"))) << qPrintable(error);

    IgnoreFileSizeSignal();
    const QString folder = Backups::FolderIn(dir.path());
    {
        FileSizeLimit limit(64);
        EXPECT_TRUE(Backups::Save(folder, "", c.cfg, c.status, c.remotes, Noon, &error).isEmpty());
    }
    EXPECT_TRUE(error.startsWith(QDir::toNativeSeparators(folder))) << qPrintable(error);
    EXPECT_TRUE(error.endsWith(": File too large")) << qPrintable(error);
    EXPECT_TRUE(NamesIn(folder).isEmpty());
}

// Restoring the oldest backup must not delete it: a backup is pruned only once its write has
// completed, and never the file the write sent nor the project the window has open, by
// whatever path they are named.
TEST(Backups, PruningSparesTheWritesInputAndWaitsForTheWrite) {
    QTemporaryDir dir;
    const QString folder = Backups::FolderIn(dir.path());
    Controller c(SpaceIdent);
    QStringList made;
    for (int i = 0; i < Backups::KeepPerController; ++i)
        made.append(c.Save(folder, Noon.addSecs(i * 60)));
    const QString oldest = made.first();
    const QString oldestAgain =
        dir.path() + "/./backups/../backups/" + QFileInfo(oldest).fileName();

    const QString fresh = Backups::Save(folder, "", c.cfg, c.status, c.remotes, Noon.addDays(1));
    ASSERT_FALSE(fresh.isEmpty());
    EXPECT_EQ(NamesIn(folder).size(), Backups::KeepPerController + 1) << "pruned before the write";
    Backups::Prune(fresh, {oldestAgain});
    EXPECT_TRUE(QFile::exists(oldest)) << "the write's input was pruned";
    EXPECT_TRUE(QFile::exists(made[1]));
    Backups::Prune(fresh, {});
    EXPECT_FALSE(QFile::exists(oldest));
    EXPECT_EQ(NamesIn(folder).size(), Backups::KeepPerController);
}

// In the autumn hour the clock reads 02:30 twice: the offset orders them, and a name from
// before offsets were written still reads as local time.
TEST(Backups, NamesCarryTheOffsetSoTheAutumnHourKeepsItsOrder) {
    QTemporaryDir dir;
    const QString folder = Backups::FolderIn(dir.path());
    Controller c(SpaceIdent);
    const QDate autumn(2026, 10, 25);
    const QDateTime summerTime(autumn, QTime(2, 30), Qt::OffsetFromUTC, 2 * 3600);
    const QDateTime winterTime(autumn, QTime(2, 10), Qt::OffsetFromUTC, 3600); // 40 min later
    const QString first = c.Save(folder, summerTime);
    const QString second = c.Save(folder, winterTime);
    EXPECT_TRUE(first.endsWith("_20261025-023000-000+0200.zv")) << qPrintable(first);
    EXPECT_TRUE(second.endsWith("_20261025-021000-000+0100.zv")) << qPrintable(second);
    const QString oldName = SpaceName + "_20261024-120000-000.zv";
    ASSERT_TRUE(QFile::copy(first, QDir(folder).filePath(oldName)));

    const QList<Backups::Entry> entries = Backups::List(folder);
    ASSERT_EQ(entries.size(), 3);
    EXPECT_EQ(entries[0].fileName, second) << "the later backup lists first";
    EXPECT_EQ(entries[0].when, winterTime);
    EXPECT_EQ(entries[1].fileName, first);
    EXPECT_EQ(entries[2].when, QDateTime(QDate(2026, 10, 24), QTime(12, 0)));
}

// A backup written whole that does not read back is none: no name is given for it and no
// file is left to be listed as one.
TEST(Backups, BackupThatDoesNotReadBackIsNone) {
    QTemporaryDir dir;
    const QString folder = Backups::FolderIn(dir.path());
    Controller c(SpaceIdent);
    QString file;
    {
        WriteOnlyFiles writeOnly;
        file = c.Save(folder, Noon);
    }
    EXPECT_TRUE(file.isEmpty()) << qPrintable(file);
    EXPECT_FALSE(QFileInfo::exists(QDir(folder).filePath(SpaceName + "_20261213-120000-000.zv")));
}
