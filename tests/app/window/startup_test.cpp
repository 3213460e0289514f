/*
 * Checks the startup layer both in isolation and as a running program. It covers the version text
 * and window title, the build date, and how command-line arguments become StartupOptions. It also
 * covers how ResumeArguments rebuilds those arguments for a restart, the single-instance guard,
 * the restart counter kept in the settings store, and the move of a stored language choice. The
 * store-backed tests share a fixture that points the settings store at a fresh temporary folder
 * and blanks the keys they read before each test. A count or a choice left by one test therefore
 * does not carry into the next.
 */
#include "app/startup/instance_guard.h"
#include "app/startup/language_choice.h"
#include "app/startup/restart_control.h"
#include "app/startup/startup_options.h"
#include "app/startup/version_info.h"
#include "files/settings_keys.h"
#include "files/settings_store.h"
#include "support/test_app.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class StartupStore : public ::testing::Test {
protected:
    void SetUp() override {
        TestApp();
        // Set before the writes below, so that they and everything the test stores land in this
        // test's temporary folder.
        SetStoreIdentity({QString(), QStringLiteral("StartupTest"), dir.path()});
        RegWriteStr(InstallKey(), QLatin1String(SettingsKeys::ResCnt), QString());
        RegWriteStr(InstallKey(), QLatin1String(SettingsKeys::LangResFile), QString());
        RegWriteStr(ProgramKey(), QLatin1String(SettingsKeys::LangResFile), QString());
        // The flag is set through a static call, so it outlives any one test; clearing it keeps an
        // earlier test's request from making RunExitHook launch here.
        RestartControl::SetRestartFlag(false);
    }
    // Reads under the install key, where the restart count and the language choice are expected to
    // end up.
    QString Stored(const char* name) { return RegReadStr(InstallKey(), QLatin1String(name)); }

    // Holds the folder the store points at; QTemporaryDir removes it when the fixture is destroyed
    // after each test.
    QTemporaryDir dir;
};

TEST(Version, TextRule) {
    struct Case {
        const char* version;
        const char* text;
    };
    const Case cases[] = {{"1.0.1.0", "1.01.000"},   {"2.3.4.125", "2.34.125"},
                          {"1.10.0.7", "1.100.007"}, {"1.0.1.42", "1.01.042"},
                          {"", "x.xx.xxx"},          {"1.0.x.0", "x.xx.xxx"}};
    for (const auto& c : cases)
        EXPECT_EQ(VersionText(QString::fromLatin1(c.version)), QString::fromLatin1(c.text));
    // The title carries the text of the program's own version, so this pins the version the test
    // build is made with, 1.0.1.0.
    EXPECT_EQ(MainWindowTitle(), QStringLiteral("DE zozi v1.01.000"));
}

TEST(Version, BuildDateIsTheProgramFilesOwn) {
    TestApp();
    // The build date is read as the executable's modification time, formatted to the second.
    const QDateTime linked = QFileInfo(QCoreApplication::applicationFilePath()).lastModified();
    EXPECT_EQ(BuildDateText(), linked.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
}

TEST(Startup, ServiceSwitchOnlyAsFirstArgumentPortAnywhere) {
    struct Case {
        QStringList arguments;
        bool service;
        const char* port;
    };
    // The service switch counts only when it is exactly "/serw" and comes first; "/SERW" and a
    // later "/serw" do not count. "--port" is found anywhere and takes the next argument, with a
    // "/dev/" prefix dropped, so "/dev/pts/3" gives "pts/3". A "--port" with nothing after it
    // leaves the override empty.
    const Case cases[] = {
        {{"/serw"}, true, ""},
        {{"/SERW"}, false, ""},
        {{"x", "/serw"}, false, ""},
        {{}, false, ""},
        {{"/serw", "--port", "/dev/pts/3"}, true, "pts/3"},
        {{"/serw", "--port", "ttyUSB0"}, true, "ttyUSB0"},
        {{"/serw", "--port"}, true, ""},
        {{"--port", "ttyS1"}, false, "ttyS1"},
        {{"--port", "/dev/ttyS1", "/serw"}, false, "ttyS1"},
        {{"x", "--port", "pts/2"}, false, "pts/2"},
    };
    for (const auto& c : cases) {
        const StartupOptions options = ParseStartupOptions(c.arguments);
        EXPECT_EQ(options.serviceMode, c.service) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(options.portOverride, QString::fromLatin1(c.port));
    }
}

// A restart goes on where the run stood: its port when --port gave this run's, its project
// and its connection, in place of whatever the run itself was started with.
TEST(Startup, RestartArgumentsCarryThePortProjectAndConnectionOfTheRun) {
    struct Case {
        QStringList arguments;
        ResumePlace place;
        QStringList expected;
    };
    // In the first case the run's pts/77 gives way to the place's pts/78, and the project and
    // --connect are added. In the second, the run's own project and --connect are dropped because
    // the place has none. With no port on either side, no --port is written. An unknown first
    // argument such as "x" stays in front.
    const Case cases[] = {
        {{"/serw", "--port", "pts/77"},
         {"pts/78", "/dane/praca.zv", true},
         {"/serw", "--port", "pts/78", "--project", "/dane/praca.zv", "--connect"}},
        {{"/serw", "--port", "pts/77", "--project", "/dane/stara.zv", "--connect"},
         {"pts/77", "", false},
         {"/serw", "--port", "pts/77"}},
        {{}, {"", "/dane/praca.zv", false}, {"--project", "/dane/praca.zv"}},
        {{"x"}, {"", "", true}, {"x", "--connect"}},
    };
    for (const Case& c : cases) {
        const QStringList arguments = ResumeArguments(c.arguments, c.place);
        EXPECT_EQ(arguments, c.expected) << c.arguments.join(' ').toStdString();
        // Parsing the rebuilt arguments must give back the place's project and connection, and the
        // service mode of the run it came from.
        const StartupOptions options = ParseStartupOptions(arguments);
        EXPECT_EQ(options.project, c.place.project);
        EXPECT_EQ(options.connect, c.place.connected);
        EXPECT_EQ(options.serviceMode, c.arguments.value(0) == "/serw");
    }
}

// The program itself, as a user starts it: both answer on standard output and end at once.
TEST(Startup, HelpAndVersionAnswerAndEnd) {
    // Runs the built executable named by DEZOZI_PROGRAM. The ASSERT ends the test if either option
    // leaves the program running past a minute.
    for (const char* option : {"--help", "--version"}) {
        QProcess program;
        program.start(QStringLiteral(DEZOZI_PROGRAM), {QString::fromLatin1(option)});
        ASSERT_TRUE(program.waitForFinished(60000)) << option;
        EXPECT_EQ(program.exitCode(), 0) << option;
        const QString out = QString::fromLocal8Bit(program.readAllStandardOutput());
        if (QLatin1String(option) == QLatin1String("--help"))
            EXPECT_TRUE(out.contains("--port") && out.contains("/serw")) << out.toStdString();
        else
            EXPECT_TRUE(out.startsWith("DEzozi ")) << out.toStdString();
    }
}

TEST(Startup, SecondInstanceRefusedUntilFirstEnds) {
    TestApp();
    InstanceGuard first(QStringLiteral("DEzoziGuardTest"));
    // Both guards use one name within one process, so the second one's refusal comes from the name
    // being held, not from another process.
    InstanceGuard second(QStringLiteral("DEzoziGuardTest"));
    ASSERT_TRUE(first.Acquire());
    EXPECT_FALSE(second.Acquire());
    first.Release();
    EXPECT_TRUE(second.Acquire());
    // Released so the name is free for any later test that uses it.
    second.Release();
}

TEST_F(StartupStore, RestartCountsUpToFiveThenRearms) {
    int launches = 0;
    QString launched;
    // Counts calls and keeps the program path instead of starting anything; returning true reports
    // the launch as done.
    const auto launcher = [&](const QString& program, const QStringList&) {
        ++launches;
        launched = program;
        return true;
    };
    // Without the flag the hook launches nothing and writes no count.
    EXPECT_FALSE(RestartControl::RunExitHook(launcher)) << "no restart requested";
    EXPECT_TRUE(Stored(SettingsKeys::ResCnt).isEmpty());

    RestartControl::SetRestartFlag(true);
    // Each flagged call launches and stores the next count, 1 through 5. The sixth call refuses
    // and sets the count back to "0", so a later request starts a new run of five.
    for (int expected = 1; expected <= 5; ++expected) {
        EXPECT_TRUE(RestartControl::RunExitHook(launcher));
        EXPECT_EQ(Stored(SettingsKeys::ResCnt), QString::number(expected));
    }
    EXPECT_FALSE(RestartControl::RunExitHook(launcher));
    EXPECT_EQ(Stored(SettingsKeys::ResCnt), QStringLiteral("0"));
    EXPECT_EQ(launches, 5);
    // The relaunch is of the running executable, by its absolute path.
    EXPECT_EQ(launched, QCoreApplication::applicationFilePath());
    EXPECT_TRUE(QFileInfo(launched).isAbsolute());

    // A count that is not a number is taken as no restarts so far: the next hook launches and
    // stores 1.
    RegWriteStr(InstallKey(), QLatin1String(SettingsKeys::ResCnt), QStringLiteral("abc"));
    EXPECT_TRUE(RestartControl::RunExitHook(launcher));
    EXPECT_EQ(Stored(SettingsKeys::ResCnt), QStringLiteral("1"));
}

TEST_F(StartupStore, LanguageChoiceMovedAndMissingFilesIgnored) {
    // A choice found under the program key is returned, moved to the install key and erased where
    // it was.
    RegWriteStr(ProgramKey(), QLatin1String(SettingsKeys::LangResFile), QStringLiteral("PL"));
    EXPECT_EQ(ApplyStoredLanguageChoice(), QStringLiteral("PL"));
    EXPECT_TRUE(RegReadStr(ProgramKey(), QLatin1String(SettingsKeys::LangResFile)).isEmpty());
    EXPECT_EQ(Stored(SettingsKeys::LangResFile), QStringLiteral("PL"));

    // The file exists but is not a translation, so loading it fails.
    const QString broken = dir.filePath(QStringLiteral("DEzozi.EN"));
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a translation");
    file.close();
    RegWriteStr(InstallKey(), QLatin1String(SettingsKeys::LangResFile), broken);
    EXPECT_TRUE(ApplyStoredLanguageChoice().isEmpty()) << "a file that does not load";
    EXPECT_EQ(Stored(SettingsKeys::LangResFile), broken) << "the stored choice is kept";
}

} // namespace
