/*
 * Checks the access password, the stored file key and the step that changes either; each test runs
 * in its own settings folder from TempSettings. SetFpss stores the file key under a password. The
 * key must read back both here and in a separate probe process, so no result can rest on this
 * process's memory. ApplyUpssFpssStore takes the current password and key by reference and updates
 * them. It reports whether a new key was applied and which data files, backups included, were
 * converted, failed or left.
 */
#include "files/backup_store.h"
#include "files/key_store.h"
#include "files/record_list.h"
#include "files/settings_keys.h"
#include "files/settings_store.h"
#include "project_fixtures.h"
#include "temp_settings.h"

#include <QDir>
#include <QProcess>
#include <QSettings>

#include <gtest/gtest.h>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

// This installation folder is passed to TempSettings and to the probe. PassHash depends on it, so
// both processes must use the same one.
const QString Install = QStringLiteral("/opt/dezozi-keys");

// Runs the probe with the settings folder, this installation folder and the password, then decodes
// its UTF-8 hex output back to a string. A failed start, a run over 10 seconds or a non-zero exit
// gives a marker text that no expected key equals.
QString ReadInAnotherProcess(const QString& settingsDir, const QString& password) {
    QProcess probe;
    probe.start(QStringLiteral(KEY_STORE_PROBE), {settingsDir, Install, password});
    if (!probe.waitForFinished(10000) || probe.exitCode() != 0)
        return QStringLiteral("<probe failed>");
    return QString::fromUtf8(QByteArray::fromHex(probe.readAllStandardOutput().trimmed()));
}

} // namespace

// Before any digest is stored, both the empty password and the default one pass. After
// SetUpss(""), the default still passes but the empty one does not. After a real password is
// stored, the default no longer passes.
TEST(AccessPassword, DefaultOrEmptyPassesUntilADigestIsStored) {
    TempSettings temp(Install);
    EXPECT_TRUE(CheckUpss(""));
    EXPECT_TRUE(CheckUpss("9163"));
    EXPECT_FALSE(CheckUpss("1234"));

    SetUpss("");
    EXPECT_TRUE(CheckUpss("9163"));
    EXPECT_FALSE(CheckUpss(""));

    SetUpss("tajne");
    EXPECT_TRUE(CheckUpss("tajne"));
    EXPECT_FALSE(CheckUpss("9163"));
}

// The default password is read from the installation's settings, so a value written there replaces
// the built-in one when checking.
TEST(AccessPassword, DefaultComesFromTheSetting) {
    TempSettings temp(Install);
    RegWriteStr(InstallKey(), SettingsKeys::DefaultUpss, "4711");
    EXPECT_EQ(DefaultUpss(), "4711");
    EXPECT_TRUE(CheckUpss("4711"));
    EXPECT_FALSE(CheckUpss("9163"));
}

// Characters after the 16th are ignored and the digest is 32 characters long. A different
// installation identity gives a different digest for the same password.
TEST(AccessPassword, DigestUsesTheFirst16CharactersAndTheInstallation) {
    TempSettings temp(Install);
    EXPECT_EQ(PassHash("abcdefghijklmnopqrst"), PassHash("abcdefghijklmnop"));
    EXPECT_NE(PassHash("abcdefghijklmno"), PassHash("abcdefghijklmnop"));
    const QString here = PassHash("x");
    EXPECT_EQ(here.size(), 32);
    SetStoreIdentity({QString(), QStringLiteral("DEzoziTest"), QStringLiteral("/elsewhere")});
    EXPECT_NE(PassHash("x"), here);
}

// The keys cover one character, non-ASCII text, surrounding spaces, lengths around 16, 36 and over
// 40, and the empty key. Each is read back trimmed, and a wrong password reads back an empty key.
TEST(FileKeyStore, KeysReadBackInAnotherProcess) {
    TempSettings temp(Install);
    const QStringList keys = {"a",
                              "klucz",
                              "0123456789abcdef",
                              QString::fromUtf8("zażółć gęślą"),
                              "  trimmed  ",
                              "exactly-thirty-six-characters-long!",
                              "a key that is longer than forty characters in all",
                              QString::fromUtf8("€\u4e2d\u6587"),
                              "",
                              "9163"};
    for (const QString& key : keys) {
        SetFpss("pass", key);
        EXPECT_EQ(GetFpss("pass"), key.trimmed()) << qPrintable(key);
        EXPECT_EQ(ReadInAnotherProcess(temp.Path(), "pass"), key.trimmed()) << qPrintable(key);
        EXPECT_EQ(GetFpss("other"), QString()) << qPrintable(key);
    }
}

// The store keeps U+0000, so a stored form holding it is never cut short between runs.
TEST(FileKeyStore, StoredFormWithANulCharacterReadsBackInAnotherProcess) {
    TempSettings temp(Install);
    QString key;
    // Scans candidate keys until one has a stored form that holds U+0000. The 200000 bound keeps a
    // failed search from running forever, and the assertion below reports it.
    for (int n = 0; n < 200000 && key.isEmpty(); ++n) {
        const QString candidate = QStringLiteral("k%1").arg(n);
        if (StoredKeyForm("pass", candidate).contains(QChar(u'\0')))
            key = candidate;
    }
    ASSERT_FALSE(key.isEmpty());
    SetFpss("pass", key);
    // The NUL must be in the stored setting itself, not only in the computed form.
    EXPECT_TRUE(RegReadUtf16(InstallKey(), SettingsKeys::StoredFileKey).contains(QChar(u'\0')));
    EXPECT_EQ(ReadInAnotherProcess(temp.Path(), "pass"), key);
}

// A key stored under the empty password is returned for any password. StoredKeyForm of the empty
// key is 40 characters, so even an empty key is not stored as nothing.
TEST(FileKeyStore, DefaultPasswordKeyIsTheFallBack) {
    TempSettings temp(Install);
    SetFpss("", "wspolny");
    EXPECT_EQ(GetFpss("9163"), "wspolny");
    EXPECT_EQ(GetFpss("anything"), "wspolny");
    EXPECT_EQ(KeyFromStoredForm("pass", StoredKeyForm("pass", "k")), "k");
    EXPECT_EQ(StoredKeyForm("pass", "").size(), 40);
}

TEST(FileKeyStore, NoPartOfALongKeyIsStoredInClear) {
    TempSettings temp(Install);
    const QString key = "the-first-part|the-tail-that-must-not-show";
    SetFpss("pass", key);
    const QString stored = RegReadUtf16(InstallKey(), SettingsKeys::StoredFileKey);
    // The stored form is at least as long as the key, so the tail is not simply dropped, and it
    // must not appear in clear either.
    EXPECT_GE(stored.size(), key.size());
    EXPECT_FALSE(stored.contains("tail"));
    EXPECT_FALSE(stored.contains("must"));
    EXPECT_EQ(GetFpss("pass"), key);
}

TEST(ApplyUpssFpss, PasswordOnlyKeepsFilesKeyChangeConvertsTheDataFolder) {
    TempSettings temp(Install);
    QString Upss = "9163";
    QString Fpss;
    const QString folder = GetDataFilePath();
    // Fpss starts empty, so the file is saved without a key, and "before" holds it as written that
    // way.
    DtList project = ProjectList({RemoteBytes(0, 5, "a")});
    const DtList plain = project;
    ASSERT_TRUE(SaveDtList(project, QDir(folder).filePath("p.zv"), QString()));
    const QByteArray before = ReadFile(QDir(folder).filePath("p.zv"));

    // A new password with no new key changes only the password. The data file stays byte-identical
    // and none is counted as converted.
    ApplyResult r = ApplyUpssFpssStore(Upss, Fpss, "nowe", QString());
    EXPECT_TRUE(r.applied);
    EXPECT_EQ(r.filesConverted, 0);
    EXPECT_TRUE(CheckUpss("nowe"));
    EXPECT_EQ(ReadFile(QDir(folder).filePath("p.zv")), before);

    // With a new key, the one data file is rewritten under it, Fpss is updated through its
    // reference, and the key is stored under the password set above.
    r = ApplyUpssFpssStore(Upss, Fpss, "nowe", "plikowy");
    EXPECT_TRUE(r.applied);
    EXPECT_EQ(r.filesConverted, 1);
    EXPECT_EQ(Fpss, "plikowy");
    EXPECT_EQ(GetFpss("nowe"), "plikowy");
    DtList back;
    ASSERT_TRUE(LoadDtList(back, QDir(folder).filePath("p.zv"), "plikowy"));
    EXPECT_EQ(back, plain);
}

// Backups are projects under the same key: a key change that left them out would leave every
// backup unopenable. Rewritten, a backup from before they were private becomes private.
TEST(ApplyUpssFpss, KeyChangeReencryptsTheBackupsPrivately) {
    // A separate installation folder gives this test a backups folder of its own.
    TempSettings temp(QStringLiteral("/opt/dezozi-key-backups"));
    QString Upss = "9163";
    QString Fpss = "stary";
    const QString backups = Backups::FolderIn(GetDataFilePath());
    ASSERT_TRUE(QDir().mkpath(backups));
    const QString path = QDir(backups).filePath("ZV-2-0.0.0.1_20260101-080000-000.zv");
    DtList project = ProjectList({RemoteBytes(0, 5, "a")});
    const DtList plain = project;
    ASSERT_TRUE(SaveDtList(project, path, Fpss));
    // Written before backups were private.
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner |
                                                QFile::ReadGroup | QFile::ReadOther));
    // One under a key of its own stays as it is and is named.
    const QString foreign = QDir(backups).filePath("ZV-2-0.0.0.2_20260101-090000-000.zv");
    DtList other = plain;
    ASSERT_TRUE(SaveDtList(other, foreign, "obcy"));

    // The key change rewrites the backup under "nowy" and makes it private. The backup saved under
    // "obcy" does not open with the old key, so it is left untouched and listed in filesLeft, not
    // in filesFailed.
    const ApplyResult r = ApplyUpssFpssStore(Upss, Fpss, QString(), "nowy");
    EXPECT_TRUE(r.applied);
    EXPECT_TRUE(r.filesFailed.isEmpty());
    EXPECT_EQ(r.filesLeft, QStringList{foreign});
    DtList back;
    ASSERT_TRUE(LoadDtList(back, path, "nowy") && CheckDtList(back));
    EXPECT_EQ(back, plain);
#ifdef Q_OS_UNIX
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
    // After the rewrite only owner read and write remain, whatever the mode was before.
    EXPECT_EQ(info.st_mode & 07777, 0600u);
#endif
}

// When the given key equals the current one, only the password changes and no file is rewritten.
// The key is stored again under the new password, so the old password reads back an empty key.
TEST(ApplyUpssFpss, NewPasswordAloneKeepsTheKeyAndTheFiles) {
    TempSettings temp(Install);
    QString Upss = "stare";
    QString Fpss = "plikowy";
    SetUpss(Upss);
    SetFpss(Upss, Fpss);
    const QString path = QDir(GetDataFilePath()).filePath("p.zv");
    DtList project = ProjectList({RemoteBytes(0, 5, "a")});
    ASSERT_TRUE(SaveDtList(project, path, Fpss));
    const QByteArray before = ReadFile(path);

    const ApplyResult r = ApplyUpssFpssStore(Upss, Fpss, "nowe", "plikowy");
    EXPECT_TRUE(r.applied);
    EXPECT_EQ(r.filesConverted, 0);
    EXPECT_EQ(ReadFile(path), before);
    EXPECT_TRUE(CheckUpss("nowe"));
    EXPECT_FALSE(CheckUpss("stare"));
    EXPECT_EQ(GetFpss("nowe"), "plikowy"); // now stored under the new password
    EXPECT_EQ(KeyFromStoredForm("stare", RegReadUtf16(InstallKey(), SettingsKeys::StoredFileKey)),
              QString());
}

// The new key has a leading space, which storing trims, so it would not read back as given. The
// key change is refused and Fpss keeps its value, yet the new password is still applied and the
// old key is stored under it.
TEST(ApplyUpssFpss, KeyThatDoesNotReadBackKeepsTheOldKey) {
    TempSettings temp(Install);
    QString Upss = "9163";
    QString Fpss = "stary";
    const ApplyResult r = ApplyUpssFpssStore(Upss, Fpss, "haslo", " spacja");
    EXPECT_FALSE(r.applied);
    EXPECT_EQ(Fpss, "stary");
    EXPECT_EQ(Upss, "haslo");
    EXPECT_TRUE(CheckUpss("haslo"));
    EXPECT_EQ(GetFpss("haslo"), "stary") << "the store keeps the key the program goes on using";
}
