// Registering a remote by hearing it, end to end: the window and its add-remotes dialog
// against the emulator on a pseudo-terminal, the remote pressed through the emulator's
// control socket, real timers running.
#include "comm64.h"
#include "gui_test_support.h"
#include "link_session.h"
#include "new_remote_dialog.h"
#include "remote_list_page.h"
#include "settings_keys.h"
#include "settings_store.h"
#include "sim_control_client.h"
#include "sim_server.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

// The controller holds one remote whose keys 1 and 2 drive outputs 1+2 and 3: the pattern
// that a new remote copies.
constexpr const char* ControllerState =
    R"({"remotes": [{"index": 0, "serial": 1234567, "keys": [3, 4, 0, 0, 0, 0, 0, 0],
                     "name": "Jan"}]})";

class NewRemoteLink : public ::testing::Test {
protected:
    void SetUp() override {
        GuiApp();
        SimState state;
        QString error;
        ASSERT_TRUE(state.FromJson(QJsonDocument::fromJson(ControllerState).object(), &error));
        SimOptions options;
        options.controlPath = dir.filePath(QStringLiteral("ctl"));
        sim = std::make_unique<SimServer>(SimController(std::move(state)), options);
        ASSERT_TRUE(sim->Start(&error)) << error.toStdString();
        windows = CreateAppWindows(StartupOptions{});
        form = windows->Form1;
        dialog = windows->Form_NewCz;
        form->TimerIdle->stop();
        form->Tag = 0; // no start-up questions
        form->TimerIdle->start();
        form->Comm->setDeviceName(sim->DevicePath());
        // The write itself is tested here: no list read and no changes page before it.
        RegWriteStr(InstallKey(), SettingsKeys::BackupListRead, QStringLiteral("0"));
        RegWriteStr(InstallKey(), SettingsKeys::ShowChanges, QStringLiteral("0"));

        form->MBB_READClick();
        ASSERT_TRUE(WaitFor([&] { return form->PltListSync && form->PltList.size() == 1; }, 30s));
    }

    void TearDown() override {
        windows.reset();
        sim->Stop();
    }

    QString Control(const QString& command) const {
        return SendControlLine(dir.filePath(QStringLiteral("ctl")), command);
    }
    QJsonObject Dump() const { return QJsonDocument::fromJson(Control("dump").toUtf8()).object(); }
    bool Learning() const { return Dump()["learning"].toBool(); }

    // Presses "Dodaj" and, while the dialog shows, acts on each tick of `script` (every
    // 50 ms) until the dialog closes; the script gets the dialog's current step.
    void AddWith(const std::function<void(int tag)>& script) {
        QTimer driver;
        QElapsedTimer shown;
        shown.start();
        QObject::connect(&driver, &QTimer::timeout, dialog, [&] {
            if (!dialog->isVisible())
                return;
            if (shown.elapsed() > 60000) // never hang: give up and close
                dialog->BB_end->click();
            else
                script(dialog->Steps().Tag());
        });
        driver.start(50);
        form->remotePage->MBB_add->click();
    }

    QTemporaryDir dir;
    TestStore store;
    std::unique_ptr<SimServer> sim;
    std::unique_ptr<AppWindows> windows;
    TForm1* form = nullptr;
    TForm_NewCz* dialog = nullptr;
};

TEST_F(NewRemoteLink, HeardTwiceConfirmedAndWrittenWithThePatternKeys) {
    int presses = 0;
    AddWith([&](int tag) {
        if (tag == NewRemoteSteps::WaitForRemote && presses == 0 && Learning()) {
            EXPECT_EQ(Control("press 7012345"), "ok");
            ++presses;
        } else if (tag == NewRemoteSteps::WaitForSecondPress && presses == 1) {
            EXPECT_EQ(Control("press 7012345 2"), "ok");
            ++presses;
        } else if (tag == NewRemoteSteps::Confirmed) {
            dialog->BB_OK->click();
        }
    });
    ASSERT_EQ(presses, 2);
    ASSERT_EQ(form->PltList.size(), 2);
    EXPECT_EQ(form->PltList[1].sn(), 7012345u);
    EXPECT_EQ(form->PltList[1].nazwa(), QStringLiteral("Pilot sn:7012345"));
    ASSERT_TRUE(WaitFor([&] { return !Learning(); }, 10s)) << "learning ends with the dialog";

    form->MBB_WRITEClick();
    QJsonArray remotes;
    ASSERT_TRUE(WaitFor(
        [&] {
            remotes = Dump()["remotes"].toArray();
            return remotes.size() == 2;
        },
        30s));
    const QJsonObject added = remotes[1].toObject();
    EXPECT_EQ(added["index"].toInt(), 1);
    EXPECT_EQ(added["serial"].toDouble(), 7012345);
    EXPECT_EQ(added["name"].toString(), QStringLiteral("Pilot sn:7012345"));
    EXPECT_EQ(added["keys"].toArray(), remotes[0].toObject()["keys"].toArray());
}

TEST_F(NewRemoteLink, CancelledDialogLeavesLearningModeAndAddsNothing) {
    bool learned = false;
    AddWith([&](int tag) {
        if (tag == NewRemoteSteps::WaitForRemote && Learning()) {
            learned = true;
            dialog->BB_end->click();
        }
    });
    EXPECT_TRUE(learned);
    ASSERT_TRUE(WaitFor([&] { return !Learning(); }, 10s));
    EXPECT_EQ(Control("press 7012345"), "ok");
    QTest::qWait(500);
    EXPECT_EQ(form->PltList.size(), 1);
    EXPECT_FALSE(dialog->T1->isActive()) << "nothing is left running";
    EXPECT_TRUE(form->Link->Worker()) << "the link carries on";
}

} // namespace
