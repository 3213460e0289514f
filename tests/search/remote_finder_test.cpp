#include "files/backup_store.h"
#include "files/project_file.h"
#include "search/name_folding.h"
#include "search/remote_finder.h"
#include "support/record_builders.h"
#include "support/test_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <set>

#include <unistd.h>

namespace {

const QString Key = QStringLiteral("klucz");

struct Remote {
    uint32_t sn;
    QString name;
};

// A ZV-2 named site whose identification ends in ident, with the remotes at positions 0, 1 ...
struct Project {
    TCfgClass cfg;
    TStatClass status;
    PltList remotes{[this] { return status.Typ(); }};

    Project(const QString& site, const QByteArray& ident, const QList<Remote>& list) {
        cfg.setNazwa(site);
        status.SetData(StatusBytes(2, ident), false);
        for (const Remote& r : list)
            remotes.GenerateNewPlt(r.sn, r.name);
        remotes[0].SetKeyStr(1, "2");
    }
    void Save(const QString& path, const QString& key = Key) const {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        ASSERT_TRUE(SaveProject(path, key, cfg, status, remotes));
    }
};

constexpr uid_t Nobody = 65534;

// Acts with another user's rights (not root's) while it lives.
class RunAs {
public:
    explicit RunAs(uid_t user)
        : taken(setegid(gid_t(user)) == 0 && seteuid(user) == 0) {}
    ~RunAs() {
        EXPECT_EQ(seteuid(0), 0);
        EXPECT_EQ(setegid(0), 0);
    }
    bool Taken() const { return taken; }

private:
    bool taken;
};

const QDateTime BackupTime(QDate(2026, 3, 4), QTime(5, 6, 7, 8));

// The data folder with its backups, and one more folder: every kind of file a search meets.
struct Folders {
    QTemporaryDir root;
    QDir data{root.filePath("data")};
    QDir other{root.filePath("other")};
    QString backup;

    Folders() {
        const Project garage("Garaż", "GAR1234", {{1001, "Łukasz Żółć"}, {1002, "ANNA Nowak"}});
        garage.Save(data.filePath("garaz.zv"));
        backup = Backups::Save(Backups::FolderIn(data.path()), Key, garage.cfg, garage.status,
                               garage.remotes, BackupTime);
        Project("Brama", "BRA", {{2001, "Zażółć gęślą"}, {1001, "Łukasz inny"}})
            .Save(other.filePath("sub/dir/brama.zv"));
        // Saved without a key: opens under any key, as in the program. A name ends at its
        // first NUL, whatever follows.
        Project plain("Jawny", "JAW", {{3001, "anna jawna"}, {3002, "Ewa Ukryta"}});
        QByteArray hidden = plain.remotes[1].GetData();
        hidden[TpilotClass::NameOffset + 3] = '\0';
        plain.remotes[1] = TpilotClass(hidden);
        plain.Save(data.filePath("jawny.zv"), "");
        Project("Obcy", "OBC", {{1001, "Łukasz obcy"}}).Save(other.filePath("obcy.zv"), "inny");
        WriteFile(other.filePath("zepsuty.zv"), "not a project at all");
        // Whole records, but no status among them: damaged, not another key's.
        WriteFile(other.filePath("bez-statusu.zv"), QByteArray("\1\0\0\0x", 5).repeated(3));
        // Cut in the second remote: the first one is still searched.
        Project("Ucięty", "UCI", {{4001, "Anna pierwsza"}, {4002, "Anna druga"}})
            .Save(other.filePath("uciety.zv"));
        QFile cut(other.filePath("uciety.zv"));
        cut.resize(cut.size() - 10);
        WriteFile(other.filePath("nie-projekt.txt"), "not searched");
    }
    SearchRequest Request(const SearchQuery& query) const {
        return {{data.path(), other.path()}, Key, query};
    }
};

// "file name: serial number" of each hit, in the order they came.
QStringList Found(RemoteFinder& finder, const SearchRequest& request,
                  SearchSummary* summary = nullptr) {
    QStringList found;
    SearchCallbacks callbacks;
    callbacks.hit = [&found](const RemoteHit& hit) {
        found.append(
            QStringLiteral("%1: %2").arg(QFileInfo(hit.fileName).fileName()).arg(hit.remote.sn()));
    };
    const SearchSummary result = finder.Run(request, callbacks);
    if (summary)
        *summary = result;
    return found;
}

} // namespace

TEST(NameFolding, LetterCaseAndPolishAccentsDoNotCount) {
    EXPECT_EQ(FoldedText("ĄĆĘŁŃÓŚŹŻ ąćęłńóśźż"), "acelnoszz acelnoszz");
    EXPECT_EQ(FoldedText("Łódź"), FoldedText("LODZ"));
    // An accent typed as a mark of its own.
    EXPECT_EQ(FoldedText(QString::fromUtf8("z\xCC\x87"
                                           "o")),
              "zo");
}

TEST(RemoteFinder, FindsBySerialOrByNameWithoutCaseOrAccents) {
    Folders folders;
    const QString backup = QFileInfo(folders.backup).fileName();
    const struct {
        SearchQuery query;
        QStringList found; // in path order: the data folder first
    } cases[] = {
        {SearchQuery::Serial(1001), {backup + ": 1001", "garaz.zv: 1001", "brama.zv: 1001"}},
        {SearchQuery::Serial(2001), {"brama.zv: 2001"}},
        {SearchQuery::Serial(4001), {"uciety.zv: 4001"}},
        {SearchQuery::Serial(4002), {}}, // in the part cut off
        {SearchQuery::Serial(1003), {}},
        {SearchQuery::Name("lukasz zolc"), {backup + ": 1001", "garaz.zv: 1001"}},
        {SearchQuery::Name("ŁUKASZ"), {backup + ": 1001", "garaz.zv: 1001", "brama.zv: 1001"}},
        {SearchQuery::Name("ZAZOLC GESLA"), {"brama.zv: 2001"}},
        {SearchQuery::Name("żółć"), {backup + ": 1001", "garaz.zv: 1001", "brama.zv: 2001"}},
        {SearchQuery::Name("anna"),
         {backup + ": 1002", "garaz.zv: 1002", "jawny.zv: 3001", "uciety.zv: 4001"}},
        {SearchQuery::Name("ann a"), {}},
        {SearchQuery::Name("ukryta"), {}},
        {SearchQuery::Name("EWA"), {"jawny.zv: 3002"}},
        {SearchQuery::Name("€"), {}},    // in the code page, in no name
        {SearchQuery::Name("日本"), {}}, // outside the code page
    };
    RemoteFinder finder;
    for (const auto& c : cases) {
        const QString what = c.query.byName ? c.query.name : QString::number(c.query.serial);
        EXPECT_EQ(Found(finder, folders.Request(c.query)), c.found) << qPrintable(what);
    }
}

TEST(RemoteFinder, ListsTheFilesThatDoNotOpenAndSearchesTheRest) {
    Folders folders;
    RemoteFinder finder;
    SearchSummary summary;
    Found(finder, folders.Request(SearchQuery::Serial(1001)), &summary);
    EXPECT_EQ(summary.filesTotal, 8);
    EXPECT_EQ(summary.filesSearched, 5);
    std::set<std::pair<QString, ProjectFacts::State>> unopened;
    for (const UnopenedFile& file : summary.unopened)
        unopened.insert({QFileInfo(file.fileName).fileName(), file.reason});
    EXPECT_EQ(unopened, (std::set<std::pair<QString, ProjectFacts::State>>{
                            {"obcy.zv", ProjectFacts::State::OtherKey},
                            {"zepsuty.zv", ProjectFacts::State::Damaged},
                            {"bez-statusu.zv", ProjectFacts::State::Damaged}}));
    EXPECT_TRUE(summary.unreadableFolders.isEmpty());

    // Under the other key that file opens and the others do not (the plain one still does).
    const SearchRequest other{
        {folders.data.path(), folders.other.path()}, "inny", SearchQuery::Serial(1001)};
    EXPECT_EQ(Found(finder, other, &summary), QStringList{"obcy.zv: 1001"});
    EXPECT_EQ(summary.filesSearched, 2);
}

TEST(RemoteFinder, AHitTellsTheFileTheControllerAndTheRemote) {
    Folders folders;
    QList<RemoteHit> hits;
    SearchCallbacks callbacks;
    callbacks.hit = [&hits](const RemoteHit& hit) { hits.append(hit); };
    RemoteFinder().Run(folders.Request(SearchQuery::Name("nowak")), callbacks);
    ASSERT_EQ(hits.size(), 2);

    const RemoteHit& backup = hits[0];
    EXPECT_EQ(backup.fileName, QFileInfo(folders.backup).absoluteFilePath());
    EXPECT_TRUE(backup.backup);
    EXPECT_EQ(backup.backupTime, BackupTime);
    const RemoteHit& project = hits[1];
    EXPECT_EQ(project.fileName, QFileInfo(folders.data.filePath("garaz.zv")).absoluteFilePath());
    EXPECT_FALSE(project.backup);
    EXPECT_FALSE(project.backupTime.isValid());
    EXPECT_EQ(project.fileModified, QFileInfo(project.fileName).lastModified());
    EXPECT_EQ(project.controllerName, QString("Garaż"));
    EXPECT_EQ(project.status.Typstr(), "ZV-2");
    EXPECT_EQ(project.status.ShownZVsn(), "0.0.0.4321RAG");
    EXPECT_EQ(project.remote.idx(), 1);
    EXPECT_EQ(project.remote.sn(), 1002u);
    EXPECT_EQ(project.remote.nazwa(), "ANNA Nowak");
    EXPECT_EQ(project.remote.GetKeyStr(0), "1");
    EXPECT_EQ(project.remote.MxOuts(), 2); // outputs of the controller's type
}

// A file saved again within one tick of the file system's clock keeps its size and
// modification time: it is read again all the same, and again after a new time.
TEST(RemoteFinder, ReadsAgainAFileSavedWithinOneTick) {
    Folders folders;
    RemoteFinder finder;
    const SearchRequest request = folders.Request(SearchQuery::Serial(2001));
    ASSERT_EQ(Found(finder, request), QStringList{"brama.zv: 2001"});

    const QString path = folders.other.filePath("sub/dir/brama.zv");
    const QDateTime time = QFileInfo(path).lastModified();
    const qint64 size = QFileInfo(path).size();
    Project("Brama", "BRA", {{2002, "Zażółć gęślą"}, {1001, "Łukasz inny"}}).Save(path);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(time, QFileDevice::FileModificationTime));
    file.close();
    ASSERT_EQ(QFileInfo(path).size(), size);
    EXPECT_EQ(Found(finder, request), QStringList{});

    Project("Brama", "BRA", {{2001, "Zażółć gęślą"}, {1001, "Łukasz inny"}}).Save(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(time.addSecs(1), QFileDevice::FileModificationTime));
    file.close();
    EXPECT_EQ(Found(finder, request), QStringList{"brama.zv: 2001"});
}

// A file that the one searching could not open is tried again next time: rights change
// without the file changing. Root opens every file, so the first search runs as nobody.
TEST(RemoteFinder, TriesAgainAFileItCouldNotOpen) {
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to take away and give back rights without touching the file";
    Folders folders;
    const QString path = folders.other.filePath("sub/dir/brama.zv");
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
    for (const QString& folder : {folders.root.path(), folders.other.path(),
                                  folders.other.filePath("sub"), folders.other.filePath("sub/dir")})
        ASSERT_TRUE(QFile::setPermissions(folder, QFile::permissions(folder) | QFile::ReadOther |
                                                      QFile::ExeOther));
    RemoteFinder finder;
    const SearchRequest request{{folders.other.path()}, Key, SearchQuery::Serial(2001)};
    SearchSummary summary;
    const auto notOpened = [&summary, &path] {
        for (const UnopenedFile& file : summary.unopened)
            if (QFileInfo(file.fileName) == QFileInfo(path))
                return file.reason == ProjectFacts::State::NoAccess;
        return false;
    };
    {
        const RunAs nobody(Nobody);
        ASSERT_TRUE(nobody.Taken()) << "cannot act as user " << Nobody;
        EXPECT_EQ(Found(finder, request, &summary), QStringList{});
    }
    ASSERT_TRUE(notOpened());
    EXPECT_EQ(Found(finder, request, &summary), QStringList{"brama.zv: 2001"});
    EXPECT_FALSE(notOpened());
}

TEST(RemoteFinder, ReportsProgressAndStopsWhenAsked) {
    Folders folders;
    QList<int> done;
    std::atomic<bool> stop{false};
    SearchCallbacks callbacks;
    callbacks.progress = [&done](int files, int total) {
        EXPECT_EQ(total, 8);
        done.append(files);
    };
    RemoteFinder finder(1);
    const SearchSummary whole = finder.Run(folders.Request(SearchQuery::Serial(1001)), callbacks);
    EXPECT_FALSE(whole.cancelled);
    EXPECT_EQ(done, (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));

    // Stopped at the first hit: the files after it are not read.
    done.clear();
    callbacks.hit = [&stop](const RemoteHit&) { stop = true; };
    const SearchSummary stopped =
        finder.Run(folders.Request(SearchQuery::Serial(1001)), callbacks, &stop);
    EXPECT_TRUE(stopped.cancelled);
    EXPECT_EQ(stopped.hits, 1);
    EXPECT_EQ(done, (QList<int>{0, 1}));
}

TEST(RemoteFinder, SearchesEachFileOnceAndNamesFoldersItCannotRead) {
    Folders folders;
    const QString missing = folders.other.filePath("missing");
    SearchSummary summary;
    RemoteFinder finder;
    const QStringList found = Found(finder,
                                    {{folders.data.path(), Backups::FolderIn(folders.data.path()),
                                      folders.data.path() + "/./", missing},
                                     Key,
                                     SearchQuery::Serial(1001)},
                                    &summary);
    EXPECT_EQ(found.size(), 2);
    EXPECT_EQ(summary.filesTotal, 3);
    EXPECT_EQ(summary.unreadableFolders, QStringList{QDir::toNativeSeparators(missing)});
}

// Each file once however it is reached: a hard link and a link to a file beside it in a
// folder searched too, and a file linked into a folder of its own.
TEST(RemoteFinder, SearchesAFileReachedByTwoPathsOnce) {
    Folders folders;
    const QString garage = folders.data.filePath("garaz.zv");
    ASSERT_TRUE(QDir().mkpath(folders.root.filePath("links")));
    ASSERT_EQ(link(QFile::encodeName(garage).constData(),
                   QFile::encodeName(folders.root.filePath("links/twarde.zv")).constData()),
              0);
    ASSERT_TRUE(QFile::link(garage, folders.root.filePath("links/dowiazanie.zv")));
    ASSERT_TRUE(QFile::link(folders.other.filePath("sub/dir/brama.zv"),
                            folders.other.filePath("brama-link.zv")));
    SearchSummary summary;
    RemoteFinder finder;
    const QStringList found =
        Found(finder,
              {{folders.data.path(), folders.other.path(), folders.root.filePath("links")},
               Key,
               SearchQuery::Serial(1001)},
              &summary);
    EXPECT_EQ(found, (QStringList{QFileInfo(folders.backup).fileName() + ": 1001", "garaz.zv: 1001",
                                  "brama-link.zv: 1001"}));
    EXPECT_EQ(summary.filesTotal, 8);
    EXPECT_EQ(summary.filesSearched, 5);
}
