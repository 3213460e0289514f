/*
 * Runs the zvctl executable on project files with no device attached, covering dump, import,
 * rekey, CSV and PDF export, CSV import, diff and the lock that guards a project while it is
 * changed. MakeProject builds a fixed two-remote project under a given key with the program's own
 * classes, and DumpJson reads any project back through "zvctl dump --json". Most tests therefore
 * write with the library and check with the tool. A key reaches zvctl either as RunZvctl's second
 * argument or through --key-file. Exit code 0 is expected on success, 2 on a usage error and 3 on
 * a file failure.
 */
#include "files/project_file.h"
#include "support/record_builders.h"
#include "support/test_files.h"
#include "zvctl_run.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A ZV-2 project with two remotes, saved under key.
void MakeProject(const QString& path, const QString& key) {
    // Name, password "pass1", output 1's time 5 and the lock are set, so that dump's config fields
    // have known values.
    TCfgClass cfg;
    cfg.setNazwa("Garaz");
    cfg.setHaslo("pass1");
    cfg.SetTmn(1, 5);
    cfg.setBlock(true);
    TStatClass status;
    // A type 2 status with an identification string, which dump shows as zvsn "0.0.0.1234567".
    status.SetData(StatusBytes(2, "7654321"), true);
    PltList remotes([&status] { return status.Typ(); });
    // The comma in the first name makes the CSV export quote it; the second name carries a
    // non-ASCII letter.
    remotes.GenerateNewPlt(5001, "Jan, drugi");
    remotes.GenerateNewPlt(5002, QString::fromUtf8("Łucja"));
    // One key is set from the text "1,2", which dump then shows as 3 at that key.
    remotes[1].SetKeyStr(2, "1,2");
    // An ASSERT in this helper returns only from it, so callers go on and fail later on the file.
    ASSERT_TRUE(SaveProject(path, key, cfg, status, remotes));
}

// Uses EXPECT rather than ASSERT: a failed dump gives an empty object, and the caller continues to
// its failing field checks.
QJsonObject DumpJson(const QString& path, const QString& key) {
    const ZvctlResult r = RunZvctl({"dump", path, "--json"}, key);
    EXPECT_EQ(r.code, 0) << r.err.constData();
    return QJsonDocument::fromJson(r.out).object();
}

} // namespace

TEST(ZvctlDump, PrintsConfigStatusAndRemotesAsJson) {
    QTemporaryDir dir;
    const QString path = dir.filePath("p.zv");
    MakeProject(path, "sekret");

    const QJsonObject o = DumpJson(path, "sekret");
    const QJsonObject cfg = o["config"].toObject();
    EXPECT_EQ(cfg["name"].toString(), "Garaz");
    // The password stays out of the JSON unless --show-password is given.
    EXPECT_FALSE(cfg.contains("password"));
    // Output 1's time, 5, comes first; the other three times are 1.
    EXPECT_EQ(cfg["times"].toArray(), QJsonArray({5, 1, 1, 1}));
    EXPECT_TRUE(cfg["lock"].toBool());
    const QJsonObject status = o["status"].toObject();
    EXPECT_EQ(status["type"].toInt(), 2);
    EXPECT_EQ(status["verdate"].toString(), "1.00 2017-05-10");
    EXPECT_EQ(status["zvsn"].toString(), "0.0.0.1234567");
    EXPECT_TRUE(status["valid"].toBool());
    const QJsonArray remotes = o["remotes"].toArray();
    ASSERT_EQ(remotes.size(), 2);
    const QJsonObject second = remotes[1].toObject();
    EXPECT_EQ(second["idx"].toInt(), 1);
    EXPECT_EQ(second["sn"].toInteger(), 5002);
    EXPECT_EQ(second["name"].toString(), QString::fromUtf8("Łucja"));
    // The key set from "1,2" is the 3 in third place.
    EXPECT_EQ(second["keys"].toArray(), QJsonArray({1, 2, 3, 0, 0, 0, 0, 0}));

    QTemporaryDir keys;
    const QString keyFile = keys.filePath("key.txt");
    // The key file may end with one line break.
    ASSERT_TRUE(WriteFile(keyFile, "sekret\n"));
    // --key-file supplies the key in place of the second RunZvctl argument, here together with
    // --show-password.
    const ZvctlResult shown =
        RunZvctl({"dump", path, "--json", "--show-password", "--key-file", keyFile});
    ASSERT_EQ(shown.code, 0) << shown.err.constData();
    EXPECT_EQ(
        QJsonDocument::fromJson(shown.out).object()["config"].toObject()["password"].toString(),
        "pass1");

    const ZvctlResult text = RunZvctl({"dump", path}, "sekret");
    EXPECT_EQ(text.code, 0);
    EXPECT_TRUE(text.out.contains("name: Garaz"));
    // Text output also leaves the password out.
    EXPECT_FALSE(text.out.contains("pass1"));
}

// A project cut short on a disk: what was read, of how many, and that the file is damaged.
TEST(ZvctlDump, DamagedProjectSaysHowManyRemotesWereReadOfHowMany) {
    QTemporaryDir dir;
    const QString path = dir.filePath("p.zv");
    MakeProject(path, "k");
    DtList records;
    // Loaded as raw records so that the count record alone can be changed.
    ASSERT_TRUE(LoadDtList(records, path, "k"));
    records[ProjectRecord::Count] = QByteArray::fromHex("0005"); // five named, two present
    ASSERT_TRUE(SaveDtList(records, path, "k"));

    const QJsonObject o = DumpJson(path, "k");
    EXPECT_EQ(o["remotes"].toArray().size(), 2);
    // remotesDamaged and remotesCounted appear only for a damaged file, as the intact project
    // below shows.
    EXPECT_TRUE(o["remotesDamaged"].toBool());
    EXPECT_EQ(o["remotesCounted"].toInt(), 5);
    const ZvctlResult text = RunZvctl({"dump", path}, "k");
    EXPECT_EQ(text.code, 0);
    EXPECT_TRUE(text.out.contains("remotes: 2 of 5 (the file is damaged)\n"))
        << text.out.constData();
    // The text dump still exits with 0, and it warns on stderr.
    EXPECT_TRUE(text.err.contains("p.zv is damaged: 2 of 5 remotes read")) << text.err.constData();

    // Saving the project anew brings the count back in line with the records.
    MakeProject(path, "k");
    const QJsonObject whole = DumpJson(path, "k");
    EXPECT_FALSE(whole.contains("remotesDamaged"));
    EXPECT_TRUE(RunZvctl({"dump", path}, "k").out.contains("remotes: 2\n"));
}

TEST(ZvctlDump, ExitCodesForUsageAndFileFailures) {
    QTemporaryDir dir;
    const QString path = dir.filePath("p.zv");
    MakeProject(path, "sekret");
    ASSERT_TRUE(WriteFile(dir.filePath("junk.zv"), QByteArray(100, 'j')));
    struct Case {
        QStringList args;
        QString key;
        int code;
    };
    // Usage code 2 for no command, an unknown command, a missing argument, an unknown option, the
    // two import forms and rekey without key files. File code 3 for a wrong key, a missing or junk
    // project and a missing key file.
    const Case cases[] = {
        {{}, QString(), 2},
        {{"frobnicate"}, QString(), 2},
        {{"dump"}, QString(), 2},
        {{"dump", path, "--bogus"}, "sekret", 2},
        {{"dump", path}, "wrong", 3},
        {{"dump", dir.filePath("missing.zv")}, "sekret", 3},
        {{"dump", dir.filePath("junk.zv")}, "sekret", 3},
        {{"dump", path, "--key-file", dir.filePath("nokey")}, QString(), 3},
        {{"import", path}, "sekret", 2},
        {{"import", dir.filePath("list.txt"), "--into", path}, "sekret", 2},
        {{"rekey", "--folder", dir.path()}, QString(), 2},
    };
    // Every case runs on its own, and its arguments are printed on failure.
    for (const Case& c : cases)
        EXPECT_EQ(RunZvctl(c.args, c.key).code, c.code) << qPrintable(c.args.join(' '));
}

// Only keys the program itself could be given encrypt or open files; no key at all means
// files without encryption.
TEST(ZvctlKeys, KeysTheProgramCouldNeverHoldAreRefused) {
    QTemporaryDir dir;
    const QString path = dir.filePath("p.zv");
    // The project's key has sixteen characters, the longest the cases accept.
    MakeProject(path, "sixteen-chars-ok");
    struct Case {
        const char* what;
        QByteArray keyFile;
        int code;
    };
    // Accepted are the key alone with an LF or CRLF ending. Refused with 2 are an empty file, a
    // lone line break, a trailing blank, two line breaks, a leading tab and 17 characters.
    const Case cases[] = {
        {"the longest key", "sixteen-chars-ok\n", 0},
        {"line break as CR LF", "sixteen-chars-ok\r\n", 0},
        {"empty", "", 2},
        {"only a line break", "\n", 2},
        {"trailing blank", "sixteen-chars-ok \n", 2},
        {"second line break", "sixteen-chars-ok\n\n", 2},
        {"leading tab", "\tsixteen-chars-ok", 2},
        {"17 characters", "seventeen-chars-x", 2},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(WriteFile(dir.filePath("key"), c.keyFile));
        const ZvctlResult r = RunZvctl({"dump", path, "--key-file", dir.filePath("key")});
        EXPECT_EQ(r.code, c.code) << c.what << r.err.constData();
        if (c.code == 2) {
            // Every refusal mentions the file key in its message.
            EXPECT_TRUE(r.err.contains("file key")) << c.what << r.err.constData();
        }
    }
    // The same rules hold for a key given without a file: empty and 17 characters are both
    // refused.
    EXPECT_EQ(RunZvctl({"dump", path}, QStringLiteral("")).code, 2) << "ZV_FILE_KEY set empty";
    EXPECT_EQ(RunZvctl({"dump", path}, QStringLiteral("seventeen-chars-x")).code, 2);
    // A refused new key leaves the folder as it was.
    const QByteArray before = ReadFile(path);
    ASSERT_TRUE(WriteFile(dir.filePath("old"), "sixteen-chars-ok"));
    ASSERT_TRUE(WriteFile(dir.filePath("new"), ""));
    EXPECT_EQ(RunZvctl({"rekey", "--folder", dir.path(), "--old-key-file", dir.filePath("old"),
                        "--new-key-file", dir.filePath("new")})
                  .code,
              2);
    // The refusal came before any file was rewritten.
    EXPECT_EQ(ReadFile(path), before);
}

// Text output never lets a name drive the terminal or the line's own formatting.
TEST(ZvctlDump, TextOutputShowsNamesAsPlainText) {
    QTemporaryDir dir;
    const QString path = dir.filePath("n.zv");
    TCfgClass cfg;
    // The name begins with an escape sequence.
    cfg.setNazwa("\x1b[2Jbrama");
    TStatClass status; // never saw a controller: the identification is all NULs
    PltList remotes([&status] { return status.Typ(); });
    // %1 and %4 would be replaced if the name went through string formatting.
    remotes.GenerateNewPlt(11, "%1 and %4");
    // A name made of ESC and BEL control bytes around plain text.
    remotes.GenerateNewPlt(12, "\x1b]0;title\x07");
    ASSERT_TRUE(SaveProject(path, QString(), cfg, status, remotes));
    const ZvctlResult r = RunZvctl({"dump", path});
    ASSERT_EQ(r.code, 0) << r.err.constData();
    // No escape, bell or NUL byte reaches the output.
    EXPECT_FALSE(r.out.contains('\x1b')) << r.out.constData();
    EXPECT_FALSE(r.out.contains('\x07'));
    EXPECT_FALSE(r.out.contains('\0'));
    // The escape byte is printed as '?', and the rest of the name as it stands.
    EXPECT_TRUE(r.out.contains("name: ?[2Jbrama")) << r.out.constData();
    // The placeholders stay literal.
    EXPECT_TRUE(r.out.contains(" %1 and %4 ")) << r.out.constData();
    // The all-NUL identification prints as nothing after "0.0.0.".
    EXPECT_TRUE(r.out.contains("zvsn: 0.0.0.\n")) << r.out.constData();
    EXPECT_EQ(DumpJson(path, QString())["status"].toObject()["zvsn"].toString(), "0.0.0.");
}

TEST(ZvctlImport, AddsNewSerialsAndCreatesTheProject) {
    QTemporaryDir dir;
    // A list of two serials: 5001, which MakeProject also uses, and 7001.
    const QByteArray kq = KqFileBytes({KqRecord(5001, "dup"), KqRecord(7001, "Nowy")});
    const QString kqPath = dir.filePath("list.kq4");
    ASSERT_TRUE(WriteFile(kqPath, kq));

    const QString project = dir.filePath("new.zv");
    // The project does not exist yet, so import creates it under key "k".
    ZvctlResult r = RunZvctl({"import", kqPath, "--into", project}, "k");
    ASSERT_EQ(r.code, 0) << r.err.constData();
    // Both serials are added to the new project.
    EXPECT_EQ(r.out, "read: 2\nadded: 2\n");

    const QString source = dir.filePath("src.zv");
    MakeProject(source, "k");
    r = RunZvctl({"import", source, "--into", project}, "k");
    ASSERT_EQ(r.code, 0) << r.err.constData();
    // Of the source's two remotes, 5001 is already present, so only 5002 is added.
    EXPECT_EQ(r.out, "read: 2\nadded: 1\n");
    const QJsonArray remotes = DumpJson(project, "k")["remotes"].toArray();
    ASSERT_EQ(remotes.size(), 3);
    EXPECT_EQ(remotes[2].toObject()["sn"].toInteger(), 5002);
    // The project's first remote is the pattern: keys 1 to 4, not the source's keys.
    EXPECT_EQ(remotes[2].toObject()["keys"].toArray()[2].toInt(), 4);

    const QByteArray before = ReadFile(project);
    // An existing project under another key gives a file failure and leaves the file unchanged.
    EXPECT_EQ(RunZvctl({"import", source, "--into", project}, "other key").code, 3);
    EXPECT_EQ(ReadFile(project), before);
    const QString fresh = dir.filePath("fresh.zv");
    // The source fails to open under the wrong key, and no new project is created.
    EXPECT_EQ(RunZvctl({"import", source, "--into", fresh}, "wrong key").code, 3)
        << "a source that fails the check is a file failure";
    EXPECT_FALSE(QFile::exists(fresh));
}

TEST(ZvctlRekey, ConvertsProjectsThatOpenUnderTheOldKey) {
    QTemporaryDir dir;
    QTemporaryDir keys;
    MakeProject(dir.filePath("a.zv"), "old");
    // b.zv is under a key this run is not given.
    MakeProject(dir.filePath("b.zv"), "unrelated");
    // The old key file ends with a line break and the new one does not; both are accepted.
    ASSERT_TRUE(WriteFile(keys.filePath("old"), "old\n"));
    ASSERT_TRUE(WriteFile(keys.filePath("new"), "new"));
    const ZvctlResult r = RunZvctl({"rekey", "--folder", dir.path(), "--old-key-file",
                                    keys.filePath("old"), "--new-key-file", keys.filePath("new")});
    // The project under another key is named and left as it is.
    EXPECT_EQ(r.code, 3);
    EXPECT_TRUE(r.err.contains(QFile::encodeName(dir.filePath("b.zv")))) << r.err.constData();
    // Only a.zv was converted.
    EXPECT_EQ(r.out, "converted: 1\n");
    // a.zv now opens under the new key, while b.zv still opens under its own.
    EXPECT_EQ(RunZvctl({"dump", dir.filePath("a.zv")}, "new").code, 0);
    EXPECT_EQ(RunZvctl({"dump", dir.filePath("b.zv")}, "unrelated").code, 0);
    // A folder that does not exist is a file failure.
    EXPECT_EQ(RunZvctl({"rekey", "--folder", dir.filePath("none"), "--old-key-file",
                        keys.filePath("old"), "--new-key-file", keys.filePath("new")})
                  .code,
              3);
}

TEST(ZvctlRekey, NamesEachFileItCannotRewriteAndFails) {
    QTemporaryDir dir;
    QTemporaryDir keys;
    MakeProject(dir.filePath("a.zv"), "old");
    // The atomic rewrite's temporary name would be longer than the system allows.
    const QString stuck = dir.filePath(QString(250, 's') + ".zv");
    // A copy of a.zv under the long name, still encrypted with "old".
    ASSERT_TRUE(WriteFile(stuck, ReadFile(dir.filePath("a.zv"))));
    ASSERT_TRUE(WriteFile(keys.filePath("old"), "old"));
    ASSERT_TRUE(WriteFile(keys.filePath("new"), "new"));
    const ZvctlResult r = RunZvctl({"rekey", "--folder", dir.path(), "--old-key-file",
                                    keys.filePath("old"), "--new-key-file", keys.filePath("new")});
    EXPECT_EQ(r.code, 3);
    // a.zv is converted, the long-named file is named on stderr, and the run fails with 3.
    EXPECT_EQ(r.out, "converted: 1\n");
    EXPECT_TRUE(r.err.contains(QFile::encodeName(stuck))) << r.err.constData();
    // The long-named file stays under the old key.
    EXPECT_EQ(RunZvctl({"dump", stuck}, "old").code, 0);
    // Without a new key the folder's files are decrypted (the one still under "old" is named);
    // without an old one, plain files are encrypted.
    const ZvctlResult plain =
        RunZvctl({"rekey", "--folder", dir.path(), "--old-key-file", keys.filePath("new")});
    // The key "new" is given as the old key. a.zv, converted above, is decrypted, while the stuck
    // file, still under "old", does not open and is named.
    EXPECT_EQ(plain.code, 3);
    EXPECT_TRUE(plain.err.contains(QFile::encodeName(stuck))) << plain.err.constData();
    // a.zv now opens with no key.
    EXPECT_EQ(RunZvctl({"dump", dir.filePath("a.zv")}).code, 0);
}

// A project cut short is converted as it opens, damage and all; a file under neither the old
// key nor none is left as it is and named, and the run fails.
TEST(ZvctlRekey, ConvertsADamagedProjectAndNamesOneItCannotOpen) {
    QTemporaryDir dir;
    QTemporaryDir keys;
    const QString cut = dir.filePath("cut.zv"), foreign = dir.filePath("obcy.zv");
    MakeProject(cut, "old");
    // Ten bytes are cut from the end, which the dump below shows as one of two remotes.
    ASSERT_TRUE(WriteFile(cut, ReadFile(cut).chopped(10)));
    MakeProject(foreign, "third");
    // Snapshot that shows later that the foreign file was not touched.
    const QByteArray foreignBefore = ReadFile(foreign);
    ASSERT_TRUE(WriteFile(keys.filePath("old"), "old"));
    ASSERT_TRUE(WriteFile(keys.filePath("new"), "new"));
    const ZvctlResult r = RunZvctl({"rekey", "--folder", dir.path(), "--old-key-file",
                                    keys.filePath("old"), "--new-key-file", keys.filePath("new")});
    EXPECT_EQ(r.code, 3);
    // Only cut.zv is converted; obcy.zv, under "third", is named instead.
    EXPECT_EQ(r.out, "converted: 1\n");
    EXPECT_TRUE(r.err.contains(QFile::encodeName(foreign))) << r.err.constData();
    EXPECT_EQ(ReadFile(foreign), foreignBefore);
    const ZvctlResult dump = RunZvctl({"dump", cut}, "new");
    EXPECT_EQ(dump.code, 0) << dump.err.constData();
    // The converted file keeps its damage: 1 of 2.
    EXPECT_TRUE(dump.out.contains("remotes: 1 of 2 (the file is damaged)")) << dump.out.constData();
}

TEST(ZvctlCsv, ExportAndImportRoundTripTheRemotes) {
    QTemporaryDir dir;
    const QString project = dir.filePath("p.zv");
    MakeProject(project, "k");
    const QString csv = dir.filePath("list.csv");
    ZvctlResult r = RunZvctl({"export-csv", project, "--out", csv}, "k");
    ASSERT_EQ(r.code, 0) << r.err.constData();
    const QByteArray text = ReadFile(csv);
    // The header line ends with CRLF.
    EXPECT_TRUE(
        text.startsWith("position,serial,name,key1,key2,key3,key4,key5,key6,key7,key8\r\n"));
    // The name is quoted for its comma; key1 is 1, key2 is 2, and the other keys are empty.
    EXPECT_TRUE(text.contains("0,5001,\"Jan, drugi\",1,2,,,,,,\r\n")) << text.constData();

    const QString copy = dir.filePath("copy.zv");
    r = RunZvctl({"import-csv", csv, "--into", copy}, "k");
    ASSERT_EQ(r.code, 0) << r.err.constData();
    // Import creates copy.zv under the same key.
    EXPECT_EQ(r.out, "read: 2\nadded: 2\n");
    // The remote lists match after the round trip.
    EXPECT_EQ(DumpJson(copy, "k")["remotes"], DumpJson(project, "k")["remotes"]);
}

// A record holds positions up to 65535; a remote the list keeps above its range is exported
// as it stands and imported again, at the lowest free position.
TEST(ZvctlCsv, PositionsAboveTheListRangeRoundTrip) {
    QTemporaryDir dir;
    TStatClass status;
    status.SetData(StatusBytes(2, "7654321"), true);
    PltList remotes([&status] { return status.Typ(); });
    remotes.GenerateNewPlt(5001, "wysoko");
    remotes.GenerateNewPlt(5002, "nisko");
    // The first remote is moved to position 2000.
    remotes[0].SetIndex(2000);
    const QString project = dir.filePath("p.zv"), csv = dir.filePath("p.csv");
    ASSERT_TRUE(SaveProject(project, "k", TCfgClass(), status, remotes));
    ASSERT_EQ(RunZvctl({"export-csv", project, "--out", csv}, "k").code, 0);
    // The export writes 2000 as it stands.
    EXPECT_TRUE(ReadFile(csv).contains("\r\n2000,5001,wysoko,")) << ReadFile(csv).constData();

    const QString copy = dir.filePath("copy.zv");
    const ZvctlResult r = RunZvctl({"import-csv", csv, "--into", copy}, "k");
    ASSERT_EQ(r.code, 0) << r.err.constData();
    EXPECT_EQ(r.out, "read: 2\nadded: 2\n");
    const QJsonArray back = DumpJson(copy, "k")["remotes"].toArray();
    ASSERT_EQ(back.size(), 2);
    EXPECT_EQ(back[0].toObject()["sn"].toInteger(), 5002);
    EXPECT_EQ(back[1].toObject()["sn"].toInteger(), 5001);
    // On import 5001 goes to position 0, the lowest free one, and is listed after 5002.
    EXPECT_EQ(back[1].toObject()["idx"].toInt(), 0);
}

TEST(ZvctlCsv, FormulaNamesAreNeutralisedAndComeBackUnchanged) {
    QTemporaryDir dir;
    // The first four names begin with characters a spreadsheet reads as a formula. The fifth has
    // an apostrophe before such a character, and the sixth an apostrophe before a plain letter.
    const QStringList names{"=SUM(A1)", "+48 600", "-x", "@cmd", "'=y", "'plain"};
    TStatClass status;
    status.SetData(StatusBytes(2, "7654321"), true);
    PltList remotes([&status] { return status.Typ(); });
    for (int i = 0; i < names.size(); ++i)
        remotes.GenerateNewPlt(uint32_t(7000 + i), names[i]);
    const QString project = dir.filePath("f.zv"), csv = dir.filePath("f.csv");
    ASSERT_TRUE(SaveProject(project, "k", TCfgClass(), status, remotes));
    ASSERT_EQ(RunZvctl({"export-csv", project, "--out", csv}, "k").code, 0);
    const QByteArray text = ReadFile(csv);
    // Export puts an apostrophe before each of the first four names and before "'=y", which gives
    // "''=y". "'plain" is left as it is.
    for (const char* cell : {",'=SUM(A1),", ",'+48 600,", ",'-x,", ",'@cmd,", ",''=y,", ",'plain,"})
        EXPECT_TRUE(text.contains(cell)) << cell << "\n" << text.constData();
    const QString copy = dir.filePath("copy.zv");
    ASSERT_EQ(RunZvctl({"import-csv", csv, "--into", copy}, "k").code, 0);
    const QJsonArray back = DumpJson(copy, "k")["remotes"].toArray();
    ASSERT_EQ(back.size(), names.size());
    // Import removes exactly the apostrophes the export added, so every name comes back unchanged.
    for (int i = 0; i < names.size(); ++i)
        EXPECT_EQ(back[i].toObject()["name"].toString(), names[i]);
}

// A row whose position is taken goes to the lowest free position; no row placed at its own
// position is ever moved.
TEST(ZvctlCsv, RowsKeepTheirFreePositionsWhateverTheOrder) {
    QTemporaryDir dir;
    const QString csv = dir.filePath("high.csv");
    // Position 1023 with serial 111, then position 5 with serial 222, then position 5 again with
    // serial 333.
    ASSERT_TRUE(WriteFile(csv, "position,serial,name,key1,key2,key3,key4,key5,key6,key7,key8\r\n"
                               "1023,111,a,1,,,,,,,\r\n5,222,b,2,,,,,,,\r\n"
                               "5,333,c,3,,,,,,,\r\n"));
    const QString project = dir.filePath("high.zv");
    ASSERT_EQ(RunZvctl({"import-csv", csv, "--into", project}, "k").code, 0);
    const QJsonArray remotes = DumpJson(project, "k")["remotes"].toArray();
    ASSERT_EQ(remotes.size(), 3);
    // Row 1 keeps 1023 and row 2 keeps 5. Row 3 finds 5 taken and goes to 0, the lowest free
    // position.
    EXPECT_EQ(remotes[0].toObject()["idx"].toInt(), 1023);
    EXPECT_EQ(remotes[1].toObject()["idx"].toInt(), 5);
    EXPECT_EQ(remotes[2].toObject()["idx"].toInt(), 0);
}

TEST(ZvctlCsv, AcceptsBomAndRefusesBadRowsWithoutSaving) {
    QTemporaryDir dir;
    const QString project = dir.filePath("p.zv");
    MakeProject(project, "k");
    const QByteArray header = "position,serial,name,key1,key2,key3,key4,key5,key6,key7,key8\n";
    const QString good = dir.filePath("good.csv");
    // The file starts with the UTF-8 byte order mark. Its rows give "2,1" as one quoted key value,
    // a serial the project already has and serial 0.
    ASSERT_TRUE(WriteFile(good, "\xEF\xBB\xBF" + header +
                                    "900,6001,Ola,\"2,1\",,,,,,,\n"
                                    "901,5001,dup,1,,,,,,,\n"
                                    "902,0,zero,1,,,,,,,\n"));
    ZvctlResult r = RunZvctl({"import-csv", good, "--into", project}, "k");
    ASSERT_EQ(r.code, 0) << r.err.constData();
    // Three rows read and one added; the two skip reasons are counted separately.
    EXPECT_EQ(r.out, "read: 3\nadded: 1\nskipped: 1 with a serial number already in the list, 1 "
                     "with serial number 0\n");
    const QJsonObject added = DumpJson(project, "k")["remotes"].toArray()[2].toObject();
    // The added row keeps position 900.
    EXPECT_EQ(added["idx"].toInt(), 900);
    // The key text "2,1" becomes 3.
    EXPECT_EQ(added["keys"].toArray()[0].toInt(), 3);

    const QByteArray before = ReadFile(project);
    // Files that are refused: a wrong header, a serial that is not a number, position 65536, an
    // unclosed quote and key value 9.
    const QByteArray bad[] = {"serial,position\n1,2\n", header + "1,abc,x,,,,,,,,\n",
                              header + "65536,5,x,,,,,,,,\n", header + "1,5,\"open,,,,,,,,,\n",
                              header + "1,5,x,9,,,,,,,\n"};
    for (const QByteArray& content : bad) {
        ASSERT_TRUE(WriteFile(dir.filePath("bad.csv"), content));
        r = RunZvctl({"import-csv", dir.filePath("bad.csv"), "--into", project}, "k");
        // Each is refused with file failure 3 and a message.
        EXPECT_EQ(r.code, 3) << content.constData();
        EXPECT_FALSE(r.err.isEmpty());
    }
    // The error names the file's line (blank lines counted), the column and the value.
    ASSERT_TRUE(WriteFile(dir.filePath("bad.csv"),
                          header + "\n910,7001,two,,,,,,,,\n\n" + "911,268435456,x,,,,,,,,\n"));
    r = RunZvctl({"import-csv", dir.filePath("bad.csv"), "--into", project}, "k");
    EXPECT_EQ(r.code, 3);
    EXPECT_TRUE(r.err.contains(QString::fromUtf8("Wiersz 5, kolumna serial: niedozwolona wartość "
                                                 "„268435456” (dozwolone: 0–268435455).")
                                   .toUtf8()))
        << r.err.constData();
    // None of the refused runs saved anything.
    EXPECT_EQ(ReadFile(project), before);
}

// A name the 16-character windows-1250 record cannot hold as it stands is refused with its
// line, and the project is left as it was.
TEST(ZvctlCsv, RefusesNamesTheRecordCannotHold) {
    QTemporaryDir dir;
    const QString project = dir.filePath("p.zv");
    MakeProject(project, "k");
    const QByteArray before = ReadFile(project);
    const QByteArray header = "position,serial,name,key1,key2,key3,key4,key5,key6,key7,key8\n";
    // Five names: the first given as raw bytes, one of 26 letters, and quoted names holding a tab,
    // a CR or an LF.
    const QByteArray names[] = {"\xD0\x96\xD1\x83\xD0\xBA \xE6\xBC\xA2\xE5\xAD\x97",
                                "abcdefghijklmnopqrstuvwxyz", "\"a\tb\"", "\"a\rb\"", "\"a\nb\""};
    for (const QByteArray& name : names) {
        ASSERT_TRUE(WriteFile(dir.filePath("n.csv"), header + "\n900,6001,ok,,,,,,,,\n" +
                                                         "901,6002," + name + ",,,,,,,,\n"));
        const ZvctlResult r =
            RunZvctl({"import-csv", dir.filePath("n.csv"), "--into", project}, "k");
        EXPECT_EQ(r.code, 3) << name.constData();
        EXPECT_TRUE(r.err.contains(" 4:")) << r.err.constData();
        // The project's bytes are unchanged.
        EXPECT_TRUE(ReadFile(project) == before) << name.constData();
    }
}

// A spreadsheet on a Polish PC saves windows-1250; a long name is cut only when asked for,
// and each cut name is reported.
TEST(ZvctlCsv, ReadsWindows1250AndShortensNamesOnlyWhenAsked) {
    QTemporaryDir dir;
    const QString project = dir.filePath("p.zv");
    const QByteArray header = "position,serial,name,key1,key2,key3,key4,key5,key6,key7,key8\r\n";
    // The first row's name is in windows-1250 bytes. The second name has 23 characters, more than
    // the record's 16.
    ASSERT_TRUE(
        WriteFile(dir.filePath("pl.csv"), header + "3,6001,\xA3\xF3\x64\x9F Brama,1,,,,,,,\r\n"
                                                   "4,6002,Brama wjazdowa od ulicy,,,,,,,,\r\n"));
    ZvctlResult r = RunZvctl({"import-csv", dir.filePath("pl.csv"), "--into", project}, "k");
    EXPECT_EQ(r.code, 3);
    EXPECT_TRUE(r.err.contains(" 3:")) << r.err.constData();
    EXPECT_FALSE(QFile::exists(project));

    r = RunZvctl({"import-csv", dir.filePath("pl.csv"), "--into", project, "--shorten-names"}, "k");
    ASSERT_EQ(r.code, 0) << r.err.constData();
    // The cut name keeps its first 16 characters and is reported with its line before the counts.
    EXPECT_EQ(r.out, "line 3: name shortened to \"Brama wjazdowa o\"\nread: 2\nadded: 2\n");
    const QJsonArray remotes = DumpJson(project, "k")["remotes"].toArray();
    ASSERT_EQ(remotes.size(), 2);
    // The windows-1250 bytes were read as this name.
    EXPECT_EQ(remotes[0].toObject()["name"].toString(), QString::fromUtf8("Łódź Brama"));
    EXPECT_EQ(remotes[1].toObject()["name"].toString(), "Brama wjazdowa o");

    // 0x98 is in neither UTF-8 nor windows-1250.
    ASSERT_TRUE(WriteFile(dir.filePath("bad.csv"), header + "5,6003,x\x98,,,,,,,,\r\n"));
    r = RunZvctl({"import-csv", dir.filePath("bad.csv"), "--into", project}, "k");
    EXPECT_EQ(r.code, 3);
    EXPECT_TRUE(r.err.contains("UTF-8")) << r.err.constData();
}

TEST(ZvctlCsv, ExportWritesTheByteOrderMarkOnlyWhenAsked) {
    QTemporaryDir dir;
    const QString project = dir.filePath("p.zv");
    MakeProject(project, "k");
    ASSERT_EQ(RunZvctl({"export-csv", project, "--out", dir.filePath("plain.csv")}, "k").code, 0);
    ASSERT_EQ(
        RunZvctl({"export-csv", project, "--out", dir.filePath("bom.csv"), "--bom"}, "k").code, 0);
    const QByteArray plain = ReadFile(dir.filePath("plain.csv"));
    // The plain export starts directly with the header.
    EXPECT_TRUE(plain.startsWith("position,"));
    // With --bom the file holds the same bytes after the three-byte mark.
    EXPECT_EQ(ReadFile(dir.filePath("bom.csv")), "\xEF\xBB\xBF" + plain);
}

TEST(ZvctlDiff, PrintsWhatTheSecondProjectChangesAsTextAndJson) {
    QTemporaryDir dir;
    const QString before = dir.filePath("before.zv");
    const QString after = dir.filePath("after.zv");
    MakeProject(before, "k");
    TCfgClass cfg;
    TStatClass status;
    PltList remotes([&status] { return status.Typ(); });
    ASSERT_TRUE(LoadProject(before, "k", cfg, status, remotes));
    // Output 2's time goes from 1 to 7.
    cfg.SetTmn(2, 7);
    // The first remote is renamed.
    remotes[0].setNazwa("Jan");
    remotes[1].setSn(0); // left out of a write: removed
    remotes.GenerateNewPlt(7001, "Nowy");
    ASSERT_TRUE(SaveProject(after, "k", cfg, status, remotes));

    const ZvctlResult text = RunZvctl({"diff", before, after}, "k");
    ASSERT_EQ(text.code, 0) << text.err.constData();
    const QStringList lines = QString::fromUtf8(text.out).split('\n', Qt::SkipEmptyParts);
    // Four count lines come first, then one line each for the added, removed, changed and config
    // differences.
    ASSERT_EQ(lines.size(), 8) << text.out.constData();
    EXPECT_EQ(lines.mid(0, 4), QStringList({"added: 1", "removed: 1", "changed: 1", "config: 1"}));
    EXPECT_TRUE(lines[4].startsWith("+") && lines[4].contains("7001") && lines[4].contains("Nowy"));
    EXPECT_TRUE(lines[5].startsWith("-") && lines[5].contains("5002"));
    EXPECT_TRUE(lines[6].contains("name \"Jan, drugi\" -> \"Jan\"")) << lines[6].toStdString();
    // The config line gives the field name and its old and new value.
    EXPECT_EQ(lines[7], "config time2: 1 -> 7");

    const ZvctlResult json = RunZvctl({"diff", before, after, "--json"}, "k");
    ASSERT_EQ(json.code, 0);
    const QJsonObject o = QJsonDocument::fromJson(json.out).object();
    EXPECT_EQ(o["counts"].toObject()["added"].toInt(), 1);
    EXPECT_EQ(o["added"].toArray()[0].toObject()["sn"].toInteger(), 7001);
    // A changed record lists its changed fields by name.
    EXPECT_EQ(o["changed"].toArray()[0].toObject()["fields"].toArray(), QJsonArray({"name"}));
    EXPECT_EQ(o["config"].toArray()[0].toObject()["field"].toString(), "time2");

    const ZvctlResult same = RunZvctl({"diff", before, before}, "k");
    // Identical projects print four zero counts.
    EXPECT_EQ(same.out, "added: 0\nremoved: 0\nchanged: 0\nconfig: 0\n");
    // diff needs two projects: one alone is usage error 2, and a missing second is file failure 3.
    EXPECT_EQ(RunZvctl({"diff", before}, "k").code, 2);
    EXPECT_EQ(RunZvctl({"diff", before, dir.filePath("none.zv")}, "k").code, 3);
}

TEST(ZvctlExportPdf, WritesThePrintedListWithSerialsAndNames) {
    QTemporaryDir dir;
    const QString project = dir.filePath("p.zv");
    MakeProject(project, "k");
    const QString pdf = dir.filePath("lista.pdf");
    const ZvctlResult r = RunZvctl({"export-pdf", project, "--out", pdf}, "k");
    ASSERT_EQ(r.code, 0) << r.err.constData();
    EXPECT_EQ(r.out, "exported: 2\n");
    EXPECT_TRUE(ReadFile(pdf).startsWith("%PDF"));

    QProcess text;
    // pdftotext with -layout writes the PDF's text to stdout, so this test needs that tool on the
    // path.
    text.start("pdftotext", {"-layout", pdf, "-"});
    ASSERT_TRUE(text.waitForFinished(30000));
    const QString content = QString::fromUtf8(text.readAllStandardOutput());
    // The serials, names, configuration name, device type and file name must all appear in the
    // PDF's text.
    for (const char* expected : {"5001", "5002", "Jan, drugi", "Łucja", "Garaz", "ZV-2", "p.zv"})
        EXPECT_TRUE(content.contains(QString::fromUtf8(expected))) << expected << "\n"
                                                                   << content.toStdString();

    // An output folder that does not exist is a file failure.
    EXPECT_EQ(RunZvctl({"export-pdf", project, "--out", dir.filePath("no/such/x.pdf")}, "k").code,
              3);
}

// Two writers on one project: the second waits for the first and then adds its remotes to
// what the first saved; one that holds the project too long is named in the refusal.
TEST(ZvctlLock, SecondWriterWaitsAndNeitherLosesTheOthersRemotes) {
    QTemporaryDir dir;
    const QByteArray header = "position,serial,name,key1,key2,key3,key4,key5,key6,key7,key8\n";
    QByteArray first = header, second = header;
    // Two CSV files use positions 0 to 199, one with serials 10001 to 10200 and the other with
    // 20001 to 20200, so every position of one collides with the other.
    for (int i = 0; i < 200; ++i) {
        first += QByteArray::number(i) + "," + QByteArray::number(10001 + i) + ",a,1,,,,,,,\n";
        second += QByteArray::number(i) + "," + QByteArray::number(20001 + i) + ",b,1,,,,,,,\n";
    }
    ASSERT_TRUE(WriteFile(dir.filePath("a.csv"), first));
    ASSERT_TRUE(WriteFile(dir.filePath("b.csv"), second));
    // Five rounds, each on a new project, give the two processes several chances to overlap.
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        const QString project = dir.filePath(QStringLiteral("p%1.zv").arg(round));
        QList<QProcess*> imports;
        for (const char* csv : {"a.csv", "b.csv"}) {
            // Both imports start at once as separate zvctl processes, without a key.
            auto* p = new QProcess;
            p->start(QStringLiteral(ZVCTL_EXE),
                     {"import-csv", dir.filePath(csv), "--into", project});
            imports.append(p);
        }
        for (QProcess* p : imports) {
            ASSERT_TRUE(p->waitForFinished(30000));
            EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().constData();
            delete p;
        }
        // 400 remotes: neither import lost the other's 200.
        EXPECT_EQ(DumpJson(project, QString())["remotes"].toArray().size(), 400);
    }

    const QString project = dir.filePath("held.zv");
    MakeProject(project, "k");
    const QByteArray before = ReadFile(project);
    // This test holds the lock file beside the project itself.
    QLockFile held(project + ".lock");
    // tryLock(0) takes the lock without waiting.
    ASSERT_TRUE(held.tryLock(0));
    const ZvctlResult r = RunZvctl({"import-csv", dir.filePath("a.csv"), "--into", project}, "k");
    EXPECT_EQ(r.code, 3);
    // The refusal names this test process and its process id.
    EXPECT_TRUE(
        r.err.contains(QStringLiteral("held.zv is being changed by zvctl_file_commands_test "
                                      "(process %1 on ")
                           .arg(QCoreApplication::applicationPid())
                           .toUtf8()))
        << r.err.constData();
    // The project is unchanged.
    EXPECT_EQ(ReadFile(project), before);
}
