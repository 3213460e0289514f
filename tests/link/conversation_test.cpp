// The conversation on its own: the real port on a pseudo-terminal against the emulator, its
// questions answered by a script. Unless a test asks for real time, the link's clock moves
// only while nothing is in flight on the line, so a reply is never taken for a lost one and
// asked again however slowly the machine runs, and requests can be counted exactly.
#include "device/clock.h"
#include "device/frame.h"
#include "link/conversation.h"
#include "support/event_wait.h"
#include "support/hang_report.h"
#include "support/line_quiet.h"
#include "support/scripted_questions.h"
#include "support/test_app.h"
#include "zvsim/sim_server.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace {

using namespace std::chrono_literals;
using Answer = LinkQuestions::Answer;

SimState SimStateFrom(const char* json) {
    SimState state;
    QString error;
    EXPECT_TRUE(state.FromJson(QJsonDocument::fromJson(json).object(), &error))
        << error.toStdString();
    return state;
}

// Serial numbers by position.
using Held = QMap<int, uint32_t>;

Held HeldBy(const QList<QByteArray>& records) {
    Held out;
    for (const QByteArray& record : records)
        out.insert(TpilotClass(record).idx(), TpilotClass(record).sn());
    return out;
}

Held HeldBy(const SimState& state) {
    Held out;
    for (const auto& [index, record] : state.remotes)
        out.insert(index, TpilotClass(record).sn());
    return out;
}

// What a conversation reported, as its signals said.
struct Reports {
    explicit Reports(Conversation& talk) {
        QObject::connect(&talk, &Conversation::StatusRead, [this] { ++statusReads; });
        QObject::connect(&talk, &Conversation::ConfigRead,
                         [this](const QByteArray& answer) { config = answer; });
        QObject::connect(&talk, &Conversation::PasswordRefused, [this] { passwordRefused = true; });
        QObject::connect(&talk, &Conversation::FirmwareRefused, [this] { firmwareRefused = true; });
        QObject::connect(&talk, &Conversation::ListReading,
                         [this](const QByteArray& bits, const QList<QByteArray>& records) {
                             if (!bits.isEmpty())
                                 listed.clear();
                             listed += records;
                         });
        QObject::connect(&talk, &Conversation::ListRead, [this](int n) { listRead = n; });
        QObject::connect(&talk, &Conversation::ListWritten,
                         [this](const ListWriteResult& result) { written = result; });
        QObject::connect(&talk, &Conversation::BackupSaved,
                         [this](const QString& file) { backup = file; });
        QObject::connect(&talk, &Conversation::Cut, [this](const TransferCut& c) { cut = c; });
        QObject::connect(&talk, &Conversation::WriteResumed,
                         [this](int held, int) { resumedAfter = held; });
        QObject::connect(&talk, &Conversation::WriteEnded,
                         [this](bool finished) { ended = finished; });
        QObject::connect(&talk, &Conversation::NoAnswer, [this] { failed = true; });
        QObject::connect(&talk, &Conversation::LineLost, [this] { failed = true; });
    }
    int statusReads = 0;
    QByteArray config;
    bool passwordRefused = false;
    bool firmwareRefused = false;
    QList<QByteArray> listed;
    std::optional<int> listRead;
    std::optional<ListWriteResult> written;
    QString backup;
    std::optional<TransferCut> cut;
    std::optional<int> resumedAfter;
    std::optional<bool> ended;
    bool failed = false;
};

class ConversationTest : public ::testing::Test {
protected:
    enum Time { LineTime, RealTime };

    ConversationTest() { TestApp(); }
    ~ConversationTest() override {
        talk.reset(); // its worker stops before the clock and the emulator it reads go
        inForce.reset();
    }

    // A new emulator holding `state`, and a new conversation unless `keep`.
    void Serve(SimState state, SimOptions options = {}, Time time = LineTime, bool keep = false) {
        if (talk)
            talk->Close();
        if (!keep) {
            talk.reset();
            talk = std::make_unique<Conversation>(q);
            reports = std::make_unique<Reports>(*talk);
        }
        // The session's byte counts run on across emulators; the line is compared from here.
        handedBase = talk->Session().BytesHanded();
        receivedBase = talk->Session().rxl.Received();
        if (time == LineTime && !inForce) {
            clock.lineQuiet = [this] {
                const SimServer::Traffic line = sim->LineTraffic();
                const LinkSession& link = talk->Session();
                return !line.plugged ||
                       (!line.busy && line.read == link.BytesHanded() - handedBase &&
                        line.written == link.rxl.Received() - receivedBase);
            };
            inForce.emplace(clock);
        }
        sim = std::make_unique<SimServer>(SimController(std::move(state)), std::move(options));
        QString error;
        ASSERT_TRUE(sim->Start(&error)) << error.toStdString();
        talk->Port().setDeviceName(sim->DevicePath());
    }
    // Opens the port and waits for the configuration, a refusal or a failure.
    void Connect() {
        ASSERT_TRUE(talk->Open()) << talk->Port().OpenError().toStdString();
        ASSERT_TRUE(WaitFor(
            [&] {
                return !reports->config.isEmpty() || reports->passwordRefused ||
                       reports->firmwareRefused || reports->failed;
            },
            20s));
    }
    void ReadList() {
        talk->ReadList();
        ASSERT_TRUE(WaitFor([&] { return reports->listRead || reports->failed; }, 60s));
        ASSERT_TRUE(reports->listRead);
    }
    void Write(const WritePlan& plan) {
        reports->ended.reset();
        talk->Write(plan);
        ASSERT_TRUE(WaitFor([&] { return reports->ended.has_value(); }, 60s));
    }
    // A write of `list` with the backup in the test's folder.
    WritePlan PlanOf(const PltList& list) const {
        WritePlan plan;
        plan.list = list;
        plan.backupFolder = backups.path();
        plan.backupKey = QStringLiteral("klucz-testowy");
        return plan;
    }
    // The remotes of `state` as the program's list, each as read (not edited).
    static PltList ListOf(const SimState& state) {
        PltList list([type = uint8_t(state.status[1])] { return type; });
        for (const auto& entry : state.remotes)
            list.Append(entry.second);
        for (int i = 0; i < list.size(); ++i)
            list[i].CopyDt2bck();
        return list;
    }

    int Count(char code) const {
        int n = 0;
        for (const QByteArray& request : sim->Requests())
            n += !request.isEmpty() && request[0] == code;
        return n;
    }
    // Positions of the remotes written, in order.
    QList<int> WrittenPositions() const {
        QList<int> out;
        for (const QByteArray& request : sim->Requests())
            if (request.size() > 2 && request[0] == Cmd::WriteRemote)
                out.append(uint8_t(request[1]) << 8 | uint8_t(request[2]));
        return out;
    }
    SimState Dumped() const {
        SimState state;
        QString error;
        EXPECT_TRUE(state.FromJson(sim->Dump(), &error)) << error.toStdString();
        return state;
    }
    int BackupCount() const { return int(QDir(backups.path()).entryList(QDir::Files).size()); }

    HangReport hangReport{std::chrono::seconds(100)};
    QTemporaryDir backups;
    WaitClock clock{Clock::Millis(1)};
    std::optional<ScopedClock> inForce;
    uint64_t handedBase = 0;
    uint64_t receivedBase = 0;
    std::unique_ptr<SimServer> sim;
    ScriptedQuestions q;
    std::unique_ptr<Conversation> talk;
    std::unique_ptr<Reports> reports;
};

// How a connection ends: the configuration read, or the port closed after a refusal.
enum class Outcome { Connected, PasswordRefused, FirmwareRefused };

struct ConnectCase {
    const char* name;
    const char* state;
    QString held;  // the password the project holds
    Answer answer; // to the password question
    bool asked;
    Outcome outcome;
};

void PrintTo(const ConnectCase& c, std::ostream* os) {
    *os << c.name;
}

class Connecting : public ConversationTest, public ::testing::WithParamInterface<ConnectCase> {};

// The status and configuration come as the controller holds them; a password the project
// lacks is asked for once, and a refusal of it or of the firmware leaves the port closed.
TEST_P(Connecting, ReportsTheControllerOrClosesThePort) {
    const ConnectCase& c = GetParam();
    const SimState state = SimStateFrom(c.state);
    q.passwords = {c.held, c.held};
    q.password = c.answer;
    ASSERT_NO_FATAL_FAILURE(Serve(state));
    ASSERT_NO_FATAL_FAILURE(Connect());
    EXPECT_EQ(q.asked, c.asked ? QStringList{"password"} : QStringList{});
    EXPECT_EQ(q.passwordGiven, c.asked ? QStringLiteral("tajne") : QString());
    EXPECT_EQ(reports->passwordRefused, c.outcome == Outcome::PasswordRefused);
    EXPECT_EQ(reports->firmwareRefused, c.outcome == Outcome::FirmwareRefused);
    if (c.outcome != Outcome::Connected) {
        EXPECT_TRUE(reports->config.isEmpty());
        EXPECT_FALSE(talk->Port().Enabled());
        EXPECT_FALSE(talk->Running());
        return;
    }
    ASSERT_EQ(reports->config, state.config);
    EXPECT_EQ(talk->Status().GetData(), state.status);
    EXPECT_TRUE(talk->PasswordChecked());
    // The polls that follow ask nothing again.
    const int polled = reports->statusReads;
    ASSERT_TRUE(WaitFor([&] { return reports->statusReads >= polled + 2; }, 20s));
    EXPECT_EQ(q.asked.size(), c.asked ? 1 : 0);
    EXPECT_TRUE(talk->Port().Enabled());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Connecting,
    ::testing::Values(ConnectCase{"NoPassword", R"({"config": {"name": "Brama"}})", "", Answer::No,
                                  false, Outcome::Connected},
                      ConnectCase{"PasswordHeld", R"({"config": {"password": "tajne"}})", "tajne",
                                  Answer::No, false, Outcome::Connected},
                      ConnectCase{"PasswordGiven", R"({"config": {"password": "tajne"}})", "inne",
                                  Answer::Yes, true, Outcome::Connected},
                      ConnectCase{"PasswordNotGiven", R"({"config": {"password": "tajne"}})",
                                  "inne", Answer::No, true, Outcome::PasswordRefused},
                      ConnectCase{"NewerFirmware", R"({"firmware": "1.01 2018-02-01"})", "",
                                  Answer::No, false, Outcome::FirmwareRefused}),
    [](const auto& info) { return std::string(info.param.name); });

// Every seventh request answered past the exchange's time-out, in real time on a line paced
// as at 19200 baud: the late replies and the repeats' replies both arrive, and the list read
// still holds each remote of the controller once.
TEST_F(ConversationTest, ListReadWithLateRepliesHoldsEachRemoteOnce) {
    SimState state;
    state.AddRemotes(0, 40, 100001);
    SimOptions options;
    options.pace = true;
    options.lateEvery = 7;
    ASSERT_NO_FATAL_FAILURE(Serve(state, options, RealTime));
    ASSERT_NO_FATAL_FAILURE(Connect());
    ASSERT_NO_FATAL_FAILURE(ReadList());
    EXPECT_GT(sim->Requests().size(), 2 + 4 + 40) << "no late reply was waited for";
    EXPECT_EQ(*reports->listRead, 40);
    EXPECT_EQ(reports->listed.size(), 40) << "a remote reported twice";
    EXPECT_EQ(HeldBy(reports->listed), HeldBy(state));
}

// One name changed in a list just read: the write sends that record alone and reads back
// that record alone.
TEST_F(ConversationTest, OneChangeWritesAndChecksOneRecord) {
    SimState state;
    state.AddRemotes(0, 50, 500000);
    ASSERT_NO_FATAL_FAILURE(Serve(state));
    ASSERT_NO_FATAL_FAILURE(Connect());
    ASSERT_NO_FATAL_FAILURE(ReadList());
    PltList list([type = talk->Status().Typ()] { return type; });
    for (const QByteArray& record : reports->listed)
        list.Append(record);
    for (int i = 0; i < list.size(); ++i)
        list[i].CopyDt2bck();
    list[30].setNazwa(QStringLiteral("Furtka"));
    WritePlan plan = PlanOf(list);
    plan.listSync = true;
    plan.verify = true;
    const int requestsBefore = int(sim->Requests().size());
    ASSERT_NO_FATAL_FAILURE(Write(plan));
    EXPECT_TRUE(*reports->ended);
    ASSERT_EQ(WrittenPositions(), QList<int>{30});
    int readBack = 0;
    const QList<QByteArray> requests = sim->Requests();
    for (int i = requestsBefore; i < requests.size(); ++i)
        readBack += requests[i][0] == Cmd::ReadRemote;
    EXPECT_EQ(readBack, 1) << "the one record read back, and no list read for the backup";
    ASSERT_TRUE(reports->written);
    EXPECT_TRUE(reports->written->verified);
    EXPECT_TRUE(reports->written->differing.isEmpty());
    EXPECT_EQ(TpilotClass(Dumped().remotes.at(30)).nazwa().trimmed(), QStringLiteral("Furtka"));
    EXPECT_EQ(BackupCount(), 1);
}

class OtherController : public ConversationTest, public ::testing::WithParamInterface<bool> {};

// A plan read from one controller and written to another names both and asks first; no
// writes nothing and makes no backup, yes writes the whole list, not only its edits.
TEST_P(OtherController, AsksFirstNamingBoth) {
    const bool confirmed = GetParam();
    const SimState source = SimStateFrom(R"({"ident": {"chars": "OSZ1024"},
        "config": {"name": "Osiedle Zielone"},
        "remotes": [{"index": 0, "serial": 1000}, {"index": 1, "serial": 1001}]})");
    const SimState connected = SimStateFrom(R"({"ident": {"chars": "BRW0040"},
        "config": {"name": "Brama wjazdowa"}, "remotes": [{"index": 3, "serial": 333}]})");
    ASSERT_NO_FATAL_FAILURE(Serve(connected));
    ASSERT_NO_FATAL_FAILURE(Connect());
    PltList list = ListOf(source);
    list[0].setNazwa(QStringLiteral("Brama")); // the one edit of a list held in sync
    WritePlan plan = PlanOf(list);
    plan.config = TCfgClass();
    plan.config->SetData(source.config);
    plan.listSync = true;
    plan.backupListRead = false;
    plan.sourceStatus.SetData(source.status, false);
    plan.sourceName = QStringLiteral("Osiedle Zielone");
    q.another = confirmed;
    ASSERT_NO_FATAL_FAILURE(Write(plan));
    for (const char* named : {"OSZ1024", "Osiedle Zielone"})
        EXPECT_TRUE(q.project.contains(QLatin1String(named))) << q.project.toStdString();
    for (const char* named : {"BRW0040", "Brama wjazdowa"})
        EXPECT_TRUE(q.connected.contains(QLatin1String(named))) << q.connected.toStdString();
    EXPECT_EQ(*reports->ended, confirmed);
    if (!confirmed) {
        EXPECT_EQ(q.asked, QStringList{"another"});
        EXPECT_EQ(Count(Cmd::WriteConfig), 0);
        EXPECT_EQ(Count(Cmd::WriteRemote), 0);
        EXPECT_EQ(BackupCount(), 0);
        return;
    }
    EXPECT_EQ(q.asked, (QStringList{"another", "whole"}));
    EXPECT_EQ(Count(Cmd::WriteConfig), 1);
    EXPECT_EQ(WrittenPositions(), (QList<int>{0, 1, 3})) << "both remotes, and 3 cleared";
    EXPECT_EQ(HeldBy(Dumped()), HeldBy(source));
    EXPECT_EQ(BackupCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(Answers, OtherController, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Yes" : "No"; });

struct ResumeCase {
    const char* name;
    bool sameConversation; // reconnected, it keeps the cut write; a new one is told to resume
};

void PrintTo(const ResumeCase& c, std::ostream* os) {
    *os << c.name;
}

class Resuming : public ConversationTest, public ::testing::WithParamInterface<ResumeCase> {};

// A list write cut by the line says how far the controller acknowledged it; on the line again
// the write reads back the front up to the first record the controller holds otherwise, sends
// only the rest and reads that back.
TEST_P(Resuming, CutListWriteGoesOnAfterWhatWasAcknowledged) {
    constexpr int Remotes = 60;
    constexpr int BeforeTheCut = 20;
    SimState state;
    state.AddRemotes(0, Remotes, 500000);
    SimOptions options;
    options.unplugAfter = BeforeTheCut;
    options.unplugCode = Cmd::WriteRemote;
    ASSERT_NO_FATAL_FAILURE(Serve(state, options));
    ASSERT_NO_FATAL_FAILURE(Connect());
    SimState planned;
    planned.AddRemotes(0, Remotes, 600000);
    WritePlan plan = PlanOf(ListOf(planned));
    plan.backupListRead = false;
    ASSERT_NO_FATAL_FAILURE(Write(plan));
    EXPECT_FALSE(*reports->ended);
    ASSERT_TRUE(reports->cut);
    EXPECT_EQ(reports->cut->what, TransferCut::What::ListWrite);
    EXPECT_EQ(reports->cut->acknowledged, BeforeTheCut);
    EXPECT_EQ(reports->cut->total, Remotes);

    // The same controller on the line again.
    const bool same = GetParam().sameConversation;
    ASSERT_NO_FATAL_FAILURE(Serve(Dumped(), {}, LineTime, same));
    reports->config.clear();
    ASSERT_NO_FATAL_FAILURE(Connect());
    plan.resume = !same;
    ASSERT_NO_FATAL_FAILURE(Write(plan));
    EXPECT_TRUE(*reports->ended);
    EXPECT_EQ(reports->resumedAfter, std::optional<int>(BeforeTheCut));
    const QList<int> written = WrittenPositions();
    ASSERT_FALSE(written.isEmpty());
    EXPECT_EQ(written.first(), BeforeTheCut);
    EXPECT_EQ(written.size(), Remotes - BeforeTheCut);
    EXPECT_EQ(Count(Cmd::ReadRemote), BeforeTheCut + 1 + Remotes - BeforeTheCut)
        << "the front up to the first difference, then what was sent";
    ASSERT_TRUE(reports->written);
    EXPECT_TRUE(reports->written->verified);
    EXPECT_TRUE(reports->written->differing.isEmpty());
    EXPECT_EQ(HeldBy(Dumped()), HeldBy(planned));
}

INSTANTIATE_TEST_SUITE_P(Cases, Resuming,
                         ::testing::Values(ResumeCase{"SameConversation", true},
                                           ResumeCase{"NewConversationTold", false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
