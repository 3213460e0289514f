/*
 * Checks that the settings store keys values by program name and by a digest of the installation
 * folder, and keeps them in the organisation's settings file under a group named by that digest.
 * It also checks that plain text, UTF-16 text and lists survive a write and a read, and that the
 * data folder is chosen and created. The port-list tests check the order in which serial ports are
 * offered. Each store test first builds a TempSettings, which points the store at a fresh
 * temporary folder and sets the identity. SetStoreIdentity may then move the store to another
 * installation in the middle of a test.
 */
#include "files/settings_keys.h"
#include "files/settings_store.h"
#include "link/port_list.h"
#include "temp_settings.h"

#include "files/cipher.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(SettingsStore, KeysCarryProgramAndInstallationDigest) {
    TempSettings temp(QStringLiteral("/opt/dezozi"));
    EXPECT_EQ(ProgramKey(), "Software\\Voren\\DEzoziTest");
    // The digest is taken over the folder in native separators with a trailing separator, so
    // "/opt/dezozi" is hashed as "/opt/dezozi/".
    EXPECT_EQ(InstallHash(), HashHex(QDir::toNativeSeparators("/opt/dezozi/")));
    // A second call gives the same digest.
    EXPECT_EQ(InstallHash(), HashHex(QDir::toNativeSeparators("/opt/dezozi/")));
    EXPECT_EQ(InstallKey(), ProgramKey() + "\\" + InstallHash());
    // Another installation folder is another installation.
    SetStoreIdentity(
        {QStringLiteral("Voren"), QStringLiteral("DEzoziTest"), QStringLiteral("/opt/other")});
    // Once the identity changes, the digest follows the new folder at once.
    EXPECT_EQ(InstallHash(), HashHex(QDir::toNativeSeparators("/opt/other/")));
    EXPECT_NE(InstallHash(), HashHex(QDir::toNativeSeparators("/opt/dezozi/")));
}

TEST(SettingsStore, ValuesLiveInTheOrganisationsIniUnderTheInstallGroup) {
    TempSettings temp;
    // A name that was never written reads back as an empty string.
    EXPECT_EQ(RegReadStr(InstallKey(), "never"), QString());
    RegWriteStr(InstallKey(), SettingsKeys::Com, "ttyUSB0");
    EXPECT_EQ(RegReadStr(InstallKey(), SettingsKeys::Com), "ttyUSB0");
    // A value written under the installation key is not seen under the bare program key.
    EXPECT_EQ(RegReadStr(ProgramKey(), SettingsKeys::Com), QString());

    QSettings direct(QStringLiteral("Voren"), QStringLiteral("DEzoziTest"));
    EXPECT_TRUE(direct.fileName().startsWith(temp.Path()));
    // On disk the value sits in the group named by the digest.
    EXPECT_EQ(direct.value(InstallHash() + "/com").toString(), "ttyUSB0");

    // A key outside the program key reads back empty even after a write to it.
    RegWriteStr("NotAKey", "x", "y");
    EXPECT_EQ(RegReadStr("NotAKey", "x"), QString());
}

TEST(SettingsStore, PlainReadsStopAtNulWhileUtf16ValuesKeepEveryCodeUnit) {
    TempSettings temp;
    const QString text = QString("ab") + QChar(u'\0') + QChar(char16_t(0xD800)) + "cd";
    RegWriteUtf16(InstallKey(), "raw", text);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, temp.Path());
    // A UTF-16 read returns every code unit, including the NUL and the lone 0xD800.
    EXPECT_EQ(RegReadUtf16(InstallKey(), "raw"), text);
    // A plain read stops at the NUL, so only "ab" comes back.
    EXPECT_EQ(RegReadStr(InstallKey(), "raw"), "ab");
}

// Folder names may hold commas, quotes and spaces; a list of one stays a list.
TEST(SettingsStore, ListsKeepEveryTextWhole) {
    TempSettings temp;
    const QStringList cases[] = {{"/srv/klienci, stare/\"A\"", "C:\\Dane;x", " spacja "},
                                 {"/jeden"}};
    for (const QStringList& texts : cases) {
        RegWriteList(InstallKey(), "list", texts);
        EXPECT_EQ(RegReadList(InstallKey(), "list"), texts);
    }
    // Writing an empty list removes the entry rather than storing an empty one.
    RegWriteList(InstallKey(), "list", {});
    EXPECT_FALSE(QSettings(QStringLiteral("Voren"), QStringLiteral("DEzoziTest"))
                     .contains(InstallHash() + "/list"));
}

TEST(SettingsStore, DataFolderIsStoredOrDefaultAndCreated) {
    TempSettings temp;
    const QString first = GetDataFilePath();
    // With nothing stored, the default folder ends in the digest followed by a separator, and it
    // is created.
    EXPECT_TRUE(first.endsWith(QDir::separator() + InstallHash() + QDir::separator()))
        << qPrintable(first);
    EXPECT_TRUE(first.contains(QStringLiteral("DEzozi")));
    EXPECT_TRUE(QFileInfo(first).isDir());

    // An empty organisation and another folder give a different default path, which is also
    // created.
    SetStoreIdentity({QString(), QStringLiteral("DEzoziTest"), QStringLiteral("/opt/moved")});
    const QString moved = GetDataFilePath();
    EXPECT_NE(moved, first);
    EXPECT_TRUE(QFileInfo(moved).isDir());

    QTemporaryDir chosen;
    const QString stored = chosen.path() + "/projects/a";
    RegWriteStr(InstallKey(), SettingsKeys::DataFilePath, stored);
    // A stored path comes back in native separators with a trailing separator, and its missing
    // parent "projects" is created too.
    EXPECT_EQ(GetDataFilePath(), QDir::toNativeSeparators(stored) + QDir::separator());
    EXPECT_TRUE(QFileInfo(stored).isDir());
}

TEST(PortList, WindowsOrderAlwaysOffersCom1To4AndSortsComNumbers) {
    // Even with no ports found, COM1 to COM4 are offered.
    EXPECT_EQ(ArrangeWindowsPorts({}), QStringList({"COM1", "COM2", "COM3", "COM4"}));
    EXPECT_EQ(ArrangeWindowsPorts({"COM12", "COM3", "COM1"}),
              QStringList({"COM1", "COM2", "COM3", "COM4", "COM12"}));
    // "com3" counts as COM3 and takes its place, and names that are not COM ports follow the COM
    // ports.
    EXPECT_EQ(ArrangeWindowsPorts({"USB7", "com3", "COM10"}),
              QStringList({"COM1", "COM2", "com3", "COM4", "COM10", "USB7"}));
    EXPECT_EQ(ArrangeWindowsPorts({"COM05", "COM100"}),
              QStringList({"COM1", "COM2", "COM3", "COM4", "COM05", "COM100"}))
        << "only COM0 to COM99 as written take the number order";
}

TEST(PortList, NaturalOrderElsewhereAndTheCurrentPortIsAdded) {
    // Case is ignored, and digits compare as numbers, so ttyUSB2 comes before ttyUSB10.
    EXPECT_EQ(ArrangeNaturalPorts({"ttyUSB10", "ttyS2", "ttyUSB2", "ttyACM0", "TTYS1"}),
              QStringList({"ttyACM0", "TTYS1", "ttyS2", "ttyUSB2", "ttyUSB10"}));
    // The current port is listed even when the scan does not find it.
    EXPECT_TRUE(ComPortList("pts/7").contains("pts/7"));
}
