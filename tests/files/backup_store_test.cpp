#include "backup_store.h"
#include "project_file.h"
#include "project_fixtures.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct Controller {
    TCfgClass cfg;
    TStatClass status;
    PltList remotes{[this] { return status.Typ(); }};

    explicit Controller(char identChar) {
        QByteArray s = StatusBytes(4);
        s[9] = identChar;
        status.SetData(s, true);
        cfg.setNazwa("Brama");
        remotes.GenerateNewPlt(4242, "Jan");
    }
};

const QDateTime Noon(QDate(2026, 12, 13), QTime(12, 0));

} // namespace

TEST(Backups, SavedEncryptedUnderTheControllerAndTheTime) {
    QTemporaryDir dir;
    const QString folder = Backups::FolderIn(dir.path());
    Controller c('A');
    const QString file = Backups::Save(folder, "klucz", c.cfg, c.status, c.remotes, Noon);
    ASSERT_FALSE(file.isEmpty());
    EXPECT_EQ(QFileInfo(file).fileName(),
              Backups::ControllerTag(c.status) + "_20261213-120000-000.zv");
    EXPECT_TRUE(QFileInfo(file).path() + "/" == QDir(folder).path() + "/");
    const QString tag = Backups::ControllerTag(c.status);
    EXPECT_TRUE(tag.startsWith("ZV-4-")) << tag.toStdString();
    EXPECT_TRUE(QRegularExpression("^[A-Za-z0-9.-]+$").match(tag).hasMatch()) << tag.toStdString();

    TCfgClass cfg;
    TStatClass status;
    PltList remotes;
    EXPECT_FALSE(LoadProject(file, "inny", cfg, status, remotes));
    ASSERT_TRUE(LoadProject(file, "klucz", cfg, status, remotes));
    EXPECT_EQ(cfg.nazwa().trimmed(), "Brama");
    ASSERT_EQ(remotes.size(), 1);
    EXPECT_EQ(remotes[0].sn(), 4242u);

    // A second backup in the same millisecond gets its own name.
    const QString again = Backups::Save(folder, "klucz", c.cfg, c.status, c.remotes, Noon);
    EXPECT_NE(again, file);
    EXPECT_EQ(Backups::List(folder).size(), 2);
}

TEST(Backups, KeepsTheNewestTwentyOfEachController) {
    QTemporaryDir dir;
    const QString folder = Backups::FolderIn(dir.path());
    Controller a('A');
    Controller b('B');
    ASSERT_FALSE(Backups::Save(folder, "", b.cfg, b.status, b.remotes, Noon).isEmpty());
    for (int i = 0; i < 25; ++i)
        ASSERT_FALSE(
            Backups::Save(folder, "", a.cfg, a.status, a.remotes, Noon.addSecs(i * 60)).isEmpty());

    const QList<Backups::Entry> ofA = Backups::List(folder, Backups::ControllerTag(a.status));
    ASSERT_EQ(ofA.size(), Backups::KeepPerController);
    EXPECT_EQ(ofA.first().when, Noon.addSecs(24 * 60));
    EXPECT_EQ(ofA.last().when, Noon.addSecs(5 * 60));
    EXPECT_EQ(Backups::List(folder, Backups::ControllerTag(b.status)).size(), 1);
    EXPECT_EQ(Backups::List(folder).size(), Backups::KeepPerController + 1);
}

TEST(Backups, UnwritableFolderGivesNoFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(WriteBytes(dir.filePath("file"), "x"));
    Controller c('A');
    EXPECT_TRUE(Backups::Save(dir.filePath("file/backups/"), "", c.cfg, c.status, c.remotes, Noon)
                    .isEmpty());
}
