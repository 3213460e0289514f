// The one way files are written: who may read them, and what is written in place.
#include "files/backup_store.h"
#include "files/settings_keys.h"
#include "files/settings_store.h"
#include "project_fixtures.h"
#include "safe_save/safe_save.h"
#include "support/file_size_limit.h"
#include "temp_settings.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

mode_t ModeOf(const QString& path) {
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode : 0;
}

// Sets the process umask for one scope.
class Umask {
public:
    explicit Umask(mode_t mask)
        : saved_(::umask(mask)) {}
    ~Umask() { ::umask(saved_); }
    Umask(const Umask&) = delete;
    Umask& operator=(const Umask&) = delete;

private:
    mode_t saved_;
};

} // namespace

TEST(SafeSave, PrivateFilesAre0600UnderAnyUmaskOthersFollowIt) {
    struct Case {
        const char* what;
        FileAccess access;
        mode_t umask;
        mode_t existing; // 0: a new file
        mode_t expected;
    };
    const Case cases[] = {
        {"private, new", FileAccess::Private, 022, 0, 0600},
        {"private, over a readable file", FileAccess::Private, 022, 0644, 0600},
        {"private, stricter umask", FileAccess::Private, 0277, 0, 0400},
        {"user's, new", FileAccess::UserUmask, 022, 0, 0644},
        {"user's, new, group umask", FileAccess::UserUmask, 027, 0, 0640},
        {"user's, over a file of its own", FileAccess::UserUmask, 022, 0640, 0640},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString path = dir.filePath("p.zv");
        if (c.existing) {
            ASSERT_TRUE(WriteFile(path, "old"));
            ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), c.existing), 0);
        }
        Umask mask(c.umask);
        QString error;
        EXPECT_TRUE(SaveFileSafely(path, QByteArray("new"), c.access, &error)) << qPrintable(error);
        EXPECT_EQ(ModeOf(path) & 07777, c.expected);
        EXPECT_EQ(ReadFile(path), "new");
    }
}

// A backup without a file key holds the communication password in plain: the data folder,
// its backups/ and every backup are the user's alone.
TEST(SafeSave, DataFolderAndBackupsArePrivate) {
    TempSettings temp;
    Umask mask(022);
    const QString data = QDir(temp.Path()).filePath("dane/zv");
    RegWriteStr(InstallKey(), QLatin1String(SettingsKeys::DataFilePath), data);
    ASSERT_EQ(QDir::cleanPath(GetDataFilePath()), data);
    EXPECT_EQ(ModeOf(data) & 07777, 0700u);
    EXPECT_EQ(ModeOf(QFileInfo(data).path()) & 07777, 0700u) << "a parent made on the way too";

    TCfgClass cfg;
    cfg.setHaslo("tajne12");
    TStatClass status;
    status.SetData(StatusBytes(2), true);
    const QString saved = Backups::Save(Backups::FolderIn(GetDataFilePath()), QString(), cfg,
                                        status, PltList(), QDateTime::currentDateTime());
    ASSERT_FALSE(saved.isEmpty());
    EXPECT_TRUE(ReadFile(saved).contains("tajne12")) << "no key: the password is in plain";
    EXPECT_EQ(ModeOf(QFileInfo(saved).path()) & 07777, 0700u);
    EXPECT_EQ(ModeOf(saved) & 07777, 0600u);
}

// Only regular files go through a temporary file and a rename: a FIFO or a device is
// written in place and stays what it was; a folder is refused.
TEST(SafeSave, FifoAndDeviceAreWrittenInPlace) {
    QTemporaryDir dir;
    const QString fifo = dir.filePath("pipe");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const int reader = ::open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    QString error;
    EXPECT_TRUE(SaveFileSafely(fifo, QByteArray("przez rurę"), FileAccess::Private, &error))
        << qPrintable(error);
    char got[64] = {};
    EXPECT_EQ(::read(reader, got, sizeof got), qint64(QByteArray("przez rurę").size()));
    ::close(reader);
    EXPECT_TRUE(S_ISFIFO(ModeOf(fifo)));

    // As root a device node of its own that is always full, so a fault replaces nothing of the
    // system's; others cannot replace /dev/full.
    QString full = dir.filePath("full");
    if (::getuid() != 0 ||
        ::mknod(QFile::encodeName(full).constData(), S_IFCHR | 0666, ::makedev(1, 7)) != 0)
        full = QStringLiteral("/dev/full");
    EXPECT_FALSE(SaveFileSafely(full, QByteArray("x"), FileAccess::UserUmask, &error));
    EXPECT_TRUE(error.startsWith(full + ": ")) << qPrintable(error);
    EXPECT_TRUE(S_ISCHR(ModeOf(full)));

    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    EXPECT_FALSE(
        SaveFileSafely(dir.filePath("folder"), QByteArray("x"), FileAccess::UserUmask, &error));
    EXPECT_TRUE(QFileInfo(dir.filePath("folder")).isDir());
    EXPECT_EQ(
        QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).size(),
        full.startsWith(dir.path()) ? 3 : 2)
        << "no temporary file left";
}

// A body that gives up writes nothing: the previous file stays.
TEST(SafeSave, FailedBodyLeavesThePreviousFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("p.csv");
    ASSERT_TRUE(WriteFile(path, "old"));
    QString error;
    EXPECT_FALSE(SaveFileSafely(
        path,
        [](QIODevice& device) {
            device.write("half");
            return false;
        },
        FileAccess::UserUmask, &error));
    EXPECT_EQ(ReadFile(path), "old");
    EXPECT_TRUE(error.contains("p.csv")) << qPrintable(error);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"p.csv"});
}

// A name for one of the program's open descriptors is written through that descriptor: a
// shell's ">> file" behind it keeps its file (same inode) and what it held, and gets the
// content appended.
TEST(SafeSave, DescriptorNamesAppendThroughTheShellsFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("all.csv");
    struct Case {
        const char* name; // %1: the descriptor
        bool standardOutput;
    };
    const Case cases[] = {
        {"-", true},
        {"/dev/stdout", true},
        {"/dev/fd/%1", false},
        {"/proc/self/fd/%1", false},
        {"/proc/%2/fd/%1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(WriteFile(path, "before\n"));
        const ino_t inode = [&] {
            struct stat info {};
            ::stat(QFile::encodeName(path).constData(), &info);
            return info.st_ino;
        }();
        const int appended = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_APPEND);
        ASSERT_GE(appended, 0);
        int descriptor = appended;
        const int savedOutput = c.standardOutput ? ::dup(STDOUT_FILENO) : -1;
        if (c.standardOutput) {
            std::fflush(stdout);
            ASSERT_EQ(::dup2(appended, STDOUT_FILENO), STDOUT_FILENO);
            descriptor = STDOUT_FILENO;
        }
        const QString name = QString::fromLatin1(c.name)
                                 .replace("%1", QString::number(descriptor))
                                 .replace("%2", QString::number(::getpid()));
        EXPECT_EQ(OpenDescriptorNamed(name), descriptor);
        QString error;
        const bool saved = SaveFileSafely(name, QByteArray("new\n"), FileAccess::UserUmask, &error);
        if (c.standardOutput) {
            ::dup2(savedOutput, STDOUT_FILENO);
            ::close(savedOutput);
        }
        ::close(appended);
        EXPECT_TRUE(saved) << qPrintable(error);
        EXPECT_EQ(ReadFile(path), "before\nnew\n");
        struct stat after {};
        ::stat(QFile::encodeName(path).constData(), &after);
        EXPECT_EQ(after.st_ino, inode) << "replaced by a new file";
    }
    EXPECT_EQ(OpenDescriptorNamed("/proc/1/fd/1"), -1) << "another process's descriptor";
    EXPECT_EQ(OpenDescriptorNamed(dir.filePath("-")), -1);
}

// Under a file-size limit the write fails with the system's reason instead of the signal
// ending the process.
TEST(SafeSave, PastTheFileSizeLimitTheReasonIsGiven) {
    IgnoreFileSizeSignal();
    QTemporaryDir dir;
    const QString path = dir.filePath("big.csv");
    ASSERT_TRUE(WriteFile(path, "old"));
    QString error;
    {
        FileSizeLimit limit(100);
        EXPECT_FALSE(SaveFileSafely(path, QByteArray(4096, 'x'), FileAccess::UserUmask, &error));
    }
    EXPECT_TRUE(error.contains("File too large")) << qPrintable(error);
    EXPECT_EQ(ReadFile(path), "old");
}
