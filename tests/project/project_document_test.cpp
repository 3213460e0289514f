#include "project/project_document.h"
#include "support/record_builders.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString Key = QStringLiteral("klucz");

// A project of a four-output controller named `name` with two remotes.
void Fill(ProjectDocument& project, const QString& name) {
    project.ZvStatus.SetData(StatusBytes(4, "XYZ"), true);
    project.ZVcfg.setNazwa(name);
    project.PltList.GenerateNewPltAt(0, 200, QStringLiteral("Zenon"));
    project.PltList.GenerateNewPltAt(5, 100, QStringLiteral("Adam"));
}

// What a save leaves and what the next open finds: the file's name, the list, the controller
// it came from, and whether another writer changed the file since.
TEST(ProjectDocumentFile, SaveAndOpenGoThroughTheDocument) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("brama.zv"));
    ProjectDocument saved;
    Fill(saved, QStringLiteral("Brama"));
    QSignalSpy savedNews(&saved, &ProjectDocument::changed);
    QString error;
    ASSERT_TRUE(saved.SaveTo(path, Key, &error)) << error.toStdString();
    EXPECT_EQ(saved.ZVfilename, path);
    ASSERT_EQ(savedNews.size(), 1);
    EXPECT_EQ(savedNews[0][0].value<ProjectChange>(), ProjectChange::Saved);

    ProjectDocument opened;
    opened.PltListSync = true;
    const ProjectDocument::OpenResult result = opened.Open(path, Key);
    ASSERT_TRUE(result.opened);
    EXPECT_FALSE(result.damaged);
    EXPECT_EQ(opened.ZVfilename, path);
    ASSERT_EQ(opened.PltList.size(), 2);
    EXPECT_EQ(opened.SourceName, QStringLiteral("Brama"));
    EXPECT_FALSE(opened.PltListSync) << "a file's list is not the controller's";
    EXPECT_FALSE(opened.ChangedOnDisk(path));

    // Another writer saves over it: the opened project sees it, for its own file only.
    saved.ZVcfg.setNazwa(QStringLiteral("Furtka"));
    ASSERT_TRUE(saved.SaveTo(path, Key, &error));
    EXPECT_TRUE(opened.ChangedOnDisk(path));
    EXPECT_FALSE(opened.ChangedOnDisk(dir.filePath(QStringLiteral("inny.zv"))));
    ASSERT_TRUE(opened.SaveTo(path, Key, &error));
    EXPECT_FALSE(opened.ChangedOnDisk(path)) << "its own save is the one it knows";
}

// A file that does not open (another key, or none there) leaves the project as it was.
TEST(ProjectDocumentFile, AFileThatDoesNotOpenLeavesTheProjectAsItWas) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("brama.zv"));
    ProjectDocument other;
    Fill(other, QStringLiteral("Brama"));
    QString error;
    ASSERT_TRUE(other.SaveTo(path, Key, &error));

    for (const QString& file : {path, dir.filePath(QStringLiteral("brak.zv"))}) {
        ProjectDocument project;
        Fill(project, QStringLiteral("Dom"));
        project.ZVfilename = QStringLiteral("dom.zv");
        QSignalSpy news(&project, &ProjectDocument::changed);
        EXPECT_FALSE(project.Open(file, QStringLiteral("inny klucz")).opened);
        EXPECT_EQ(project.ZVfilename, QStringLiteral("dom.zv"));
        EXPECT_EQ(project.ZVcfg.nazwa(), QStringLiteral("Dom"));
        EXPECT_EQ(project.PltList.size(), 2);
        EXPECT_TRUE(news.isEmpty());
    }
}

// The name the title shows and the one an export proposes.
TEST(ProjectDocumentFile, NamesComeFromTheFileElseTheConfigurationElseTheFallback) {
    const struct {
        const char* what;
        QString file;
        QString name;
        QString shown;
        QString exported;
    } cases[] = {
        {"its file", QStringLiteral("/p/Dom.v2.zv"), QStringLiteral("Brama"),
         QStringLiteral("Dom.v2.zv"), QStringLiteral("Dom.v2.pdf")},
        {"the configuration's name", QString(), QStringLiteral(" Brama "),
         QStringLiteral("Brama.zv"), QStringLiteral("Brama.pdf")},
        {"nothing", QString(), QString(), QString(), QStringLiteral("lista.pdf")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ProjectDocument project;
        project.ZVfilename = c.file;
        project.ZVcfg.setNazwa(c.name);
        EXPECT_EQ(project.DisplayName(), c.shown);
        EXPECT_EQ(project.ExportFileName(QStringLiteral("lista"), QStringLiteral("pdf")),
                  c.exported);
    }
}

// A record the controller read back otherwise stays edited, so the next write sends it again,
// and the list is the controller's only when every record came back as sent.
TEST(ProjectDocumentLink, AListWrittenCountsOnlyWhatCameBackAsSent) {
    const struct {
        const char* what;
        QList<int> differing;
        bool configDiffers;
        bool sync;
    } cases[] = {
        {"every record back as sent", {}, false, true},
        {"position 5 read back otherwise", {5}, false, false},
        {"the configuration read back otherwise", {}, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ProjectDocument project;
        Fill(project, QStringLiteral("Brama"));
        QHash<int, QByteArray> expected;
        for (const TpilotClass& remote : project.PltList.Items())
            expected.insert(remote.idx(), remote.GetData().left(TpilotClass::RecordSize));
        EXPECT_EQ(project.TakeListWritten(expected, c.differing, c.configDiffers), c.sync);
        EXPECT_EQ(project.PltListSync, c.sync);
        for (const TpilotClass& remote : project.PltList.Items())
            EXPECT_EQ(remote.Edited(), c.differing.contains(remote.idx())) << remote.idx();
        EXPECT_EQ(project.SourceName, QStringLiteral("Brama"));
    }
}

} // namespace
