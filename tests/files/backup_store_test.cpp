#include "backup_store.h"
#include "project_file.h"
#include "project_fixtures.h"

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
    QString Save(const QString& folder, const QDateTime& when, const QString& key = "") const {
        return Backups::Save(folder, key, cfg, status, remotes, when);
    }
};

// Two identifications that differ only in a character a file name cannot hold.
const QByteArray SpaceIdent("AB CDEF");
const QByteArray OgonekIdent("AB\xA5"
                             "CDEF"); // "ABĄCDEF" in windows-1250
const QString SpaceName = "ZV-4-0.0.0.AB-CDEF+a8023b84";
const QString OgonekName = "ZV-4-0.0.0.AB-CDEF+6fac8db3";

const QDateTime Noon(QDate(2026, 12, 13), QTime(12, 0));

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
              QDir(folder).filePath(SpaceName + "_20261213-120000-000.zv").toStdString());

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
    EXPECT_EQ(again.toStdString(),
              QDir(folder).filePath(SpaceName + "_20261213-120000-001.zv").toStdString());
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
              (OgonekName + "_20261213-120000-000.zv").toStdString());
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
    EXPECT_TRUE(names.contains(SpaceName + "_20261213-120000-000.zv"))
        << qPrintable(names.join(' '));
    EXPECT_TRUE(names.contains(SpaceName + "_20261213-120100-000.zv"));
    EXPECT_FALSE(names.contains(SpaceName + "_20310101-090000-000.zv")) << "the oldest goes first";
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

TEST(Backups, UnwritableFolderGivesNoFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(WriteFile(dir.filePath("file"), "x"));
    Controller c(SpaceIdent);
    EXPECT_TRUE(c.Save(dir.filePath("file/backups/"), Noon).isEmpty());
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
