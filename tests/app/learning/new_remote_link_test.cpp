// Registering a remote by hearing it, end to end: the window and its add-remotes dialog
// against the emulator on a pseudo-terminal, the remote pressed through the emulator's
// control socket, the dialog's timers running and the link's time tied to the line.
#include "app/learning/new_remote_dialog.h"
#include "app/learning/new_remote_notice.h"
#include "app/remote_list/remote_list_page.h"
#include "device/clock.h"
#include "files/settings_keys.h"
#include "files/settings_store.h"
#include "link/comm64.h"
#include "link/conversation.h"
#include "link/exchange_slots.h"
#include "link/link_session.h"
#include "support/gui_test_support.h"
#include "support/line_quiet.h"
#include "support/named_child.h"
#include "support/window_sim_rig.h"
#include "zvsim/sim_control_client.h"
#include "zvsim/sim_server.h"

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

class NewRemoteLink : public ::testing::Test, public WindowSimRig {
protected:
    void SetUp() override {
        SimOptions options;
        options.controlPath = ControlPath();
        Start(SimStateFrom(ControllerState), options);
        dialog = windows->Form_NewCz;
        stepTimer = Named<QTimer>(dialog, "T1");
        endButton = Named<TMyBitBtn>(dialog, "BB_end");
        // The write itself is tested here: no list read and no changes page before it.
        RegWriteStr(InstallKey(), SettingsKeys::BackupListRead, QStringLiteral("0"));
        RegWriteStr(InstallKey(), SettingsKeys::ShowChanges, QStringLiteral("0"));

        form->MBB_READClick();
        // "Dodaj" is clicked as a user would: only once the read no longer shows running.
        ASSERT_TRUE(WaitFor(
            [&] {
                return form->CurrentProject().PltListSync &&
                       form->CurrentProject().PltList.size() == 1 &&
                       Named<TMyBitBtn>(form->RemotePage(), "MBB_add")->isEnabled();
            },
            30s));

        // The learn request is re-sent after each silence, as often as the line allows.
        TieTimeToTheLine();
        QObject::connect(stepTimer, &QTimer::timeout, dialog, [this] { ++looks; });
    }

    QString ControlPath() const { return store.dir.filePath(QStringLiteral("ctl")); }
    QString Control(const QString& command) const {
        return SendControlLine(ControlPath(), command);
    }
    QJsonObject Dump() const { return QJsonDocument::fromJson(Control("dump").toUtf8()).object(); }
    bool Learning() const { return Dump()["learning"].toBool(); }
    bool LineIsQuiet() const { return LineQuiet(*sim, form->Link()->Session()); }
    // The notice the page holds for the dialog's next look.
    uint32_t WaitingNotice() const {
        const NewRemoteNotice notice = ParseNewRemoteNotice(form->RemotePage()->HeardNotice());
        return notice.valid ? notice.serial : 0;
    }

    // Presses once, after a look of the dialog, with nothing in flight and the controller
    // learning: the dialog hears every press, also one that comes while the learn request
    // is sent again.
    void PressOnce(const QString& press) {
        if (pressed.contains(press) || looks <= pressedAt || !LineIsQuiet() ||
            !sim->Dump()["learning"].toBool())
            return;
        EXPECT_EQ(Control(press), "ok");
        pressed.append(press);
        pressedAt = looks;
    }

    // Presses "Dodaj" and, while the dialog shows, acts on each tick of `script` (every
    // 50 ms) until the dialog closes; the script gets the dialog's current step.
    void AddWith(const std::function<void(int step)>& script) {
        QTimer driver;
        QElapsedTimer shown;
        shown.start();
        QObject::connect(&driver, &QTimer::timeout, dialog, [&] {
            if (!dialog->isVisible())
                return;
            if (shown.elapsed() > 60000) // never hang: give up and close
                endButton->click();
            else
                script(dialog->Steps().CurrentStep());
        });
        driver.start(50);
        EXPECT_TRUE(Named<TMyBitBtn>(form->RemotePage(), "MBB_add")->isEnabled())
            << "a disabled button ignores it";
        Named<TMyBitBtn>(form->RemotePage(), "MBB_add")->click();
    }

    int looks = 0; // steps the dialog took
    int pressedAt = -1;
    QStringList pressed;
    TForm_NewCz* dialog = nullptr;
    QTimer* stepTimer = nullptr;
    TMyBitBtn* endButton = nullptr;
};

TEST_F(NewRemoteLink, HeardTwiceConfirmedAndWrittenWithThePatternKeys) {
    AddWith([&](int step) {
        if (step == NewRemoteSteps::WaitForRemote)
            PressOnce("press 7012345");
        else if (step == NewRemoteSteps::WaitForSecondPress)
            PressOnce("press 7012345 2");
        else if (step == NewRemoteSteps::Confirmed)
            Named<TMyBitBtn>(dialog, "BB_OK")->click();
    });
    ASSERT_EQ(form->CurrentProject().PltList.size(), 2);
    EXPECT_EQ(form->CurrentProject().PltList[1].sn(), 7012345u);
    EXPECT_EQ(form->CurrentProject().PltList[1].nazwa(), QStringLiteral("Pilot sn:7012345"));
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
    AddWith([&](int step) {
        if (step != NewRemoteSteps::WaitForRemote)
            return;
        stepTimer->stop(); // the dialog looks no more
        if (WaitingNotice() == 7012345) {
            endButton->click();
        } else if (LineIsQuiet()) {
            EXPECT_EQ(Control("press 7012345"), "ok");
        }
    });
    EXPECT_EQ(WaitingNotice(), 7012345u);
    EXPECT_EQ(form->CurrentProject().PltList.size(), 1);
    ASSERT_TRUE(WaitFor([&] { return !Learning(); }, 10s));
    EXPECT_FALSE(stepTimer->isActive()) << "nothing is left running";
    EXPECT_TRUE(form->Link()->Session().Worker()) << "the link carries on";

    QString heard;
    AddWith([&](int step) {
        if (!dialog->Steps().view().serial.isEmpty()) {
            heard = dialog->Steps().view().serial;
            endButton->click();
        } else if (step == NewRemoteSteps::WaitForRemote) {
            if (pressedAt < 0)
                pressedAt = looks; // a first look with nothing pressed: nothing from before
            PressOnce("press 7099999");
        }
    });
    EXPECT_EQ(heard.toStdString(), "7099999");
    EXPECT_EQ(form->CurrentProject().PltList.size(), 1);
}

} // namespace
