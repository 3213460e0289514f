/*
 * Runs the main window against an emulated controller on a pseudo-terminal and checks what the
 * emulator records: the order of request codes, password and firmware questions, reads and writes
 * of the remote list, and how the link worker behaves when the controller falls silent or is
 * unplugged. The fixture builds the emulator from a JSON state, starts it, creates the windows and
 * points their port at the emulator's device, and the tests then wait on real timers with WaitFor.
 * ModalAnswers answers the modal windows in the order they appear and keeps their titles. The last
 * test feeds the list parser directly through an exchange slot, with no emulator.
 */
#include "app_icons.h"
#include "comm64.h"
#include "exchange_slots.h"
#include "frame.h"
#include "gui_test_support.h"
#include "link_session.h"
#include "my_bit_btn.h"
#include "settings_dialog.h"
#include "sim_server.h"
#include "text_table.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

// A JSON or state error is reported as a test failure, but the state is still returned and the
// test goes on.
SimState State(const char* json) {
    SimState state;
    QString error;
    EXPECT_TRUE(state.FromJson(QJsonDocument::fromJson(json).object(), &error))
        << error.toStdString();
    return state;
}

// The main window against the emulator on a real pseudo-terminal, real timers running.
class WindowLink : public ::testing::Test {
protected:
    void SetUp() override { GuiApp(); }

    // The emulator is started before the windows exist, so its device path is ready to hand to the
    // port.
    void Start(SimState state, SimOptions options = {}) {
        sim = std::make_unique<SimServer>(SimController(std::move(state)), options);
        QString error;
        ASSERT_TRUE(sim->Start(&error)) << error.toStdString();
        windows = CreateAppWindows(StartupOptions{});
        form = windows->Form1;
        // The idle timer is restarted with Tag at zero, so its ticks begin afresh for the test.
        form->TimerIdle->stop();
        form->Tag = 0;
        form->TimerIdle->start();
        form->Comm->setDeviceName(sim->DevicePath());
    }

    void TearDown() override {
        // The windows go first, while the emulator's end of the terminal still exists.
        windows.reset();
        if (sim)
            sim->Stop();
    }

    // Request codes in the order the emulator received them.
    QByteArray Codes() const {
        QByteArray codes;
        for (const QByteArray& request : sim->Requests())
            codes.append(request.isEmpty() ? '?' : request[0]);
        return codes;
    }
    int Count(char code) const { return Codes().count(code); }

    TestStore store;
    std::unique_ptr<SimServer> sim;
    std::unique_ptr<AppWindows> windows;
    TForm1* form = nullptr;
};

TEST_F(WindowLink, ConnectsPollsReadsConfigurationAndLvList) {
    Start(State(R"({"config": {"name": ""}})"));
    form->MBB_connClick();
    ASSERT_TRUE(form->Comm->Enabled());
    // The first ReadBits marks the point where polling has reached the list read.
    ASSERT_TRUE(WaitFor([&] { return Count(Cmd::ReadBits) > 0; }, 20s));
    const QByteArray codes = Codes();
    EXPECT_EQ(sim->Requests().first(), QByteArray(1, Cmd::ReadStatus)) << "the _m_send of 0x00";
    EXPECT_EQ(codes[1], Cmd::ReadConfig) << "password check";
    EXPECT_TRUE(form->passChecked);
    EXPECT_TRUE(form->ZVcfg.Readed());
    EXPECT_EQ(form->ZVcfg.nazwa(), QStringLiteral("ZV-4_1.2.3.ABCDEFG")) << "default name";
    // Six or more status requests are needed before an LV read is expected.
    EXPECT_GE(codes.count(Cmd::ReadStatus), 6) << "an LV read comes with every sixth status";
    EXPECT_EQ(uint8_t(sim->Requests().last()[1]), 4) << "LV blocks are 4..7";
    EXPECT_FALSE(form->Label_ver->text().isEmpty());
}

TEST_F(WindowLink, WrongPasswordTwiceThenRight) {
    Start(State(R"({"config": {"password": "tajne"}})"));
    TFormKONF* konf = windows->FormKONF;
    // Each answer types a password into the settings dialog's field and presses MyBitBtn14.
    const auto type = [konf](const char* text) {
        return [konf, text](QWidget*) {
            konf->Edit_pass->setText(QString::fromLatin1(text));
            konf->MyBitBtn14->click();
        };
    };
    // The answers are given in order: two wrong passwords, each followed by a message answered
    // with button 2, then the right one.
    ModalAnswers answers{type("zle"), PressMessageButton(2), type("zle2"), PressMessageButton(2),
                         type("tajne")};
    form->MBB_connClick();
    ASSERT_TRUE(WaitFor([&] { return form->passChecked; }, 20s));
    EXPECT_EQ(answers.titles, (QStringList{ResourceText(64828), ResourceText(64828)}));
    EXPECT_EQ(form->ZVcfg.haslo(), QStringLiteral("tajne"));
}

TEST_F(WindowLink, CancelledPasswordDisconnects) {
    Start(State(R"({"config": {"password": "tajne"}})"));
    TFormKONF* konf = windows->FormKONF;
    // Pressing MyBitBtn13 leaves the password question without a password.
    ModalAnswers answers{[konf](QWidget*) { konf->MyBitBtn13->click(); }};
    form->MBB_connClick();
    ASSERT_TRUE(WaitFor([&] { return !form->Comm->Enabled(); }, 20s));
    EXPECT_EQ(form->Link->Worker(), nullptr);
}

TEST_F(WindowLink, NewerFirmwareRefused) {
    Start(State(R"({"firmware": "1.01 2018-02-01"})"));
    ModalAnswers answers{PressMessageButton(2)};
    form->MBB_connClick();
    ASSERT_TRUE(WaitFor([&] { return answers.Given() == 1; }, 20s));
    EXPECT_EQ(answers.titles, QStringList{ResourceText(64833)});
    EXPECT_FALSE(form->Comm->Enabled());
}

TEST_F(WindowLink, ReadWhileDisconnectedWaitsForConfigurationThenRunsInOrder) {
    Start(State(R"({"remotes": [{"index": 3, "serial": 1001}, {"index": 700, "serial": 1700}]})"));
    form->MBB_READClick();
    // Reading while not connected first connects and reads the configuration; the codes checked
    // below prove that order.
    ASSERT_TRUE(WaitFor([&] { return form->PltListSync; }, 30s));
    ASSERT_EQ(form->PltList.size(), 2);
    EXPECT_EQ(form->PltList[1].idx(), 700);
    const QByteArray codes = Codes();
    const int firstBits = codes.indexOf(Cmd::ReadBits);
    EXPECT_GT(firstBits, codes.indexOf(Cmd::ReadConfig));
    // One remote request for each of the two remotes in the emulator, at positions 3 and 700.
    EXPECT_EQ(Count(Cmd::ReadRemote), 2);
    EXPECT_TRUE(form->needsave);
}

TEST_F(WindowLink, WriteAfterLoadingSkipsConfigurationRead) {
    Start(State(R"({"remotes": [{"index": 5, "serial": 555}]})"));
    QByteArray config(42, '\0');
    config[0] = Cmd::ReadConfig;
    config[1] = 20;
    form->ZVcfg.SetData(config); // as a loaded project leaves it: marked as read
    form->PltList.GenerateNewPlt(4242);
    ModalAnswers answers{PressMessageButton(1)}; // "Zapisać dane wszystkich pilotów?"
    form->MBB_WRITEClick();
    ASSERT_TRUE(WaitFor([&] { return form->PltListSync; }, 30s));
    const QByteArray codes = Codes();
    const int write = codes.indexOf(Cmd::WriteConfig);
    ASSERT_GT(write, 0);
    // The one ReadConfig before the write is the password check.
    EXPECT_EQ(codes.left(write).count(Cmd::ReadConfig), 1)
        << "the password check only, no configuration read before the write";
    EXPECT_EQ(answers.titles, QStringList{ResourceText(64807)});
    const QJsonArray remotes = sim->Dump()["remotes"].toArray();
    // The emulator's remote at position 5 is gone, and only the project's serial 4242 is left.
    ASSERT_EQ(remotes.size(), 1) << "the slot the project does not hold is cleared";
    EXPECT_EQ(remotes[0].toObject()["serial"].toInt(), 4242);
    EXPECT_FALSE(form->PltList[0].Edited());
}

TEST_F(WindowLink, EmptyListWriteAsksToEraseAndCancelSendsNothing) {
    Start(State(R"({"remotes": [{"index": 5, "serial": 555}]})"));
    ModalAnswers answers{PressMessageButton(2)};
    form->MBB_connClick();
    ASSERT_TRUE(WaitFor([&] { return form->ZVcfg.Readed(); }, 20s));
    form->MBB_WRITEClick();
    ASSERT_TRUE(WaitFor([&] { return answers.Given() == 1; }, 20s));
    EXPECT_EQ(answers.titles, QStringList{ResourceText(64807)});
    // The wait's result is not checked; the extra 500 ms give any remote write time to arrive.
    WaitFor([&] { return Count(Cmd::WriteConfig) > 0; }, 5s);
    QTest::qWait(500);
    EXPECT_EQ(Count(Cmd::WriteRemote), 0);
}

TEST_F(WindowLink, MutedControllerRestartsWorkerAndResumes) {
    Start(SimState{});
    form->MBB_connClick();
    ASSERT_TRUE(WaitFor([&] { return form->ZVcfg.Readed(); }, 20s));
    sim->SetMuted(true);
    // passChecked drops when the worker fails against the silent emulator.
    ASSERT_TRUE(WaitFor([&] { return !form->passChecked; }, 30s)) << "the worker failed";
    const int asked = sim->Requests().size();
    // More than one new request after the failure shows that a replacement worker is polling.
    ASSERT_TRUE(WaitFor([&] { return sim->Requests().size() > asked + 1; }, 30s))
        << "a new worker goes on asking";
    EXPECT_NE(form->Link->Worker(), nullptr);
    EXPECT_TRUE(form->Comm->Enabled());
    ASSERT_TRUE(WaitFor([&] { return form->Label_ver->text().isEmpty(); }, 30s))
        << "the status timed out";
    sim->SetMuted(false);
    const int before = Count(Cmd::ReadStatus);
    ASSERT_TRUE(
        WaitFor([&] { return Count(Cmd::ReadStatus) > before + 2 && form->passChecked; }, 30s));
    EXPECT_TRUE(WaitFor([&] { return !form->Label_ver->text().isEmpty(); }, 10s));
}

TEST_F(WindowLink, UnpluggedPortClosesAndNothingRestarts) {
    Start(SimState{});
    form->MBB_connClick();
    ASSERT_TRUE(WaitFor([&] { return form->passChecked; }, 20s));
    sim->Unplug();
    ASSERT_TRUE(WaitFor([&] { return !form->Comm->Enabled(); }, 20s));
    // A wait past the failure confirms that no worker is started again.
    QTest::qWait(600);
    EXPECT_EQ(form->Link->Worker(), nullptr);
    EXPECT_FALSE(form->ZVcfg.Readed());
    EXPECT_EQ(form->MBB_conn->PngImage(), AppIcon(QStringLiteral("disconn"), Qt::white, 20));
}

TEST(WindowListRead, SlotBitListSplitOverTwoTicks) {
    GuiApp();
    TestStore store;
    auto windows = CreateAppWindows(StartupOptions{});
    TForm1* form = windows->Form1;
    form->PltList.GenerateNewPlt(77);
    QByteArray bits(128, '\0');
    bits[0] = 0x09;
    QByteArray record(30, '\0');
    record[1] = 3;
    record[2] = 0x10;
    // The entries total 160 bytes (1 + 128 + 1 + 30), so the first 100 bytes end inside the
    // 128-byte bit list.
    const QByteArray entries = QByteArray(1, char(0x80)) + bits + QByteArray(1, 0x1E) + record;
    form->Link->tl.Set(ExchangeSlots::Result, entries.left(100));
    form->GetPltDt();
    // The half list is left in the slot, and the remote generated earlier stays untouched.
    EXPECT_EQ(form->PltList.size(), 1) << "nothing taken from half a bit list";
    form->Link->tl.Append(ExchangeSlots::Result, entries.mid(100));
    form->GetPltDt();
    EXPECT_EQ(form->PltBitList, bits);
    // After the second part the list holds only the record read, at position 3 with serial 0x10.
    ASSERT_EQ(form->PltList.size(), 1);
    EXPECT_EQ(form->PltList[0].idx(), 3);
    EXPECT_EQ(form->PltList[0].sn(), 0x10u);
}

} // namespace
