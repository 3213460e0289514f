/*
 * Runs the zvctl executable's find command against a temporary home whose XDG data folder holds
 * one project and one backup, plus an extra folder with a readable project, a project saved under
 * another key and a damaged file. FindRig builds that layout once per test, and each Find call
 * starts a fresh process with XDG_DATA_HOME and XDG_CONFIG_HOME pointed into the temporary home.
 * The tests check the text and JSON output, the stderr report of files that did not open, and the
 * exit codes.
 */
#include "files/backup_store.h"
#include "files/cipher.h"
#include "files/project_file.h"
#include "files/settings_store.h"
#include "support/record_builders.h"
#include "support/test_files.h"
#include "zvctl_run.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString Key = QStringLiteral("sekret");
// Expected back unchanged: in the text line after "backup", and as an ISO time in the JSON
// "backupTime" field.
const QDateTime BackupTime(QDate(2026, 5, 6), QTime(7, 8, 9));

// With a valid backupTime, path is used as a backup folder and written through Backups::Save;
// otherwise a project file is written to path. Each pair is a serial and a remote name. ASSERT_*
// here only returns from this helper, so the caller carries on after a failed save.
void SaveSite(const QString& path, const QString& site, const QList<QPair<uint32_t, QString>>& list,
              const QString& key = Key, const QDateTime& backupTime = QDateTime()) {
    TCfgClass cfg;
    cfg.setNazwa(site);
    TStatClass status;
    status.SetData(StatusBytes(4, "7654321"), false);
    // The lambda captures status by reference, so status has to outlive remotes; both are locals
    // of this call.
    PltList remotes([&status] { return status.Typ(); });
    for (const auto& remote : list)
        remotes.GenerateNewPlt(remote.first, remote.second);
    if (backupTime.isValid())
        ASSERT_FALSE(Backups::Save(path, key, cfg, status, remotes, backupTime).isEmpty());
    else
        ASSERT_TRUE(SaveProject(path, key, cfg, status, remotes));
}

// zvctl with a data folder of its own: the projects and backups there, and one more folder
// with a project, a project under another key and a damaged file.
struct FindRig {
    QTemporaryDir home;
    QString data;
    QString extra = home.filePath("extra");
    QString keyFile = home.filePath("key.txt");

    FindRig() {
        // The data folder zvctl's store names: under XDG_DATA_HOME, by zvctl's folder.
        SetStoreIdentity({QString(), QStringLiteral("zvctl"),
                          QFileInfo(QStringLiteral(ZVCTL_EXE)).absolutePath()});
        // InstallHash is read while the zvctl identity is set, and the identity is cleared right
        // after.
        data = home.filePath("xdg-data/DEzozi/" + InstallHash());
        SetStoreIdentity({});
        QDir().mkpath(data);
        QDir().mkpath(extra + "/deeper");
        WriteFile(keyFile, Key.toUtf8() + "\n");
        SaveSite(data + "/brama.zv", "Brama", {{5001, "Jan Żółtek"}, {5002, "Anna"}});
        // The backup holds only serial 5001, so a search for 5002 hits the project alone.
        SaveSite(Backups::FolderIn(data), "Brama", {{5001, "Jan Żółtek"}}, Key, BackupTime);
        SaveSite(extra + "/deeper/dom.zv", "Dom", {{6001, "Łucja"}});
        // Saved under another key, so it is counted among the files that did not open instead of
        // adding a third 5001 hit.
        SaveSite(extra + "/obcy.zv", "Obcy", {{5001, "Jan obcy"}}, "inny");
        WriteFile(extra + "/zepsuty.zv", "xx");
    }
    // args is taken by value so "find" can be put in front without touching the caller's list.
    ZvctlResult Find(QStringList args) const {
        args.prepend("find");
        return RunZvctl(args, QString(),
                        {{"XDG_DATA_HOME", home.filePath("xdg-data")},
                         {"XDG_CONFIG_HOME", home.filePath("xdg-config")}});
    }
};

} // namespace

TEST(ZvctlFind, PrintsALinePerHitInTheDataFolderItsBackupsAndGivenFolders) {
    FindRig rig;
    const ZvctlResult bySerial =
        rig.Find({"5001", "--folder", rig.extra, "--key-file", rig.keyFile});
    ASSERT_EQ(bySerial.code, 0) << bySerial.err.constData();
    const QStringList lines = QString::fromUtf8(bySerial.out).split('\n', Qt::SkipEmptyParts);
    // Serial 5001 is in brama.zv, its backup and obcy.zv. obcy.zv does not open under this key, so
    // two lines remain, and the backup line is expected first.
    ASSERT_EQ(lines.size(), 2) << bySerial.out.constData();
    EXPECT_TRUE(lines[0].startsWith(QDir::toNativeSeparators(Backups::FolderIn(rig.data))));
    EXPECT_TRUE(lines[0].endsWith(" | backup 2026-05-06 07:08:09")) << qPrintable(lines[0]);
    EXPECT_TRUE(lines[1].startsWith(QDir::toNativeSeparators(rig.data + "/brama.zv") +
                                    " | ZV-4 0.0.0.1234567 | Brama |    0       5001 Jan Żółtek"))
        << qPrintable(lines[1]);
    // The same remote's keys appear in JSON as [1,2,4,8,0,0,0,0], so the text form differs from
    // the JSON form.
    EXPECT_TRUE(lines[1].contains("[1 2 3 4 - - - -] | file ")) << qPrintable(lines[1]);
    EXPECT_FALSE(lines[1].contains("backup"));
    // The other key's file and the damaged one are counted, not named.
    EXPECT_TRUE(bySerial.err.contains("2 of 5 files did not open under this key"))
        << bySerial.err.constData();
    EXPECT_FALSE(bySerial.err.contains("obcy.zv"));

    const ZvctlResult byName =
        rig.Find({"--name", "LUCJA", "--folder", rig.extra, "--key-file", rig.keyFile});
    ASSERT_EQ(byName.code, 0);
    EXPECT_TRUE(byName.out.contains("dom.zv | ZV-4 0.0.0.1234567 | Dom |"))
        << byName.out.constData();
}

TEST(ZvctlFind, PrintsJsonAndNamesTheUnopenedFilesWhenVerbose) {
    FindRig rig;
    const ZvctlResult r = rig.Find({"--name", "żółtek", "--json", "--verbose", "--folder",
                                    rig.extra, "--key-file", rig.keyFile});
    ASSERT_EQ(r.code, 0) << r.err.constData();
    const QJsonArray hits = QJsonDocument::fromJson(r.out).array();
    // "żółtek" matches "Jan Żółtek" in both the backup and brama.zv, which gives two hits.
    ASSERT_EQ(hits.size(), 2) << r.out.constData();
    const QJsonObject backup = hits[0].toObject();
    EXPECT_TRUE(backup["backup"].toBool());
    EXPECT_EQ(QDateTime::fromString(backup["backupTime"].toString(), Qt::ISODate), BackupTime);
    const QJsonObject project = hits[1].toObject();
    EXPECT_EQ(project["file"].toString(), QDir::toNativeSeparators(rig.data + "/brama.zv"));
    EXPECT_FALSE(project["backup"].toBool());
    EXPECT_FALSE(project.contains("backupTime"));
    // The modified time has to equal the file's own modification time to the second.
    EXPECT_EQ(QDateTime::fromString(project["modified"].toString(), Qt::ISODate)
                  .secsTo(QFileInfo(rig.data + "/brama.zv").lastModified()),
              0);
    EXPECT_EQ(project["controller"].toObject(),
              (QJsonObject{{"name", "Brama"}, {"type", 4}, {"zvsn", "0.0.0.1234567"}}));
    const QJsonObject remote = project["remote"].toObject();
    EXPECT_EQ(remote["idx"].toInt(), 0);
    EXPECT_EQ(remote["sn"].toInteger(), 5001);
    EXPECT_EQ(remote["name"].toString(), QString("Jan Żółtek"));
    EXPECT_EQ(remote["keys"].toArray(), QJsonArray({1, 2, 4, 8, 0, 0, 0, 0}));

    EXPECT_TRUE(
        r.err.contains(QString("not opened: " + QDir::toNativeSeparators(rig.extra + "/obcy.zv") +
                               " (Plik zapisany innym kluczem pliku albo niebędący projektem.)")
                           .toUtf8()))
        << r.err.constData();
    EXPECT_TRUE(r.err.contains(
        QString("not opened: " + QDir::toNativeSeparators(rig.extra + "/zepsuty.zv") +
                " (Plik jest uszkodzony.)")
            .toUtf8()));
}

TEST(ZvctlFind, ExitCodesLikeGrep) {
    FindRig rig;
    const QString keyOption = "--key-file";
    const struct {
        QStringList args;
        int code;
    } cases[] = {
        {{"5002", keyOption, rig.keyFile}, 0},
        {{"5003", keyOption, rig.keyFile}, 1},
        {{"6001", keyOption, rig.keyFile}, 1}, // only in a folder not given
        {{"--name", "nikt", keyOption, rig.keyFile}, 1},
        {{}, 2},
        {{"5001", "--name", "Jan"}, 2},
        {{"5001", "5002"}, 2},
        {{"0"}, 2},
        {{"piec"}, 2},
        {{"--name", ""}, 2},
        {{"5001", "--folder", rig.home.filePath("missing"), keyOption, rig.keyFile}, 3},
    };
    for (const auto& c : cases) {
        const ZvctlResult r = rig.Find(c.args);
        EXPECT_EQ(r.code, c.code) << qPrintable(c.args.join(' ')) << r.err.constData();
    }
    // A folder that cannot be read is named, and what was found elsewhere still printed.
    const ZvctlResult missing =
        rig.Find({"5001", "--folder", rig.home.filePath("missing"), keyOption, rig.keyFile});
    EXPECT_TRUE(missing.err.contains("cannot read folder")) << missing.err.constData();
    EXPECT_TRUE(missing.out.contains("brama.zv"));
}
