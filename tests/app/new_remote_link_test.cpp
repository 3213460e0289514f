// Registering a remote by hearing it, end to end: the window and its add-remotes dialog
// against the emulator on a pseudo-terminal, the remote pressed through the emulator's
// control socket, the dialog's timers running and the link's time tied to the line.
#include "clock.h"
#include "comm64.h"
#include "exchange_slots.h"
#include "gui_test_support.h"
#include "line_quiet.h"
#include "link_session.h"
#include "new_remote_dialog.h"
#include "new_remote_notice.h"
#include "remote_list_page.h"
#include "settings_keys.h"
#include "settings_store.h"
#include "sim_control_client.h"
#include "sim_server.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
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

        // The learn request is re-sent after each silence, as often as the line allows.
        lineClock.lineQuiet = [this] { return LineIsQuiet(); };
        SetCurrentClock(&lineClock);
        QObject::connect(dialog->T1, &QTimer::timeout, dialog, [this] { ++looks; });
    }

    void TearDown() override {
        windows.reset(); // the worker stops before the clock it reads goes
        SetCurrentClock(nullptr);
        sim->Stop();
    }

    QString Control(const QString& command) const {
        return SendControlLine(dir.filePath(QStringLiteral("ctl")), command);
    }
    QJsonObject Dump() const { return QJsonDocument::fromJson(Control("dump").toUtf8()).object(); }
    bool Learning() const { return Dump()["learning"].toBool(); }
    bool LineIsQuiet() const { return LineQuiet(*sim, *form->Link); }
    // The notice the link holds for the dialog's next look.
    uint32_t WaitingNotice() const {
        const NewRemoteNotice notice =
            ParseNewRemoteNotice(form->Link->tl.Get(ExchangeSlots::NewRemote));
        return notice.valid ? notice.serial : 0;
    }

    // Presses at most once per look of the dialog, with nothing in flight, until a look
    // hears it: a press that lands just after a re-sent learn request is taken as that
    // request's reply and lost.
    void PressUntilHeard(const QString& press) {
        if (looks > pressedAt && LineIsQuiet()) {
            EXPECT_EQ(Control(press), "ok");
            pressedAt = looks;
        }
    }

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
    WaitClock lineClock{1ms};
    int looks = 0; // steps the dialog took
    int pressedAt = -1;
    std::unique_ptr<SimServer> sim;
    std::unique_ptr<AppWindows> windows;
    TForm1* form = nullptr;
    TForm_NewCz* dialog = nullptr;
};

TEST_F(NewRemoteLink, HeardTwiceConfirmedAndWrittenWithThePatternKeys) {
    AddWith([&](int tag) {
        if (tag == NewRemoteSteps::WaitForRemote)
            PressUntilHeard("press 7012345");
        else if (tag == NewRemoteSteps::WaitForSecondPress)
            PressUntilHeard("press 7012345 2");
        else if (tag == NewRemoteSteps::Confirmed)
            dialog->BB_OK->click();
    });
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

// Cancel comes between a press reaching the link and the dialog's next look: the notice
// left unread belongs to the closed dialog, never to the next one.
TEST_F(NewRemoteLink, CancelledDialogEndsLearningAndItsLastNoticeIsNotHeardLater) {
    AddWith([&](int tag) {
        if (tag != NewRemoteSteps::WaitForRemote)
            return;
        dialog->T1->stop(); // the dialog looks no more
        if (WaitingNotice() == 7012345) {
            dialog->BB_end->click();
        } else if (LineIsQuiet()) {
            EXPECT_EQ(Control("press 7012345"), "ok");
        }
    });
    EXPECT_EQ(WaitingNotice(), 7012345u);
    EXPECT_EQ(form->PltList.size(), 1);
    ASSERT_TRUE(WaitFor([&] { return !Learning(); }, 10s));
    EXPECT_FALSE(dialog->T1->isActive()) << "nothing is left running";
    EXPECT_TRUE(form->Link->Worker()) << "the link carries on";

    QString heard;
    AddWith([&](int tag) {
        if (!dialog->Steps().view().serial.isEmpty()) {
            heard = dialog->Steps().view().serial;
            dialog->BB_end->click();
        } else if (tag == NewRemoteSteps::WaitForRemote) {
            if (pressedAt < 0)
                pressedAt = looks; // a first look with nothing pressed: nothing from before
            PressUntilHeard("press 7099999");
        }
    });
    EXPECT_EQ(heard.toStdString(), "7099999");
    EXPECT_EQ(form->PltList.size(), 1);
}

} // namespace
