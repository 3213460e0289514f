#include "app/dialogs/backup_list_dialog.h"
#include "app/dialogs/settings_dialog.h"
#include "app/remote_list/plt_grid_rules.h"
#include "app/remote_list/plt_table_model.h"
#include "app/remote_list/remote_list_page.h"
#include "app/resources/app_icons.h"
#include "app/safety/changes_dialog.h"
#include "app/settings_page/config_page.h"
#include "app/window/main_window_style.h"
#include "controls/my_bit_btn.h"
#include "controls/painted_controls.h"
#include "controls/panel_dialog.h"
#include "device/clock.h"
#include "device/frame.h"
#include "files/backup_store.h"
#include "files/key_store.h"
#include "files/project_file.h"
#include "files/settings_keys.h"
#include "files/settings_store.h"
#include "lang/text_ids.h"
#include "lang/text_table.h"
#include "link/comm64.h"
#include "link/conversation.h"
#include "link/exchange_slots.h"
#include "link/link_session.h"
#include "link/write_check.h"
#include "support/event_tally.h"
#include "support/gui_test_support.h"
#include "support/named_child.h"
#include "support/record_builders.h"
#include "support/remote_list_grid.h"
#include "support/window_sim_rig.h"
#include "zvsim/sim_server.h"

#include <QCheckBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QProgressBar>
#include <QRegularExpression>
#include <QTest>
#include <QTreeWidget>
#include <algorithm>
#include <gtest/gtest.h>

using namespace WorkerModes;

namespace {

using namespace std::chrono_literals;

// A numbered text with its one %s filled in.
QString WithArg(int text, const QString& arg) {
    return QString::asprintf(qUtf8Printable(ResourceText(text)), qUtf8Printable(arg));
}

// Presses "Wyślij dane" on the changes page, keeping its rows.
ModalAnswers::Answer SaveChanges(QStringList* rows = nullptr) {
    return [rows](QWidget* modal) {
        auto* page = qobject_cast<TFormChanges*>(modal);
        if (!page)
            return;
        const auto* changes = Named<QTreeWidget>(page, "TV_changes");
        for (int i = 0; rows && i < changes->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = changes->topLevelItem(i);
            rows->append(item->text(0) + "|" + item->text(1));
        }
        Named<TMyBitBtn>(page, "MBB_save")->click();
    };
}

// The main window against the emulator on a real pseudo-terminal, real timers running. The
// link's time is tied to the line: the tests count requests, and a reply made late by a
// stalled event loop would otherwise be asked for again.
class WindowLink : public ::testing::Test, public WindowSimRig {
protected:
    void Start(SimState state, SimOptions options = {}) {
        WindowSimRig::Start(std::move(state), std::move(options));
        TieTimeToTheLine();
        // The list read and the changes page before a write stay off where a test is about
        // the write itself; the tests of those two turn them on.
        SetWriteGuards(QStringLiteral("0"));
        // Likewise the read-back after a write, which its own tests turn on.
        RegWriteStr(InstallKey(), SettingsKeys::VerifyWrites, QStringLiteral("0"));
    }
    void SetWriteGuards(const QString& on) {
        RegWriteStr(InstallKey(), SettingsKeys::BackupListRead, on);
        RegWriteStr(InstallKey(), SettingsKeys::ShowChanges, on);
    }

    // Request codes in the order the emulator received them.
    QByteArray Codes() const {
        QByteArray codes;
        for (const QByteArray& request : sim->Requests())
            codes.append(request.isEmpty() ? '?' : request[0]);
        return codes;
    }
    int Count(char code) const { return Codes().count(code); }
    // Runs the event loop for n of the link's idle spans, after each of which it would poll
    // the controller again or restart a stopped worker: whatever it would do has been done.
    void RunIdleSpans(int n) { QTest::qWait(n * 240); }
    void Connect() {
        form->MBB_connClick();
        ASSERT_TRUE(WaitFor([&] { return form->CurrentProject().ZVcfg.WasRead(); }, 20s));
    }
    // Connected with the write check on to a controller holding `remotes` remotes, its list
    // read.
    Project& ReadListWithTheCheckOn(int remotes) {
        SimState state;
        state.AddRemotes(0, remotes, 500000);
        Start(std::move(state));
        RegWriteStr(InstallKey(), SettingsKeys::VerifyWrites, QStringLiteral("1"));
        Connect();
        form->MBB_READClick();
        EXPECT_TRUE(WaitFor([&] { return form->CurrentProject().PltListSync; }, 60s));
        return form->CurrentProject();
    }
    // As above; each remote then gets a new serial number (600000 + position), so a write
    // sends them all.
    Project& ReadListAndRenumber(int remotes) {
        Project& project = ReadListWithTheCheckOn(remotes);
        for (int i = 0; i < project.PltList.size(); ++i)
            project.PltList[i].setSn(600000 + i);
        return project;
    }
    // A remote written past the window's list, as another program on this line would.
    void WriteAsAnotherProgram(int index, uint32_t serial, const QString& name) {
        TpilotClass remote;
        remote.SetIndex(index);
        remote.setSn(serial);
        remote.setNazwa(name);
        ASSERT_TRUE(WaitFor(
            [&] {
                TRW_thread* worker = form->Link()->Session().Worker();
                if (ControllerRemotes().contains(index))
                    return true;
                if (worker->GetMode() == _m_none && worker->_mode_ == _m_none)
                    form->Link()->SendRaw(QByteArray(1, Cmd::WriteRemote) + remote.GetData());
                return false;
            },
            20s));
    }
    // Writes the list and pulls the cable once the controller acknowledged some of it;
    // `answers` takes the message of the cut write.
    void CutListWrite(ModalAnswers& answers) {
        form->MBB_WRITEClick();
        ASSERT_TRUE(WaitFor([&] { return Count(Cmd::WriteRemote) > 20; }, 60s));
        sim->Unplug();
        ASSERT_TRUE(WaitFor([&] { return answers.Given() == 1; }, 30s));
    }
    // What the emulator holds now, to be served again.
    SimState HeldState() const {
        SimState held;
        QString error;
        EXPECT_TRUE(held.FromJson(sim->Dump(), &error)) << error.toStdString();
        return held;
    }
    // The emulator replaced by one serving `state` on a new line, the window's port set to it.
    void Serve(SimState state) {
        sim->Stop();
        sim = std::make_unique<SimServer>(SimController(std::move(state)), SimOptions{});
        QString error;
        ASSERT_TRUE(sim->Start(&error)) << error.toStdString();
        form->Port()->setDeviceName(sim->DevicePath());
    }
    // Requests for bit block 0: list reads and writes; the LV reads ask for blocks 4..7.
    int ListBitReads() const {
        int count = 0;
        for (const QByteArray& request : sim->Requests())
            count += request.size() > 1 && request[0] == Cmd::ReadBits && request[1] == 0;
        return count;
    }
    // Waits until the queued work is taken and two polls followed it: a list transfer
    // runs before any poll, so by then it has ended (or was never started).
    void WaitForQueueAndTwoPolls() {
        ASSERT_TRUE(WaitFor([&] { return form->Link()->QueueEmpty(); }, 30s));
        const int polls = Count(Cmd::ReadStatus);
        ASSERT_TRUE(WaitFor([&] { return Count(Cmd::ReadStatus) >= polls + 2; }, 30s));
    }

    QList<Backups::Entry> MadeBackups() const {
        return Backups::List(Backups::FolderIn(GetDataFilePath()));
    }
    // The remotes a backup holds, as serial numbers by position.
    QMap<int, uint32_t> BackupRemotes(const QString& fileName) const {
        TCfgClass cfg;
        TStatClass status;
        PltList held;
        EXPECT_TRUE(LoadProject(fileName, windows->keys.Fpss, cfg, status, held));
        QMap<int, uint32_t> out;
        for (const TpilotClass& remote : held.Items())
            out.insert(remote.idx(), remote.sn());
        return out;
    }
    QMap<int, uint32_t> ControllerRemotes() const {
        QMap<int, uint32_t> out;
        for (const QJsonValue& v : sim->Dump()["remotes"].toArray())
            out.insert(v.toObject()["index"].toInt(), uint32_t(v.toObject()["serial"].toInt()));
        return out;
    }
};

TEST_F(WindowLink, ConnectsPollsReadsConfigurationAndLvList) {
    Start(SimStateFrom(R"({"config": {"name": ""}})"));
    form->MBB_connClick();
    ASSERT_TRUE(form->Port()->Enabled());
    ASSERT_TRUE(WaitFor([&] { return Count(Cmd::ReadBits) > 0; }, 20s));
    const QByteArray codes = Codes();
    EXPECT_EQ(sim->Requests().first(), QByteArray(1, Cmd::ReadStatus)) << "the _m_send of 0x00";
    EXPECT_EQ(codes[1], Cmd::ReadConfig) << "password check";
    EXPECT_TRUE(form->Link()->PasswordChecked());
    EXPECT_TRUE(form->CurrentProject().ZVcfg.WasRead());
    EXPECT_EQ(form->CurrentProject().ZVcfg.nazwa(), QStringLiteral("ZV-4_1.2.3.ABCDEFG"))
        << "default name";
    EXPECT_GE(codes.count(Cmd::ReadStatus), 6) << "an LV read comes with every sixth status";
    EXPECT_EQ(uint8_t(sim->Requests().last()[1]), 4) << "LV blocks are 4..7";
    EXPECT_FALSE(Named<QLabel>(form, "Label_ver")->text().isEmpty());
}

// A run restarted (after a change of language) goes on where the one before stood: its
// first tick opens the project and connects.
TEST_F(WindowLink, ARestartedRunOpensItsProjectAndConnectsAtItsFirstTick) {
    const QString saved = store.dir.filePath("praca.zv");
    PltList remotes;
    remotes.GenerateNewPlt(7001, QStringLiteral("Dodany"));
    ASSERT_TRUE(SaveProject(saved, GetFpss(DefaultUpss()), TCfgClass(), TStatClass(), remotes));
    StartupOptions resumed;
    resumed.project = saved;
    resumed.connect = true;
    WindowSimRig::Start(SimState{}, {}, resumed);
    TieTimeToTheLine();
    form->SetStartupPending(true);
    form->TimerIdleTimer();
    EXPECT_EQ(form->CurrentProject().ZVfilename, saved);
    ASSERT_EQ(form->CurrentProject().PltList.size(), 1);
    EXPECT_EQ(form->CurrentProject().PltList[0].sn(), 7001u);
    EXPECT_TRUE(form->Port()->Enabled());
    EXPECT_TRUE(WaitFor([&] { return form->Link()->PasswordChecked(); }, 20s));
}

// Once the line is closed the controller shows only in the grey label and its activity mark
// goes; the mark is drawn in the bar's colours a little apart from the serial number.
TEST_F(WindowLink, ADisconnectedControllerShowsGreyWithoutItsActivityMark) {
    Start(SimState{});
    form->show();
    Connect();
    auto* ver = Named<QLabel>(form, "Label_ver");
    auto* grey = Named<QLabel>(form, "Label_ZVver");
    auto* mark = Named<QLabel>(form, "Label_ind");
    ASSERT_TRUE(WaitFor([&] { return !mark->text().isEmpty() && !ver->text().isEmpty(); }, 20s));
    const QString controller = ver->text();
    EXPECT_EQ(mark->grab().toImage().pixelColor(1, 1), MainStyle::TopBar);
    EXPECT_GE(mark->x() - (ver->x() + ver->width()), 6);

    form->MBB_connClick();
    form->TimerIdleTimer();
    EXPECT_EQ(ver->text(), QString());
    EXPECT_EQ(mark->text(), QString());
    EXPECT_TRUE(grey->isVisibleTo(form));
    EXPECT_EQ(grey->text(), controller);
}

// At rest the polls change nothing on screen but the activity mark: the grid is repainted
// when the LV bits change, not at every LV read, and the mark's blink repaints the mark
// alone, with no new layout of the top bar.
TEST_F(WindowLink, PollsAtRestRepaintNothingButTheActivityMark) {
    Start(SimStateFrom(R"({"lv": [300]})"));
    form->show();
    Connect();
    const auto lvReads = [&] {
        int n = 0;
        for (const QByteArray& request : sim->Requests())
            n += request.size() > 1 && request[0] == Cmd::ReadBits && request[1] == 7;
        return n;
    };
    ASSERT_TRUE(WaitFor([&] { return !form->CurrentProject().Plt_LV_List.isEmpty(); }, 20s));
    int repaints = 0;
    QObject::connect(
        &form->CurrentProject(), &Project::changed, form,
        [&](ProjectChange why, ProjectPart) { repaints += why == ProjectChange::Marks; });
    const EventTally bar(Named<QWidget>(form, "Panel1"));
    const EventTally mark(Named<QLabel>(form, "Label_ind"));
    const int reads = lvReads();
    ASSERT_TRUE(WaitFor([&] { return lvReads() >= reads + 2; }, 30s));
    const int polls = Count(Cmd::ReadStatus);
    ASSERT_TRUE(WaitFor([&] { return Count(Cmd::ReadStatus) >= polls + 2; }, 30s));
    EXPECT_EQ(repaints, 0) << "the same LV bits read again";
    EXPECT_GT(mark.Of(QEvent::Paint), 0) << "the mark blinked";
    EXPECT_EQ(bar.Of(QEvent::Paint), 0);
    EXPECT_EQ(bar.Of(QEvent::LayoutRequest), 0);
}

TEST_F(WindowLink, WrongPasswordTwiceThenRight) {
    Start(SimStateFrom(R"({"config": {"password": "tajne"}})"));
    TFormKONF* konf = windows->FormKONF;
    const auto type = [konf](const char* text) {
        return [konf, text](QWidget*) {
            Named<QLineEdit>(konf, "Edit_pass")->setText(QString::fromLatin1(text));
            Named<TMyBitBtn>(konf, "MyBitBtn14")->click(); // OK
        };
    };
    ModalAnswers answers{type("zle"), PressMessageButton(2), type("zle2"), PressMessageButton(2),
                         type("tajne")};
    form->MBB_connClick();
    ASSERT_TRUE(WaitFor([&] { return form->Link()->PasswordChecked(); }, 20s));
    EXPECT_EQ(answers.titles, (QStringList{ResourceText(64828), ResourceText(64828)}));
    EXPECT_EQ(form->CurrentProject().ZVcfg.haslo(), QStringLiteral("tajne"));
}

TEST_F(WindowLink, CancelledPasswordDisconnects) {
    Start(SimStateFrom(R"({"config": {"password": "tajne"}})"));
    TFormKONF* konf = windows->FormKONF;
    ModalAnswers answers{[konf](QWidget*) {
        Named<TMyBitBtn>(konf, "MyBitBtn13")->click(); // Cancel
    }};
    form->MBB_connClick();
    ASSERT_TRUE(WaitFor([&] { return !form->Port()->Enabled(); }, 20s));
    EXPECT_EQ(form->Link()->Session().Worker(), nullptr);
}

TEST_F(WindowLink, NewerFirmwareRefused) {
    Start(SimStateFrom(R"({"firmware": "1.01 2018-02-01"})"));
    ModalAnswers answers{PressMessageButton(2)};
    form->MBB_connClick();
    ASSERT_TRUE(WaitFor([&] { return answers.Given() == 1; }, 20s));
    EXPECT_EQ(answers.titles, QStringList{ResourceText(64833)});
    EXPECT_FALSE(form->Port()->Enabled());
}

TEST_F(WindowLink, ReadWhileDisconnectedWaitsForConfigurationThenRunsInOrder) {
    Start(SimStateFrom(
        R"({"remotes": [{"index": 3, "serial": 1001}, {"index": 700, "serial": 1700}]})"));
    form->MBB_READClick();
    ASSERT_TRUE(WaitFor([&] { return form->CurrentProject().PltListSync; }, 30s));
    ASSERT_EQ(form->CurrentProject().PltList.size(), 2);
    EXPECT_EQ(form->CurrentProject().PltList[1].idx(), 700);
    const QByteArray codes = Codes();
    const int firstBits = codes.indexOf(Cmd::ReadBits);
    EXPECT_GT(firstBits, codes.indexOf(Cmd::ReadConfig));
    EXPECT_EQ(Count(Cmd::ReadRemote), 2);
    EXPECT_TRUE(form->CurrentProject().needsave());
}

TEST_F(WindowLink, WriteAfterLoadingSkipsConfigurationRead) {
    Start(SimStateFrom(R"({"remotes": [{"index": 5, "serial": 555}]})"));
    QByteArray config(42, '\0');
    config[0] = Cmd::ReadConfig;
    config[1] = 20;
    form->CurrentProject().ZVcfg.SetData(config); // as a loaded project leaves it: marked as read
    form->CurrentProject().PltList.GenerateNewPlt(4242);
    ModalAnswers answers{PressMessageButton(1)}; // "Zapisać dane wszystkich pilotów?"
    form->MBB_WRITEClick();
    ASSERT_TRUE(WaitFor([&] { return form->CurrentProject().PltListSync; }, 30s));
    const QByteArray codes = Codes();
    const int write = codes.indexOf(Cmd::WriteConfig);
    ASSERT_GT(write, 0);
    EXPECT_EQ(codes.left(write).count(Cmd::ReadConfig), 1)
        << "the password check only, no configuration read before the write";
    EXPECT_EQ(answers.titles, QStringList{ResourceText(64807)});
    const QJsonArray remotes = sim->Dump()["remotes"].toArray();
    ASSERT_EQ(remotes.size(), 1) << "the slot the project does not hold is cleared";
    EXPECT_EQ(remotes[0].toObject()["serial"].toInt(), 4242);
    EXPECT_FALSE(form->CurrentProject().PltList[0].Edited());
}

TEST_F(WindowLink, EmptyListWriteAsksToEraseAndCancelSendsNothing) {
    Start(SimStateFrom(R"({"remotes": [{"index": 5, "serial": 555}]})"));
    ModalAnswers answers{PressMessageButton(2)};
    Connect();
    form->MBB_WRITEClick();
    ASSERT_TRUE(WaitFor([&] { return answers.Given() == 1; }, 20s));
    EXPECT_EQ(answers.texts, QStringList{ResourceText(64811)});
    WaitForQueueAndTwoPolls();
    EXPECT_EQ(Count(Cmd::WriteConfig), 0);
    EXPECT_EQ(Count(Cmd::WriteRemote), 0);
    EXPECT_EQ(ListBitReads(), 1) << "the controller's bits were read before the question only";
}

// The three decisions of a list write over a list read from the controller.
TEST_F(WindowLink, ListWriteSendsWhatTheSyncAndTheEditsCallFor) {
    // Positions 0 and 1: a write renumbers the list, which would mark records at gaps.
    Start(SimStateFrom(
        R"({"remotes": [{"index": 0, "serial": 1000}, {"index": 1, "serial": 1001}]})"));
    Connect();
    form->MBB_READClick();
    ASSERT_TRUE(WaitFor([&] { return form->CurrentProject().PltListSync; }, 30s));
    ASSERT_EQ(form->CurrentProject().PltList.size(), 2);

    // Synced without edits: asked to write everything; "Zrezygnuj" writes nothing at all.
    ModalAnswers answers{PressMessageButton(2)};
    form->MBB_WRITEClick();
    WaitForQueueAndTwoPolls();
    EXPECT_EQ(answers.texts, QStringList{ResourceText(64812)});
    EXPECT_EQ(Count(Cmd::WriteConfig), 0);
    EXPECT_EQ(Count(Cmd::WriteRemote), 0);

    // Synced with an edit: no question, only the edited record.
    form->CurrentProject().PltList[1].setNazwa(QStringLiteral("Brama"));
    form->MBB_WRITEClick();
    WaitForQueueAndTwoPolls();
    EXPECT_EQ(answers.Given(), 1);
    EXPECT_EQ(Count(Cmd::WriteConfig), 1);
    ASSERT_EQ(Count(Cmd::WriteRemote), 1);
    const QByteArray written = sim->Requests()[Codes().indexOf(Cmd::WriteRemote)];
    EXPECT_EQ(uint8_t(written[2]), 1);
    EXPECT_EQ(sim->Dump()["remotes"].toArray()[1].toObject()["name"].toString(),
              QStringLiteral("Brama"));
}

// Stopping a list read half-way: the buttons come back, the user is told, and the next
// write does not trust the partial list.
TEST_F(WindowLink, ListReadCutShortReenablesButtonsAndDistrustsTheList) {
    QJsonArray remotes;
    for (int i = 0; i < 400; ++i)
        remotes.append(QJsonObject{{"index", i}, {"serial", 5000 + i}});
    SimState state;
    QString error;
    ASSERT_TRUE(state.FromJson(QJsonObject{{"remotes", remotes}}, &error));
    Start(std::move(state));
    Connect();
    ModalAnswers answers{PressMessageButton(2)};
    form->MBB_READClick();
    ASSERT_TRUE(WaitFor([&] { return !Named<QProgressBar>(form, "Gauge1")->isHidden(); }, 30s));
    EXPECT_FALSE(Named<TMyBitBtn>(form, "MBB_READ")->isEnabled());
    EXPECT_FALSE(Named<TMyBitBtn>(form, "MBB_WRITE")->isEnabled());
    sim->SetMuted(true); // the read cannot end on its own now
    form->MBB_connClick();
    EXPECT_TRUE(Named<QProgressBar>(form, "Gauge1")->isHidden());
    EXPECT_TRUE(Named<TMyBitBtn>(form, "MBB_READ")->isEnabled());
    EXPECT_TRUE(Named<TMyBitBtn>(form, "MBB_WRITE")->isEnabled());
    ASSERT_TRUE(WaitFor([&] { return answers.Given() == 1; }, 10s));
    EXPECT_EQ(answers.titles, QStringList{ResourceText(64827)});
    EXPECT_EQ(Named<QLabel>(form, "Label_status")->text(),
              WithArg(Text::ReadCut, ResourceText(64822)));
    EXPECT_FALSE(form->CurrentProject().PltListSync);
    const auto label = form->findChild<QLabel*>(QStringLiteral("Label_partial"));
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->isVisibleTo(form)) << "the grid page says the list is partial";
    EXPECT_TRUE(form->windowTitle().endsWith(ResourceText(64928)));

    // A write of the partial list asks first; "Zrezygnuj" sends nothing.
    sim->SetMuted(false);
    answers.Add(PressMessageButton(2));
    Connect();
    form->MBB_WRITEClick();
    ASSERT_TRUE(WaitFor([&] { return answers.Given() == 2; }, 20s));
    EXPECT_EQ(answers.texts.last(), ResourceText(64929));
    WaitForQueueAndTwoPolls();
    EXPECT_EQ(Count(Cmd::WriteConfig), 0);
    EXPECT_EQ(Count(Cmd::WriteRemote), 0);

    // Only a full read takes the mark away.
    form->MBB_READClick();
    ASSERT_TRUE(WaitFor([&] { return form->CurrentProject().PltListSync; }, 60s));
    EXPECT_EQ(form->CurrentProject().PltList.size(), 400);
    EXPECT_FALSE(label->isVisibleTo(form));
    EXPECT_FALSE(form->windowTitle().endsWith(ResourceText(64928)));
}

// A project not saved to disk stays so whatever the controller holds.
TEST_F(WindowLink, ReconnectingToAnUnchangedControllerKeepsNeedsave) {
    Start(SimState{});
    Connect();
    form->CurrentProject().Changed(ProjectChange::Edited,
                                   ProjectPart::Whole); // e.g. a list was read and never saved
    form->MBB_connClick();
    ASSERT_FALSE(form->Port()->Enabled());
    Connect();
    EXPECT_TRUE(form->CurrentProject().needsave());
}

TEST_F(WindowLink, CloseAsksAboutUnwrittenChangesFirst) {
    Start(SimState{});
    Connect();
    form->show();
    Named<QLineEdit>(form->SettingsPage(), "Edit_ZVname")->setText(QStringLiteral("Nowa nazwa"));
    ModalAnswers answers{PressMessageButton(2)};
    EXPECT_FALSE(form->close());
    EXPECT_EQ(answers.titles, QStringList{ResourceText(64798)}) << "stopped before the second";
    answers.Add(PressMessageButton(1));
    answers.Add(PressMessageButton(1));
    EXPECT_TRUE(form->close());
    EXPECT_EQ(answers.Given(), 3);
}

// The password question waits for an open settings page instead of ending it.
TEST_F(WindowLink, PasswordQuestionWaitsForTheOpenSettingsPage) {
    Start(SimStateFrom(R"({"config": {"password": "tajne"}})"));
    TFormKONF* konf = windows->FormKONF;
    ModalAnswers pass{};
    bool pageStayed = false;
    ModalAnswers page{[&](QWidget*) {
        QLineEdit* fileKey = Named<QLineEdit>(konf, "EditFpss");
        fileKey->setText(QStringLiteral("typed"));
        form->MBB_connClick();
        ASSERT_TRUE(WaitFor([&] { return Count(Cmd::ReadConfig) > 0; }, 20s));
        RunIdleSpans(5);
        pageStayed =
            Named<TDialogPage>(konf, "Panel_Konf")->isVisible() && fileKey->text() == "typed";
        pass.Add([konf](QWidget*) {
            Named<QLineEdit>(konf, "Edit_pass")->setText(QStringLiteral("tajne"));
            Named<TMyBitBtn>(konf, "MyBitBtn14")->click(); // OK
        });
        Named<TMyBitBtn>(konf, "MyBitBtn1")->click(); // Cancel
    }};
    form->MBB_menuClick();
    form->MP_konfClick();
    EXPECT_TRUE(pageStayed);
    ASSERT_TRUE(WaitFor([&] { return form->Link()->PasswordChecked(); }, 20s));
    EXPECT_EQ(pass.Given(), 1);
    EXPECT_TRUE(form->Port()->Enabled());
}

TEST_F(WindowLink, HangUpWhilePasswordIsAskedLeavesThePortClosed) {
    Start(SimStateFrom(R"({"config": {"password": "tajne"}})"));
    TFormKONF* konf = windows->FormKONF;
    ModalAnswers answers{[&](QWidget*) {
        sim->Unplug();
        ASSERT_TRUE(WaitFor([&] { return !form->Port()->Enabled(); }, 20s));
        Named<QLineEdit>(konf, "Edit_pass")->setText(QStringLiteral("tajne"));
        Named<TMyBitBtn>(konf, "MyBitBtn14")->click(); // OK
    }};
    form->MBB_connClick();
    ASSERT_TRUE(WaitFor([&] { return answers.Given() == 1; }, 20s));
    ASSERT_TRUE(WaitFor([&] { return !konf->isVisible(); }, 20s));
    RunIdleSpans(5);
    EXPECT_FALSE(form->Port()->Enabled());
    EXPECT_EQ(form->Link()->Session().Worker(), nullptr);
    EXPECT_FALSE(form->Link()->PasswordChecked());
}

TEST_F(WindowLink, WriteOfAnOpenedProjectBacksUpWhatTheControllerHeldFirst) {
    Start(SimStateFrom(R"({"config": {"name": "Brama"},
                    "remotes": [{"index": 5, "serial": 555, "name": "Stary"}]})"));
    QByteArray config(42, '\0');
    config[0] = Cmd::ReadConfig;
    config[1] = 20;
    form->CurrentProject().ZVcfg.SetData(config); // an opened project: configuration marked as read
    form->CurrentProject().PltList.GenerateNewPlt(4242, "Nowy");
    SetWriteGuards(QStringLiteral("1"));
    QStringList rows;
    ModalAnswers answers{PressMessageButton(1), SaveChanges(&rows)};
    form->MBB_WRITEClick();
    ASSERT_TRUE(WaitFor([&] { return form->CurrentProject().PltListSync; }, 40s));
    EXPECT_EQ(answers.texts, QStringList{ResourceText(64812)}) << "asked before the page";

    const QByteArray codes = Codes();
    EXPECT_LT(codes.indexOf(Cmd::ReadRemote), codes.indexOf(Cmd::WriteConfig))
        << "the list is read into the backup before anything is written";
    ASSERT_EQ(form->CurrentProject().PltList.size(), 1)
        << "that read never replaces the list being written";
    EXPECT_EQ(form->CurrentProject().PltList[0].sn(), 4242u);
    EXPECT_TRUE(rows.contains(ResourceText(64910) + "|" + ResourceText(64835) + " 1  4242  Nowy"))
        << rows.join('\n').toStdString();
    EXPECT_TRUE(rows.contains(ResourceText(64911) + "|" + ResourceText(64835) + " 6  555  Stary"));

    const QList<Backups::Entry> backups = Backups::List(Backups::FolderIn(GetDataFilePath()));
    ASSERT_EQ(backups.size(), 1);
    TCfgClass cfg;
    TStatClass status;
    PltList held;
    ASSERT_TRUE(LoadProject(backups[0].fileName, windows->keys.Fpss, cfg, status, held));
    EXPECT_EQ(cfg.nazwa().trimmed(), "Brama");
    EXPECT_EQ(status.ZVsn(), form->CurrentProject().ZvStatus.ZVsn());
    ASSERT_EQ(held.size(), 1);
    EXPECT_EQ(held[0].sn(), 555u);
    EXPECT_EQ(held[0].idx(), 5);
    EXPECT_EQ(sim->Dump()["remotes"].toArray()[0].toObject()["serial"].toInt(), 4242);
}

TEST_F(WindowLink, FailedBackupStopsTheWriteWithTheControllerUnchanged) {
    Start(SimStateFrom(R"({"remotes": [{"index": 5, "serial": 555}]})"));
    ASSERT_TRUE(QFile(store.dir.filePath("plik")).open(QIODevice::WriteOnly));
    RegWriteStr(InstallKey(), SettingsKeys::DataFilePath, store.dir.filePath("plik/dane"));
    SetWriteGuards(QStringLiteral("1"));
    Connect();
    form->CurrentProject().PltList.GenerateNewPlt(4242);
    ModalAnswers answers{PressMessageButton(1), SaveChanges(), PressMessageButton(2)};
    form->MBB_WRITEClick();
    ASSERT_TRUE(WaitFor([&] { return answers.Given() == 3; }, 30s));
    ASSERT_EQ(answers.texts.size(), 2) << answers.windows.join(", ").toStdString();
    EXPECT_EQ(answers.texts[0], ResourceText(64812))
        << "the backup is saved once every question was answered";
    // Said with the reason, which names the folder.
    EXPECT_TRUE(answers.texts[1].startsWith(ResourceText(64894) + "\n" +
                                            QDir::toNativeSeparators(store.dir.filePath("plik"))))
        << answers.texts[1].toStdString();
    WaitForQueueAndTwoPolls();
    EXPECT_EQ(Count(Cmd::WriteConfig), 0);
    EXPECT_EQ(Count(Cmd::WriteRemote), 0);
    EXPECT_EQ(sim->Dump()["remotes"].toArray()[0].toObject()["serial"].toInt(), 555);
}

// "KOPIE ZAPASOWE", "Otwórz" on the oldest backup, "Wyślij dane": the backup written back
// stays. The older ones go only once the write completed, never the open project.
TEST_F(WindowLink, WritingBackTheOldestBackupKeepsIt) {
    Start(SimStateFrom(R"({"remotes": [{"index": 5, "serial": 555}]})"));
    Connect();
    const QString folder = Backups::FolderIn(GetDataFilePath());
    Project& project = form->CurrentProject();
    ::PltList list([&project] { return project.ZvStatus.Typ(); });
    list.GenerateNewPlt(4242);
    QStringList made;
    for (int i = 0; i <= Backups::KeepPerController; ++i)
        made.append(Backups::Save(folder, windows->keys.Fpss, project.ZVcfg, project.ZvStatus, list,
                                  QDateTime(QDate(2020, 1, 1), QTime(12, 0)).addSecs(i)));
    ASSERT_FALSE(made.contains(QString()));
    project.Changed(ProjectChange::Saved, ProjectPart::Whole);
    ModalAnswers open{[](QWidget* modal) {
        if (auto* page = qobject_cast<TFormBackups*>(modal)) {
            auto* rows = Named<QTreeWidget>(page, "TV_backups");
            rows->setCurrentItem(rows->topLevelItem(rows->topLevelItemCount() - 1));
            Named<TMyBitBtn>(page, "MBB_open")->click();
        }
    }};
    form->MP_BackupsClick();
    ASSERT_EQ(project.ZVfilename, made.first());

    ModalAnswers answers{PressMessageButton(1)}; // "Zapisać dane wszystkich pilotów?"
    form->MBB_WRITEClick();
    ASSERT_TRUE(WaitFor([&] { return project.PltListSync; }, 30s));
    EXPECT_EQ(sim->Dump()["remotes"].toArray()[0].toObject()["serial"].toInt(), 4242);
    EXPECT_TRUE(QFile::exists(made.first())) << "the backup written back was pruned";
    EXPECT_FALSE(QFile::exists(made[1])) << "the oldest of the others stayed";
    EXPECT_EQ(MadeBackups().size(), Backups::KeepPerController + 1);
}

TEST_F(WindowLink, NothingChangedWritesNothing) {
    Start(
        SimStateFrom(R"({"config": {"name": "Brama"}, "remotes": [{"index": 0, "serial": 222}]})"));
    SetWriteGuards(QStringLiteral("1"));
    form->MBB_READClick();
    ASSERT_TRUE(WaitFor([&] { return form->CurrentProject().PltListSync; }, 30s));
    ModalAnswers answers{PressMessageButton(2)};
    form->MBB_WRITEClick();
    ASSERT_TRUE(WaitFor([&] { return answers.Given() == 1; }, 20s));
    EXPECT_EQ(answers.texts, QStringList{ResourceText(64901)});
    WaitForQueueAndTwoPolls();
    EXPECT_EQ(Count(Cmd::WriteConfig), 0);
    EXPECT_EQ(Count(Cmd::WriteRemote), 0);
    EXPECT_TRUE(MadeBackups().isEmpty()) << "nothing written, nothing backed up";
}

TEST_F(WindowLink, MutedControllerRestartsWorkerAndResumes) {
    Start(SimState{});
    form->MBB_connClick();
    ASSERT_TRUE(WaitFor([&] { return form->CurrentProject().ZVcfg.WasRead(); }, 20s));
    sim->SetMuted(true);
    ASSERT_TRUE(WaitFor([&] { return !form->Link()->PasswordChecked(); }, 30s))
        << "the worker failed";
    const int asked = sim->Requests().size();
    ASSERT_TRUE(WaitFor([&] { return sim->Requests().size() > asked + 1; }, 30s))
        << "a new worker goes on asking";
    EXPECT_NE(form->Link()->Session().Worker(), nullptr);
    EXPECT_TRUE(form->Port()->Enabled());
    ASSERT_TRUE(WaitFor([&] { return Named<QLabel>(form, "Label_ver")->text().isEmpty(); }, 30s))
        << "the status timed out";
    sim->SetMuted(false);
    const int before = Count(Cmd::ReadStatus);
    ASSERT_TRUE(WaitFor(
        [&] { return Count(Cmd::ReadStatus) > before + 2 && form->Link()->PasswordChecked(); },
        30s));
    EXPECT_TRUE(WaitFor([&] { return !Named<QLabel>(form, "Label_ver")->text().isEmpty(); }, 10s));
}

TEST_F(WindowLink, UnpluggedPortClosesAndNothingRestarts) {
    Start(SimState{});
    form->MBB_connClick();
    ASSERT_TRUE(WaitFor([&] { return form->Link()->PasswordChecked(); }, 20s));
    sim->Unplug();
    ASSERT_TRUE(WaitFor([&] { return !form->Port()->Enabled(); }, 20s));
    RunIdleSpans(5);
    EXPECT_EQ(form->Link()->Session().Worker(), nullptr);
    EXPECT_FALSE(form->CurrentProject().ZVcfg.WasRead());
    EXPECT_EQ(Named<TMyBitBtn>(form, "MBB_conn")->PngImage(),
              AppIcon(QStringLiteral("disconn"), Qt::white, 20));
}

TEST_F(WindowLink, PortHeldByAnotherProgramIsSaidToBeBusy) {
    Start(SimState{});
    TComm64 other;
    other.setDeviceName(sim->DevicePath());
    ASSERT_TRUE(other.Open());
    form->MBB_connClick();
    EXPECT_FALSE(form->Port()->Enabled());
    EXPECT_EQ(Named<QLabel>(form, "Label_ver")->text(), ResourceText(64883));
    other.Close();
    form->MBB_connClick();
    EXPECT_TRUE(form->Port()->Enabled());
    EXPECT_EQ(Named<TMyBitBtn>(form, "MBB_conn")->toolTip(),
              ResourceText(64824) + "\n" + WithArg(Text::Connecting, form->Port()->DeviceName()))
        << "the port's failure gone, its controller not heard yet";
}

// A port with no controller answering: "connecting" at first, "no answer" with what to check
// once the link's own exchange gives up, and "connected" only once a controller answers.
TEST_F(WindowLink, SilentPortSaysNoAnswerAtTheLinksTimeOutAndConnectsOnlyOnceAnswered) {
    Start(SimStateFrom(
        R"({"remotes": [{"index": 0, "serial": 1000}, {"index": 1, "serial": 1001}]})"));
    sim->SetMuted(true);
    const auto* conn = Named<TMyBitBtn>(form, "MBB_conn");
    const auto* strip = Named<QLabel>(form, "Label_status");
    const QImage connected = AppIcon(QStringLiteral("conn"), Qt::white, 20);
    const QImage closed = AppIcon(QStringLiteral("disconn"), Qt::white, 20);
    const QString connecting = WithArg(Text::Connecting, form->Port()->DeviceName());
    const QString noAnswer = WithArg(Text::NoAnswer, form->Port()->DeviceName());
    const Clock::Millis opened = lineClock->Now();
    form->MBB_connClick();
    ASSERT_TRUE(form->Port()->Enabled());
    EXPECT_NE(conn->PngImage(), connected) << "an open port is no answering controller";
    EXPECT_NE(conn->PngImage(), closed);
    EXPECT_EQ(conn->toolTip(), ResourceText(64824) + "\n" + connecting);

    form->MBB_READClick();
    EXPECT_TRUE(strip->isVisibleTo(form)) << "said at once, not after the time-outs";
    EXPECT_EQ(strip->text(), connecting + " " + ResourceText(Text::ReadWaits));

    const auto* mark = Named<QLabel>(form, "Label_ind");
    bool blinked = false;
    ASSERT_TRUE(WaitFor(
        [&] {
            blinked = blinked || !mark->text().isEmpty();
            return conn->toolTip().endsWith(noAnswer);
        },
        30s));
    EXPECT_FALSE(blinked) << "the activity mark blinks with answers only";
    EXPECT_EQ(mark->toolTip(), ResourceText(Text::ActivityHint));
    EXPECT_LE(lineClock->Now() - opened, 8s) << "when the first exchange gives up, no later";
    EXPECT_EQ(strip->text(), noAnswer + " " + ResourceText(Text::RequestDropped))
        << "the queued read went with the failed link";
    EXPECT_TRUE(form->Link()->QueueEmpty());
    EXPECT_NE(conn->PngImage(), connected);
    EXPECT_NE(conn->PngImage(), closed);

    // Pressed again meanwhile: said at once, and queued as the link queues it.
    form->MBB_READClick();
    EXPECT_EQ(strip->text(), noAnswer + " " + ResourceText(Text::ReadWaits));
    EXPECT_FALSE(form->Link()->QueueEmpty());

    sim->SetMuted(false);
    ASSERT_TRUE(WaitFor([&] { return conn->PngImage() == connected; }, 30s));
    EXPECT_EQ(conn->toolTip(), ResourceText(64824));
    ASSERT_TRUE(WaitFor([&] { return form->CurrentProject().PltListSync; }, 30s));
    EXPECT_EQ(strip->text(), CountText(Text::RemotesRead, 2));
    EXPECT_EQ(strip->text(), QString::fromUtf8("Odczytano 2 piloty."));
}

// Each transfer says how it ended in the strip, which goes after a few seconds and then
// leaves no timer running.
TEST_F(WindowLink, TransfersSayHowTheyEndedInTheStripForAWhile) {
    Start(SimStateFrom(
        R"({"remotes": [{"index": 0, "serial": 1000}, {"index": 1, "serial": 1001}]})"));
    const auto* strip = Named<QLabel>(form, "Label_status");
    Connect();
    EXPECT_EQ(strip->text(), ResourceText(Text::ConfigRead))
        << "why a mere connection leaves the project unsaved";
    form->MBB_READClick();
    ASSERT_TRUE(WaitFor([&] { return form->CurrentProject().PltListSync; }, 30s));
    EXPECT_EQ(strip->text(), CountText(Text::RemotesRead, 2));

    form->CurrentProject().PltList[1].setNazwa(QStringLiteral("Brama"));
    form->MBB_WRITEClick();
    WaitForQueueAndTwoPolls();
    ASSERT_EQ(Count(Cmd::WriteRemote), 1);
    EXPECT_EQ(strip->text(),
              ResourceText(Text::ConfigWritten) + " " + CountText(Text::RemotesWritten, 1));

    auto* shown = Named<QTimer>(form, "TimerStatus");
    ASSERT_TRUE(shown->isActive());
    EXPECT_TRUE(shown->isSingleShot());
    shown->start(0); // its few seconds are over
    ASSERT_TRUE(WaitFor([&] { return strip->isHidden(); }, 5s));
    EXPECT_FALSE(shown->isActive());
}

// A configuration write that gets no answer was silent before: it says so, with what to do.
TEST_F(WindowLink, ConfigWriteWithoutAnAnswerSaysItWasCut) {
    Start(SimStateFrom(R"({"remotes": [{"index": 5, "serial": 555}]})"));
    RegWriteStr(InstallKey(), SettingsKeys::ShowChanges, QStringLiteral("1"));
    Connect();
    form->CurrentProject().PltList.GenerateNewPlt(4242);
    // The controller goes silent while the changes page is open: the write meets no answer.
    ModalAnswers answers{PressMessageButton(1), [this](QWidget* modal) {
                             sim->SetMuted(true);
                             SaveChanges()(modal);
                         }};
    form->MBB_WRITEClick();
    const QString cut = WithArg(Text::WriteCut, ResourceText(64823));
    ASSERT_TRUE(WaitFor([&] { return Named<QLabel>(form, "Label_status")->text() == cut; }, 30s));
    EXPECT_EQ(answers.Given(), 2);
    EXPECT_GE(Count(Cmd::WriteConfig), 1);
    EXPECT_EQ(Count(Cmd::WriteRemote), 0);
}

// Connecting changed the project: the question says that is what would be lost, and
// later changes come first, an edit named by its step.
TEST_F(WindowLink, UnsavedWorkQuestionNamesWhatChangedLatestFirst) {
    Start(SimStateFrom(R"({"config": {"name": "Brama"}, "remotes": [{"index": 0, "serial": 7}]})"));
    Connect();
    ASSERT_TRUE(form->CurrentProject().needsave());
    ModalAnswers answers{PressMessageButton(2)};
    EXPECT_FALSE(form->MayRestartProgram());
    form->MBB_READClick();
    ASSERT_TRUE(WaitFor([&] { return form->CurrentProject().PltListSync; }, 30s));
    form->show();
    Named<QLineEdit>(form->SettingsPage(), "Edit_ZVname")->setText(QStringLiteral("Brama 2"));
    answers.Add(PressMessageButton(2));
    EXPECT_FALSE(form->MayRestartProgram());
    const QString unsaved = ResourceText(64768) + "\n";
    EXPECT_EQ(
        answers.texts,
        (QStringList{unsaved + WithArg(Text::UnsavedBecause, ResourceText(Text::CauseConfigRead)),
                     unsaved + WithArg(Text::UnsavedBecause,
                                       QString::fromUtf8("zmiana pola „Nazwa”, lista pilotów "
                                                         "odczytana z modułu, konfiguracja "
                                                         "odczytana z modułu"))}));
}

// Each point where the user can still say no: the controller keeps what it held and no
// backup is made.
struct CancelPoint {
    const char* name;
    bool addRemote;       // the project gains a remote (else its list is empty: erase question)
    int answeredQuestion; // the last question shown
    bool cancelOnPage;    // "Wyślij dane" to the question, then "Zrezygnuj" on the changes page
};

class WindowWriteCancel : public WindowLink, public ::testing::WithParamInterface<CancelPoint> {};

TEST_P(WindowWriteCancel, WritesNothingAndMakesNoBackup) {
    const CancelPoint& point = GetParam();
    Start(
        SimStateFrom(R"({"config": {"name": "Brama"}, "remotes": [{"index": 5, "serial": 555}]})"));
    SetWriteGuards(QStringLiteral("1"));
    Connect();
    if (point.addRemote)
        form->CurrentProject().PltList.GenerateNewPlt(4242);
    bool pageShown = false;
    const auto cancelPage = [&pageShown](QWidget* modal) {
        if (auto* page = qobject_cast<TFormChanges*>(modal)) {
            pageShown = true;
            Named<TMyBitBtn>(page, "MBB_cancel")->click();
        }
    };
    ModalAnswers answers{PressMessageButton(point.cancelOnPage ? 1 : 2)};
    if (point.cancelOnPage)
        answers.Add(cancelPage);
    const int asked = point.cancelOnPage ? 2 : 1;
    // Whatever still asks after the cancel is told to go on, so that it would show.
    for (int i = 0; i < 2; ++i)
        answers.Add([](QWidget* modal) {
            SaveChanges()(modal);
            PressMessageButton(1)(modal);
        });
    form->MBB_WRITEClick();
    ASSERT_TRUE(WaitFor([&] { return answers.Given() >= asked; }, 30s));
    EXPECT_EQ(answers.texts, QStringList{ResourceText(point.answeredQuestion)});
    EXPECT_EQ(pageShown, point.cancelOnPage);
    WaitForQueueAndTwoPolls();
    EXPECT_EQ(Count(Cmd::WriteConfig), 0);
    EXPECT_EQ(Count(Cmd::WriteRemote), 0);
    EXPECT_EQ(ControllerRemotes(), (QMap<int, uint32_t>{{5, 555}}));
    EXPECT_TRUE(MadeBackups().isEmpty());
    EXPECT_EQ(answers.Given(), asked) << "nothing asked after the cancel";
}

void PrintTo(const CancelPoint& point, std::ostream* out) {
    *out << point.name;
}

INSTANTIATE_TEST_SUITE_P(EveryQuestion, WindowWriteCancel,
                         ::testing::Values(CancelPoint{"EraseQuestion", false, 64811, false},
                                           CancelPoint{"WriteAllQuestion", true, 64812, false},
                                           CancelPoint{"ChangesPage", true, 64812, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A project whose file was damaged holds fewer remotes than the controller may: its write
// asks first, with the other questions, and "Zrezygnuj" writes nothing.
TEST_F(WindowLink, DamagedProjectAsksBeforeTheWriteAndCancelWritesNothing) {
    Start(SimStateFrom(R"({"remotes": [{"index": 5, "serial": 555}]})"));
    SetWriteGuards(QStringLiteral("1"));
    Connect();
    form->CurrentProject().PltList.GenerateNewPlt(4242);
    form->CurrentProject().PltListDamaged = true;
    form->CurrentProject().PltListCounted = 3;
    ModalAnswers answers{PressMessageButton(2)};
    for (int i = 0; i < 2; ++i)
        answers.Add([](QWidget* modal) {
            SaveChanges()(modal);
            PressMessageButton(1)(modal);
        });
    form->MBB_WRITEClick();
    ASSERT_TRUE(WaitFor([&] { return answers.Given() >= 1; }, 30s));
    ASSERT_EQ(answers.texts.size(), 1);
    EXPECT_TRUE(answers.texts[0].endsWith(ResourceText(64943))) << answers.texts[0].toStdString();
    WaitForQueueAndTwoPolls();
    EXPECT_EQ(Count(Cmd::WriteConfig), 0);
    EXPECT_EQ(Count(Cmd::WriteRemote), 0);
    EXPECT_EQ(ControllerRemotes(), (QMap<int, uint32_t>{{5, 555}}));
    EXPECT_TRUE(MadeBackups().isEmpty());
    EXPECT_EQ(answers.Given(), 1) << "nothing asked after the cancel";
}

// Another writer added a remote after the list was read: the write sees the controller's
// bits differ, reads its list again, shows that remote as removed and backs it up.
TEST_F(WindowLink, ListChangedSinceItWasReadIsReadAgainForTheBackup) {
    Start(SimStateFrom(R"({"remotes": [{"index": 0, "serial": 1000, "name": "Stary"}]})"));
    SetWriteGuards(QStringLiteral("1"));
    form->MBB_READClick();
    ASSERT_TRUE(WaitFor([&] { return form->CurrentProject().PltListSync; }, 30s));
    WriteAsAnotherProgram(7, 7777, QStringLiteral("Obcy"));
    if (HasFatalFailure())
        return;

    const int readsBefore = Count(Cmd::ReadRemote);
    form->CurrentProject().PltList[0].setNazwa(
        QStringLiteral("Nowy")); // synced with an edit: no question
    QStringList rows;
    ModalAnswers answers{SaveChanges(&rows)};
    form->MBB_WRITEClick();
    ASSERT_TRUE(WaitFor([&] { return answers.Given() == 1; }, 30s));
    EXPECT_EQ(Count(Cmd::ReadRemote), readsBefore + 2) << "the list was read again";
    EXPECT_TRUE(rows.contains(ResourceText(64911) + "|" + ResourceText(64835) + " 8  7777  Obcy"))
        << rows.join('\n').toStdString();
    WaitForQueueAndTwoPolls();
    const QList<Backups::Entry> backups = MadeBackups();
    ASSERT_EQ(backups.size(), 1);
    EXPECT_EQ(BackupRemotes(backups[0].fileName), (QMap<int, uint32_t>{{0, 1000}, {7, 7777}}));
    EXPECT_EQ(ControllerRemotes(), (QMap<int, uint32_t>{{0, 1000}}));
}

// Without the read before a write the page cannot know what is removed: it says so and how
// many remotes the controller's bits show the write will clear.
TEST_F(WindowLink, ChangesPageWithoutTheListReadCountsTheRemotesCleared) {
    Start(
        SimStateFrom(R"({"remotes": [{"index": 5, "serial": 555}, {"index": 6, "serial": 556}]})"));
    RegWriteStr(InstallKey(), SettingsKeys::ShowChanges, QStringLiteral("1"));
    Connect();
    form->CurrentProject().PltList.GenerateNewPlt(4242);
    QString counts;
    ModalAnswers answers{PressMessageButton(1), [&counts](QWidget* modal) {
                             if (auto* page = qobject_cast<TFormChanges*>(modal)) {
                                 counts = Named<QLabel>(page, "Label_counts")->text();
                                 Named<TMyBitBtn>(page, "MBB_cancel")->click();
                             }
                         }};
    form->MBB_WRITEClick();
    ASSERT_TRUE(WaitFor([&] { return answers.Given() == 2; }, 30s));
    EXPECT_EQ(counts, ResourceText(64931).replace("%d", "2"));
    EXPECT_EQ(Count(Cmd::ReadRemote), 0);
}

// The list read for the backup fails: the write stops, said with the backup's message.
TEST_F(WindowLink, FailedListReadBeforeTheBackupStopsTheWrite) {
    SimState state;
    state.AddRemotes(0, 300, 500000);
    Start(std::move(state));
    SetWriteGuards(QStringLiteral("1"));
    Connect();
    form->CurrentProject().PltList.GenerateNewPlt(4242);
    ModalAnswers answers{PressMessageButton(2)};
    form->MBB_WRITEClick();
    ASSERT_TRUE(WaitFor([&] { return Count(Cmd::ReadRemote) > 10; }, 30s));
    sim->SetMuted(true);
    ASSERT_TRUE(WaitFor([&] { return answers.Given() == 1; }, 30s));
    EXPECT_EQ(answers.texts, QStringList{ResourceText(64894)});
    sim->SetMuted(false);
    ASSERT_TRUE(WaitFor([&] { return form->Link()->PasswordChecked(); }, 30s));
    WaitForQueueAndTwoPolls();
    EXPECT_EQ(Count(Cmd::WriteConfig), 0);
    EXPECT_EQ(Count(Cmd::WriteRemote), 0);
    EXPECT_TRUE(MadeBackups().isEmpty());
    EXPECT_EQ(form->CurrentProject().PltList.size(), 1)
        << "the read never went into the list being written";
}

// A list write cut short: the user is told, and the next write backs up what the controller
// now holds (part old, part new), not the list remembered from before the cut write.
TEST_F(WindowLink, CutListWriteIsSaidAndTheNextBackupHoldsTheMix) {
    SimState state;
    state.AddRemotes(0, 300, 500000);
    Start(std::move(state));
    SetWriteGuards(QStringLiteral("1"));
    form->MBB_READClick();
    ASSERT_TRUE(WaitFor([&] { return form->CurrentProject().PltListSync; }, 60s));
    for (int i = 0; i < form->CurrentProject().PltList.size(); ++i)
        form->CurrentProject().PltList[i].setSn(600000 +
                                                i); // the same positions: the bits stay the same
    ModalAnswers answers{SaveChanges(), PressMessageButton(2)};
    form->MBB_WRITEClick();
    ASSERT_TRUE(WaitFor([&] { return Count(Cmd::WriteRemote) > 20; }, 60s));
    sim->SetMuted(true);
    ASSERT_TRUE(WaitFor([&] { return answers.Given() == 2; }, 30s));
    ASSERT_EQ(answers.texts.size(), 1);
    EXPECT_TRUE(answers.texts[0].startsWith(ResourceText(64930) + "\n"));
    EXPECT_TRUE(Named<QLabel>(form, "Label_status")
                    ->text()
                    .startsWith(WithArg(Text::WriteCut, ResourceText(64823))));
    sim->SetMuted(false);
    ASSERT_TRUE(WaitFor([&] { return form->Link()->PasswordChecked(); }, 30s));
    const QMap<int, uint32_t> held = ControllerRemotes();
    ASSERT_EQ(held.size(), 300);
    ASSERT_EQ(held[0], 600000u);
    ASSERT_EQ(held[299], 500299u);

    const int readsBefore = Count(Cmd::ReadRemote);
    answers.Add(PressMessageButton(1)); // not synced now: everything is written
    answers.Add(SaveChanges());
    form->MBB_WRITEClick();
    ASSERT_TRUE(WaitFor([&] { return form->CurrentProject().PltListSync; }, 60s));
    EXPECT_EQ(Count(Cmd::ReadRemote), readsBefore + 300) << "read again for the backup";
    const QList<Backups::Entry> backups = MadeBackups();
    ASSERT_EQ(backups.size(), 2);
    const auto newest = std::max_element(
        backups.begin(), backups.end(),
        [](const Backups::Entry& a, const Backups::Entry& b) { return a.fileName < b.fileName; });
    EXPECT_EQ(BackupRemotes(newest->fileName), held);
    EXPECT_EQ(ControllerRemotes()[299], 600299u);
}

// Every record read back after a write that differs from what was sent is named, stays
// edited and keeps the project unwritten; the next write with the fault gone mends it.
TEST_F(WindowLink, WriteReadBackNamesTheRecordsStoredWronglyAndTheNextWriteMendsThem) {
    Project& project = ReadListAndRenumber(10);
    // The configuration is the first record stored: the 3rd and 7th remotes go wrong.
    sim->SetFault(QStringLiteral("corrupt-record"), 4);
    form->MBB_WRITEClick();
    WaitForQueueAndTwoPolls();
    const QJsonArray stored = sim->Dump()["remotes"].toArray();
    const QList<int> wrong{2, 6};
    EXPECT_EQ(Named<QLabel>(form, "Label_status")->text(),
              ResourceText(64970) + " " + WithArg(64971, "3, 7") + " " + ResourceText(65093))
        << "positions as the grid's Lp. shows them";
    for (int i = 0; i < project.PltList.size(); ++i)
        EXPECT_EQ(project.PltList[i].Edited(), wrong.contains(i)) << i;
    EXPECT_FALSE(project.PltListSync);

    sim->SetFault(QStringLiteral("corrupt-record"), 0);
    ModalAnswers answers{PressMessageButton(1)}; // not synced: everything is written
    form->MBB_WRITEClick();
    ASSERT_TRUE(WaitFor([&] { return project.PltListSync; }, 30s));
    EXPECT_EQ(answers.texts, QStringList{ResourceText(64812)});
    EXPECT_EQ(Named<QLabel>(form, "Label_status")->text(),
              ResourceText(64970) + " " + CountText(64969, 10));
    const QJsonArray mended = sim->Dump()["remotes"].toArray();
    ASSERT_EQ(mended.size(), 10);
    for (int i = 0; i < mended.size(); ++i) {
        EXPECT_EQ(mended[i].toObject()["serial"].toInt(), 600000 + i);
        EXPECT_EQ(mended[i] != stored[i], wrong.contains(i)) << i;
    }
}

// A configuration read back otherwise than it was written is said first in the strip, stays
// changed and keeps the project unwritten, even when the list was stored as sent.
TEST_F(WindowLink, ConfigurationReadBackOtherwiseStaysUnwritten) {
    Project& project = ReadListWithTheCheckOn(2);
    ASSERT_TRUE(project.PltListSync);
    project.ZVcfg.setNazwa(QStringLiteral("Brama"));
    project.PltList[1].setSn(600001);
    // Only the configuration, the first record stored, goes wrong.
    sim->SetFault(QStringLiteral("corrupt-record"), 1);
    QTimer faultOff;
    QObject::connect(&faultOff, &QTimer::timeout, form, [&] {
        if (Count(Cmd::WriteConfig) > 0)
            sim->SetFault(QStringLiteral("corrupt-record"), 0);
    });
    faultOff.start(10);
    form->MBB_WRITEClick();
    const bool ended = WaitFor([&] { return !project.PltList.AnyEdited(); }, 30s);
    faultOff.stop();
    ASSERT_TRUE(ended);
    const QString strip = Named<QLabel>(form, "Label_status")->text();
    const QString differs = ResourceText(64972);
    EXPECT_TRUE(strip.startsWith(differs.left(differs.indexOf("%s")))) << strip.toStdString();
    EXPECT_TRUE(strip.endsWith(CountText(64969, 1))) << strip.toStdString();
    EXPECT_TRUE(project.ZVcfg.Changed());
    EXPECT_FALSE(project.PltListSync);
}

// The line lost while a list write is read back: the controller acknowledged every record,
// so the write stands as written without the check, and the strip says it went unproven.
TEST_F(WindowLink, ReadBackCutShortLeavesTheWriteDoneButSaysItIsUnproven) {
    constexpr int Remotes = 60; // a read-back long enough to be caught under way
    Project& project = ReadListAndRenumber(Remotes);
    form->MBB_WRITEClick();
    ASSERT_TRUE(WaitFor(
        [&] {
            const TRW_thread* worker = form->Link()->Session().Worker();
            return worker && worker->GetMode() == _m_pltChk;
        },
        60s));
    sim->SetMuted(true);
    const QString unproven = WithArg(Text::CheckCut, ResourceText(64822));
    ASSERT_TRUE(
        WaitFor([&] { return Named<QLabel>(form, "Label_status")->text() == unproven; }, 60s))
        << Named<QLabel>(form, "Label_status")->text().toStdString();
    EXPECT_EQ(sim->Dump()["remotes"].toArray()[Remotes - 1].toObject()["serial"].toInt(),
              600000 + Remotes - 1);
    EXPECT_FALSE(project.PltList.AnyEdited());
}

// A list write cut by the line going away says how far the controller acknowledged it; on
// the line again, the next write reads the front back up to the first record the controller
// holds otherwise (the one in flight may have been stored), sends only the rest and then
// reads that back.
TEST_F(WindowLink, CutListWriteGoesOnWhereTheControllerAcknowledgedIt) {
    constexpr int Remotes = 300;
    Project& project = ReadListAndRenumber(Remotes);
    ModalAnswers answers{PressMessageButton(2)};
    CutListWrite(answers);
    const int acknowledged = form->Link()->Session().RecordsWritten();
    ASSERT_GE(acknowledged, 20);
    ASSERT_LT(acknowledged, Remotes);
    const QString count =
        QString::asprintf(qUtf8Printable(ResourceText(65157)), acknowledged, Remotes);
    EXPECT_EQ(answers.texts, QStringList{ResourceText(64930) + "\n" + count});
    EXPECT_EQ(Named<QLabel>(form, "Label_status")->text(),
              WithArg(Text::WriteCut, ResourceText(64823)) + " " + count);
    EXPECT_FALSE(project.PltListSync);

    // The same controller on the line again.
    Serve(HeldState());
    Connect();
    form->MBB_WRITEClick();
    ASSERT_TRUE(WaitFor([&] { return project.PltListSync; }, 60s));
    EXPECT_EQ(answers.Given(), 1) << "the list the cut write was confirmed for goes on unasked";
    QList<int> written;
    for (const QByteArray& request : sim->Requests())
        if (request[0] == Cmd::WriteRemote)
            written.append(uint8_t(request[1]) << 8 | uint8_t(request[2]));
    ASSERT_FALSE(written.isEmpty());
    const int kept = written.first();
    EXPECT_TRUE(kept == acknowledged || kept == acknowledged + 1) << kept;
    EXPECT_EQ(written.size(), Remotes - kept);
    EXPECT_EQ(written.last(), Remotes - 1);
    EXPECT_EQ(Count(Cmd::ReadRemote), kept + 1 + Remotes - kept)
        << "the front up to the first difference, then what was sent read back";
    EXPECT_EQ(Named<QLabel>(form, "Label_status")->text(),
              ResourceText(64970) + " " + CountText(64969, Remotes));
    for (const QJsonValue& v : sim->Dump()["remotes"].toArray())
        EXPECT_EQ(v.toObject()["serial"].toInt(), 600000 + v.toObject()["index"].toInt());
}

// A cut write resumes only on the same controller for the same list: on another controller
// of the same type, or after an edit of a record already written, the list goes whole.
struct ResumeCase {
    const char* name;
    bool otherController;
    bool editedWritten;
};

class WindowResume : public WindowLink, public ::testing::WithParamInterface<ResumeCase> {};

TEST_P(WindowResume, NeverContinuesAWriteThatNoLongerFits) {
    constexpr int Remotes = 120;
    Project& project = ReadListAndRenumber(Remotes);
    ModalAnswers answers{PressMessageButton(2)};
    CutListWrite(answers);

    SimState held = HeldState();
    if (GetParam().otherController)
        held.status[9] = 'X';
    if (GetParam().editedWritten)
        project.PltList[3].setNazwa(QStringLiteral("Furtka"));
    Serve(std::move(held));
    Connect();
    if (GetParam().otherController)
        answers.Add(PressMessageButton(1)); // written to this controller all the same
    answers.Add(PressMessageButton(1));     // not synced: everything is written
    form->MBB_WRITEClick();
    ASSERT_TRUE(WaitFor([&] { return project.PltListSync; }, 60s));
    EXPECT_EQ(Count(Cmd::WriteRemote), Remotes) << "the whole list, nothing resumed";
    EXPECT_EQ(sim->Dump()["remotes"].toArray()[3].toObject()["name"].toString(),
              project.PltList[3].nazwa().trimmed());
}

INSTANTIATE_TEST_SUITE_P(Cases, WindowResume,
                         ::testing::Values(ResumeCase{"AnotherController", true, false},
                                           ResumeCase{"EditedSinceTheCut", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Every write reads the controller's slot bits again: another writer may have added a remote
// since the last write, and the backup of the next one must hold it.
TEST_F(WindowLink, SecondWriteBacksUpWhatAnotherWriterAddedSinceTheFirst) {
    Project& project = ReadListWithTheCheckOn(3);
    SetWriteGuards(QStringLiteral("1"));
    project.PltList[0].setNazwa(QStringLiteral("Brama"));
    ModalAnswers answers{SaveChanges()};
    form->MBB_WRITEClick();
    ASSERT_TRUE(form->ProjectHeld());
    ASSERT_TRUE(WaitFor([&] { return !form->ProjectHeld(); }, 30s));
    const QList<Backups::Entry> first = MadeBackups();
    ASSERT_EQ(first.size(), 1);

    WriteAsAnotherProgram(7, 7777, QStringLiteral("Obcy"));
    if (HasFatalFailure())
        return;
    RunIdleSpans(2);

    project.PltList[1].setNazwa(QStringLiteral("Furtka"));
    answers.Add(SaveChanges());
    form->MBB_WRITEClick();
    ASSERT_TRUE(WaitFor([&] { return !form->ProjectHeld(); }, 30s));
    const QList<Backups::Entry> backups = MadeBackups();
    ASSERT_EQ(backups.size(), 2);
    const QString second =
        backups[0].fileName == first[0].fileName ? backups[1].fileName : backups[0].fileName;
    EXPECT_EQ(BackupRemotes(second).value(7), 7777u);
}

// While a list write runs the project holds still: no cell takes an edit, the commands that
// change it are refused with a word, and at the end the controller holds what is marked
// written.
TEST_F(WindowLink, ProjectHoldsStillWhileAListWriteRunsAndEndsAsTheControllerHoldsIt) {
    Project& project = ReadListAndRenumber(120);
    form->MBB_WRITEClick();
    ASSERT_TRUE(WaitFor([&] { return Count(Cmd::WriteRemote) > 5; }, 60s));
    ASSERT_TRUE(form->ProjectHeld());
    RemoteListPage* page = form->RemotePage();
    PltTableModel* model = ListModel(page);
    const QModelIndex name = model->index(100, PltGrid::ColName);
    EXPECT_FALSE(model->flags(name) & Qt::ItemIsEditable);
    EXPECT_FALSE(model->setData(name, QStringLiteral("Furtka"), Qt::EditRole));
    EXPECT_FALSE(Named<TMyBitBtn>(page, "MBB_add")->isEnabled());
    page->PasteRows();
    EXPECT_EQ(Named<QLabel>(form, "Label_status")->text(), ResourceText(65150));
    const QString nameBefore = project.ZVcfg.nazwa();
    QTest::keyClicks(Named<QLineEdit>(form->SettingsPage(), "Edit_ZVname"), "Inna");
    EXPECT_EQ(project.ZVcfg.nazwa(), nameBefore);

    ASSERT_TRUE(WaitFor([&] { return !form->ProjectHeld(); }, 60s));
    EXPECT_TRUE(project.PltListSync);
    EXPECT_TRUE(model->flags(name) & Qt::ItemIsEditable);
    const QJsonArray stored = sim->Dump()["remotes"].toArray();
    ASSERT_EQ(stored.size(), project.PltList.size());
    for (int i = 0; i < project.PltList.size(); ++i) {
        EXPECT_FALSE(project.PltList[i].Edited()) << i;
        EXPECT_EQ(stored[i].toObject()["name"].toString(), project.PltList[i].nazwa().trimmed())
            << i;
    }
}

// A list transfer says in the strip what it does and how far it has got, the read made for
// the backup before a write included.
TEST_F(WindowLink, ListTransfersSayWhatTheyDoAndHowFar) {
    SimState state;
    state.AddRemotes(0, 60, 500000);
    Start(std::move(state));
    RegWriteStr(InstallKey(), SettingsKeys::VerifyWrites, QStringLiteral("1"));
    SetWriteGuards(QStringLiteral("1"));
    Connect();
    for (int i = 0; i < 60; ++i)
        form->CurrentProject().PltList.GenerateNewPlt(600000 + uint32_t(i));
    QStringList seen;
    ModalAnswers answers{PressMessageButton(1), SaveChanges()};
    form->MBB_WRITEClick();
    ASSERT_TRUE(WaitFor(
        [&] {
            const QString text = Named<QLabel>(form, "Label_status")->text();
            if (seen.isEmpty() || seen.last() != text)
                seen.append(text);
            return form->CurrentProject().PltListSync;
        },
        60s));
    const auto said = [&seen](int text, int total) {
        QStringList parts = ResourceText(text).split(QStringLiteral("%d"));
        for (QString& part : parts)
            part = QRegularExpression::escape(part);
        const QRegularExpression line(QLatin1Char('^') + parts.join(QStringLiteral("(\\d+)")) +
                                      QLatin1Char('$'));
        return std::any_of(seen.cbegin(), seen.cend(), [&](const QString& s) {
            const QRegularExpressionMatch match = line.match(s);
            return match.hasMatch() && match.captured(2).toInt() == total;
        });
    };
    EXPECT_TRUE(said(65152, 60)) << seen.join('\n').toStdString();
    EXPECT_TRUE(said(65154, 60)) << seen.join('\n').toStdString();
    EXPECT_TRUE(said(65155, 60)) << seen.join('\n').toStdString();
}

// A write over a list the window knows sends only what differs from it: one name changed in
// a project that is no longer marked as the controller's (as after opening its file) writes
// and reads back one record, not the whole list.
TEST_F(WindowLink, OneChangeWritesAndChecksOneRecord) {
    Project& project = ReadListWithTheCheckOn(200);
    SetWriteGuards(QStringLiteral("1"));
    project.PltListSync = false;
    project.PltList[150].setNazwa(QStringLiteral("Furtka"));
    const int readsBefore = Count(Cmd::ReadRemote);
    ModalAnswers answers{PressMessageButton(1), SaveChanges()};
    form->MBB_WRITEClick();
    ASSERT_TRUE(WaitFor([&] { return project.PltListSync; }, 60s));
    EXPECT_EQ(answers.Given(), 2);
    ASSERT_EQ(Count(Cmd::WriteRemote), 1);
    EXPECT_EQ(uint8_t(sim->Requests()[Codes().indexOf(Cmd::WriteRemote)][2]), 150);
    EXPECT_EQ(Count(Cmd::ReadRemote) - readsBefore, 1) << "the one record read back";
    EXPECT_EQ(sim->Dump()["remotes"].toArray()[150].toObject()["name"].toString(), "Furtka");
    EXPECT_FALSE(project.PltList[150].Edited());
}

// A remote deleted near the front: the changes page offers to leave the others in place with
// what each choice costs, and the choice made is written and remembered.
TEST_F(WindowLink, DeletionCanLeaveEveryOtherRemoteInPlace) {
    Project& project = ReadListWithTheCheckOn(40);
    SetWriteGuards(QStringLiteral("1"));
    project.PltList[10].setSn(0); // deleted, as "Usuń" marks it
    QString offered;
    ModalAnswers answers{[&offered](QWidget* modal) {
        auto* page = qobject_cast<TFormChanges*>(modal);
        if (!page)
            return;
        auto* keep = Named<TMyCheckBox>(page, "CB_keepPositions");
        offered = keep->isVisible() ? keep->text() : "";
        keep->setChecked(true);
        Named<TMyBitBtn>(page, "MBB_save")->click();
    }};
    form->MBB_WRITEClick();
    ASSERT_TRUE(form->ProjectHeld());
    ASSERT_TRUE(WaitFor([&] { return !form->ProjectHeld(); }, 60s));
    EXPECT_TRUE(project.PltListSync);
    EXPECT_EQ(offered, QString::asprintf(qUtf8Printable(ResourceText(65156)), 1, 2))
        << "one slot cleared, or 29 records moved and one cleared, each read back";
    EXPECT_EQ(Count(Cmd::WriteRemote), 1) << "only slot 10 cleared";
    const QMap<int, uint32_t> held = ControllerRemotes();
    EXPECT_EQ(held.size(), 39);
    EXPECT_FALSE(held.contains(10));
    EXPECT_EQ(held.value(39), 500039u);
    EXPECT_EQ(RegReadStr(InstallKey(), SettingsKeys::KeepPositions), "1");
    EXPECT_EQ(project.PltList.size(), 39);
}

// Every write reads the connected controller's status first: a project opened from a file
// carries another controller's status, which never stands for the one on the line.
TEST_F(WindowLink, WriteOfAnOpenedProjectChecksTheConnectedControllersFirmwareFirst) {
    Start(SimStateFrom(R"({"firmware": "1.01 2018-02-01",
                           "remotes": [{"index": 5, "serial": 555}]})"));
    QByteArray config(42, '\0');
    config[0] = Cmd::ReadConfig;
    config[1] = 20;
    TCfgClass cfg;
    cfg.SetData(config);
    TStatClass status;
    status.SetData(StatusBytes(4, "OSZ1024"), false);
    PltList remotes;
    remotes.GenerateNewPlt(4242);
    const QString file = store.dir.filePath("osiedle.zv");
    ASSERT_TRUE(SaveProject(file, windows->keys.Fpss, cfg, status, remotes));
    form->SetFileQuestions({{}, [&](QWidget*, const QString&, const QString&) { return file; }});
    form->MP_LoadClick();
    ASSERT_EQ(form->CurrentProject().PltList.size(), 1);

    ModalAnswers answers{PressMessageButton(2), PressMessageButton(2), PressMessageButton(2)};
    form->MBB_WRITEClick();
    ASSERT_TRUE(WaitFor([&] { return !form->Port()->Enabled(); }, 30s));
    ASSERT_TRUE(WaitFor([&] { return answers.Given() >= 1; }, 10s));
    EXPECT_EQ(answers.titles.first(), ResourceText(64833));
    EXPECT_EQ(Count(Cmd::WriteConfig), 0);
    EXPECT_EQ(Count(Cmd::WriteRemote), 0);
    EXPECT_TRUE(MadeBackups().isEmpty());
}

// A project read from one controller and written to another asks first, naming both; the
// backup is named after the controller on the line.
TEST_F(WindowLink, WriteToAnotherControllerNamesBothAndAsksFirst) {
    Start(SimStateFrom(R"({"ident": {"chars": "OSZ1024"}, "config": {"name": "Osiedle Zielone"},
                           "remotes": [{"index": 0, "serial": 1000}]})"));
    Connect();
    form->MBB_READClick();
    ASSERT_TRUE(WaitFor([&] { return form->CurrentProject().PltListSync; }, 30s));
    form->StopLinkAndClosePort();

    QString error;
    SimState other;
    ASSERT_TRUE(
        other.FromJson(QJsonDocument::fromJson(R"({"ident": {"chars": "BRW0040"}, "config": {"name":
            "Brama wjazdowa"}, "remotes": [{"index": 3, "serial": 333}]})")
                           .object(),
                       &error))
        << error.toStdString();
    Serve(std::move(other));
    form->CurrentProject().PltList[0].setNazwa(QStringLiteral("Brama"));

    ModalAnswers answers{PressMessageButton(2)};
    form->MBB_WRITEClick();
    ASSERT_TRUE(WaitFor([&] { return answers.Given() == 1; }, 30s));
    const QString question = answers.texts.value(0);
    for (const char* named : {"OSZ1024", "Osiedle Zielone", "BRW0040", "Brama wjazdowa"})
        EXPECT_TRUE(question.contains(QLatin1String(named))) << question.toStdString();
    WaitForQueueAndTwoPolls();
    EXPECT_EQ(Count(Cmd::WriteConfig), 0);
    EXPECT_EQ(Count(Cmd::WriteRemote), 0);

    answers.Add(PressMessageButton(1)); // "Wyślij dane" to this one
    answers.Add(PressMessageButton(1)); // the list is not this controller's: written whole
    form->MBB_WRITEClick();
    ASSERT_TRUE(
        WaitFor([&] { return Count(Cmd::WriteRemote) > 0 && form->Link()->QueueEmpty(); }, 30s));
    WaitForQueueAndTwoPolls();
    const QList<Backups::Entry> backups = MadeBackups();
    ASSERT_EQ(backups.size(), 1);
    TCfgClass cfg;
    TStatClass status;
    PltList held;
    ASSERT_TRUE(LoadProject(backups[0].fileName, windows->keys.Fpss, cfg, status, held));
    EXPECT_TRUE(status.ShownZVsn().contains(QLatin1String("BRW0040")));
    EXPECT_EQ(answers.texts.value(2), ResourceText(64812)) << "asked to write every remote";
    EXPECT_EQ(sim->Dump()["remotes"].toArray()[0].toObject()["serial"].toInt(), 1000);
}

// The setting decides whether a write is read back: the configuration right after it is
// written, then every record written.
class WindowVerifySetting : public WindowLink, public ::testing::WithParamInterface<bool> {};

TEST_P(WindowVerifySetting, DecidesTheReadBack) {
    const bool on = GetParam();
    SimState state;
    state.AddRemotes(0, 5, 500000);
    Start(std::move(state));
    RegWriteStr(InstallKey(), SettingsKeys::VerifyWrites, on ? "1" : "0");
    Connect();
    form->MBB_READClick();
    ASSERT_TRUE(WaitFor([&] { return form->CurrentProject().PltListSync; }, 30s));
    form->CurrentProject().PltList[3].setNazwa(QStringLiteral("Brama"));
    const int readsBefore = Count(Cmd::ReadRemote);
    form->MBB_WRITEClick();
    WaitForQueueAndTwoPolls();
    const QByteArray codes = Codes();
    const int configWrite = codes.indexOf(Cmd::WriteConfig);
    ASSERT_GE(configWrite, 0);
    EXPECT_EQ(codes[configWrite + 1] == Cmd::ReadConfig, on);
    EXPECT_EQ(Count(Cmd::ReadRemote) - readsBefore, on ? 1 : 0);
    EXPECT_EQ(Named<QLabel>(form, "Label_status")->text(),
              on ? ResourceText(64970) + " " + CountText(64969, 1)
                 : ResourceText(Text::ConfigWritten) + " " + CountText(Text::RemotesWritten, 1));
    EXPECT_TRUE(form->CurrentProject().PltListSync);
}

INSTANTIATE_TEST_SUITE_P(OnAndOff, WindowVerifySetting, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "On" : "Off"; });

// The two check boxes of the settings page are what the write reads.
TEST_F(WindowLink, SettingsPageStoresTheWriteGuards) {
    Start(SimState{});
    TFormKONF* konf = windows->FormKONF;
    for (const bool on : {true, false}) {
        ModalAnswers page{[konf, on](QWidget*) {
            Named<QCheckBox>(konf, "CB_backupRead")->setChecked(on);
            Named<QCheckBox>(konf, "CB_showChanges")->setChecked(!on);
            Named<QCheckBox>(konf, "CB_verifyWrites")->setChecked(on);
            Named<TMyBitBtn>(konf, "MyBitBtn2")->click(); // OK
        }};
        form->MBB_menuClick();
        form->MP_konfClick();
        ASSERT_EQ(page.Given(), 1);
        EXPECT_EQ(RegReadStr(InstallKey(), SettingsKeys::BackupListRead), on ? "1" : "0");
        EXPECT_EQ(RegReadStr(InstallKey(), SettingsKeys::ShowChanges), on ? "0" : "1");
        EXPECT_EQ(RegReadStr(InstallKey(), SettingsKeys::VerifyWrites), on ? "1" : "0");
    }
}

} // namespace
