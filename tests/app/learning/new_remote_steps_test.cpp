// The add-remotes steps stepped tick by tick against a list owner of the test's own; a
// step stands for one 300 ms tick of the window's timer.
#include "app/learning/new_remote_steps.h"
#include "lang/text_table.h"

#include <QList>
#include <gtest/gtest.h>
#include <optional>
#include <utility>

namespace {

using Look = NewRemoteSteps::Look;
using Focus = NewRemoteSteps::Focus;

// Controller index meaning that the controller does not know the remote; the lookup below also
// returns it for a serial that is not in the list.
constexpr uint16_t NotKnown = 1024;

// The owner's side: the program's remote list, the latest learn notice, what was added.
struct Owner {
    QList<uint32_t> list;
    // Only the latest notice is kept; setting a new one before a tick replaces the old one.
    std::optional<std::pair<uint16_t, uint32_t>> notice; // controller index, serial number
    // Each added remote in order, with the name it was added under.
    QList<std::pair<uint32_t, QString>> added;

    NewRemoteCallbacks Callbacks() {
        return {[this](uint32_t sn) -> uint16_t {
                    // Serial 0 gets 0xFFFF, a value apart from both list positions and NotKnown.
                    if (sn == 0)
                        return 0xFFFF;
                    const int i = list.indexOf(sn);
                    return i < 0 ? NotKnown : uint16_t(i);
                },
                [this](uint16_t& index, uint32_t& sn, uint16_t& count) {
                    // When no notice is waiting, the serial is 0 and index keeps whatever the
                    // caller passed in.
                    sn = 0;
                    if (notice) {
                        index = notice->first;
                        sn = notice->second;
                        // The notice is cleared after being read, so each one is delivered on
                        // exactly one tick.
                        notice.reset();
                    }
                    count = uint16_t(list.size());
                },
                [this](uint32_t sn, const QString& name) {
                    added.append({sn, name});
                    // An added serial is also put in the list, so later lookups and counts see it.
                    list.append(sn);
                }};
    }
};

class Steps : public ::testing::Test {
protected:
    void SetUp() override {
        // callbacks is declared before steps, so it already exists when steps is built from it;
        // the owner's callbacks are copied in here, before ResetState and Start.
        callbacks = owner.Callbacks();
        steps.ResetState();
        steps.Start();
    }

    void Tick(int n = 1) {
        // Every tick must return Continue; a tick that returns anything else fails the test at
        // that point.
        for (int i = 0; i < n; ++i)
            ASSERT_EQ(steps.Step(), NewRemoteSteps::Outcome::Continue);
    }
    // A remote transmits; the controller reports it (1024: it does not know it).
    void Hear(uint32_t sn, uint16_t controllerIndex = NotKnown) {
        // The notice is set and then one tick runs, so the steps read it on that tick.
        owner.notice = std::make_pair(controllerIndex, sn);
        Tick();
    }
    // From the window showing to the first prompt.
    void ToPrompt() {
        Tick(2);
        ASSERT_EQ(steps.CurrentStep(), NewRemoteSteps::WaitForRemote);
    }
    // Ticks until the confirmation prompt; returns how many it took.
    int TicksToConfirmationPrompt() {
        int ticks = 0;
        // The limit of 20 keeps a broken step machine from looping forever; if the limit is hit,
        // the returned 20 fails the caller's check.
        while (steps.CurrentStep() != NewRemoteSteps::WaitForSecondPress && ticks < 20) {
            Tick();
            ++ticks;
        }
        return ticks;
    }
    const NewRemoteSteps::View& view() const { return steps.view(); }

    Owner owner;
    NewRemoteCallbacks callbacks;
    // Built from callbacks, which is an empty set until SetUp fills it.
    NewRemoteSteps steps{callbacks};
};

TEST_F(Steps, NewRemotePressedTwiceIsConfirmedWithAProposedName) {
    ToPrompt();
    EXPECT_EQ(view().info, ResourceText(64861));
    EXPECT_EQ(view().infoLook, Look::Prompt);
    EXPECT_EQ(steps.TakeFocus(), Focus::Serial);
    EXPECT_FALSE(view().retryEnabled);

    // An unknown remote is taken on its first reception, unlike a known one, which needs five.
    Hear(5551234);
    EXPECT_EQ(view().serial, QStringLiteral("5551234")) << "the field fills at once";
    EXPECT_EQ(steps.RxSN(), 5551234u);
    EXPECT_TRUE(view().retryEnabled);
    EXPECT_EQ(steps.TakeFocus(), Focus::Retry);
    EXPECT_EQ(view().diagnostic, QStringLiteral("Rx sn: 5551234 (nowy)"));
    EXPECT_EQ(view().info, ResourceText(64986)) << "let go";
    EXPECT_EQ(view().infoLook, Look::Wait);

    // Three pauses, then the prompt: about one second at 300 ms a tick.
    EXPECT_EQ(TicksToConfirmationPrompt(), 5);
    EXPECT_EQ(view().info, ResourceText(64987)) << "press again";
    EXPECT_EQ(view().infoLook, Look::Prompt);

    // A different serial during WaitForSecondPress leaves the step and the prompt as they were.
    Hear(7654321);
    EXPECT_EQ(steps.CurrentStep(), NewRemoteSteps::WaitForSecondPress)
        << "another remote changes nothing";
    EXPECT_EQ(view().info, ResourceText(64987));
    EXPECT_FALSE(view().okEnabled);

    Hear(5551234);
    EXPECT_EQ(steps.CurrentStep(), NewRemoteSteps::Confirmed);
    EXPECT_EQ(view().info, ResourceText(64793));
    EXPECT_EQ(view().infoLook, Look::Accepted);
    EXPECT_FALSE(view().serialEnabled);
    EXPECT_EQ(view().name, QStringLiteral("Pilot sn:5551234"));
    EXPECT_TRUE(view().nameEnabled);
    EXPECT_TRUE(view().nextEnabled && view().okEnabled);
    EXPECT_EQ(steps.TakeFocus(), Focus::Next);

    // Ten idle ticks do not move on from Confirmed; only Add or Next does.
    Tick(10);
    EXPECT_EQ(steps.CurrentStep(), NewRemoteSteps::Confirmed) << "waits for a button";
    // Add uses the edited name in place of the proposed "Pilot sn:…".
    steps.NameEdited(QStringLiteral("Brama garaż"));
    steps.Add();
    EXPECT_EQ(owner.added, (QList<std::pair<uint32_t, QString>>{{5551234, "Brama garaż"}}));
}

// A second press counts from the moment the window asks for it, never before: until then
// every press is dropped and the window says to let go of the remote.
TEST_F(Steps, AskToPressAgainShowsExactlyWhenASecondPressCounts) {
    ToPrompt();
    Hear(5551234);
    // The bound of 5 matches the five ticks of the pause; a press on any of them keeps the wait
    // text and does not count as a second press.
    for (int tick = 1; steps.CurrentStep() != NewRemoteSteps::WaitForSecondPress; ++tick) {
        ASSERT_LE(tick, 5);
        EXPECT_EQ(view().info, ResourceText(64986)) << "tick " << tick;
        EXPECT_EQ(view().infoLook, Look::Wait) << "tick " << tick;
        Hear(5551234);
    }
    EXPECT_EQ(view().info, ResourceText(64987));
    EXPECT_EQ(view().infoLook, Look::Prompt);
    Hear(5551234);
    EXPECT_EQ(steps.CurrentStep(), NewRemoteSteps::Confirmed);
}

TEST_F(Steps, ANoticeFromBeforeTheWindowOpenedIsDropped) {
    // This notice is waiting before the prompt; the first two ticks read it and throw it away.
    owner.notice = std::make_pair(NotKnown, 42u);
    ToPrompt();
    EXPECT_TRUE(view().serial.isEmpty());
    EXPECT_FALSE(owner.notice);
}

// A remote some list already holds fills the field only at its fifth reception in a row,
// and is then refused with its position.
TEST_F(Steps, KnownRemoteIsTakenOnlyAfterFiveReceptionsInARow) {
    struct Case {
        const char* what;
        uint16_t controllerIndex;
        QString shown;
    };
    // Positions are shown counted from 1: list index 4 gives poz.:5, and controller index 9 gives
    // 10.
    const Case cases[] = {
        {"in the program's list at 4", NotKnown, QStringLiteral("Pilot już wczytany (poz.:5)")},
        {"in the controller at 9", 9, QStringLiteral("Pilot już wczytany (poz.:10)")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The list and step state are reset for each case, so the first case's refusal and reset
        // do not carry over.
        owner.list = {11, 12, 13, 14, 999999};
        steps.Start();
        ToPrompt();
        Hear(999999, c.controllerIndex);
        Hear(999999, c.controllerIndex);
        // A different serial breaks the row, so the count for 999999 starts again from zero.
        Hear(11); // another known remote breaks the row
        for (int i = 0; i < 4; ++i) {
            Hear(999999, c.controllerIndex);
            // Receptions one to four of the new row leave the field empty and the prompt
            // unchanged.
            EXPECT_TRUE(view().serial.isEmpty()) << "reception " << i + 1;
            EXPECT_EQ(view().info, ResourceText(64861));
        }
        EXPECT_FALSE(view().diagnostic.isEmpty()) << "the technician's line sees each one";
        Hear(999999, c.controllerIndex);
        EXPECT_EQ(view().serial, QStringLiteral("999999"));
        EXPECT_EQ(view().info, c.shown);
        EXPECT_EQ(view().infoLook, Look::Refused);

        // About two seconds later the window starts over by itself.
        Tick(8);
        EXPECT_EQ(steps.CurrentStep(), NewRemoteSteps::Reset);
        Tick();
        EXPECT_TRUE(view().serial.isEmpty());
        EXPECT_TRUE(owner.added.isEmpty());
    }
}

TEST_F(Steps, TypedNumberIsConfirmedByAPressOfThatRemote) {
    ToPrompt();
    // A typed number stands in for the first press, but does not move the steps on at once.
    steps.SerialEdited(QStringLiteral("123"));
    Tick();
    EXPECT_EQ(view().info, ResourceText(64861)) << "typing may go on";
    EXPECT_EQ(TicksToConfirmationPrompt(), 5);
    // The second-press prompt uses a different text when the number was typed and no press was
    // heard.
    EXPECT_EQ(view().info, ResourceText(64862)) << "nothing was pressed yet";
    // 124 differs from the typed 123, so it is ignored.
    Hear(124);
    EXPECT_EQ(steps.CurrentStep(), NewRemoteSteps::WaitForSecondPress);
    Hear(123);
    EXPECT_EQ(steps.CurrentStep(), NewRemoteSteps::Confirmed);
    steps.Add();
    EXPECT_EQ(owner.added, (QList<std::pair<uint32_t, QString>>{{123, "Pilot sn:123"}}));
}

TEST_F(Steps, TypedNumberInTheListIsRefusedAndClearedAfterAPause) {
    // 123 is at index 2, so it is refused as poz.:3.
    owner.list = {7, 8, 123};
    ToPrompt();
    steps.SerialEdited(QStringLiteral("123"));
    Tick();
    EXPECT_EQ(view().info, QStringLiteral("Pilot już wczytany (poz.:3)"));
    EXPECT_EQ(view().infoLook, Look::Refused);
    // Nine ticks after the refusal the field is cleared; one more tick brings back the first
    // prompt.
    Tick(9);
    EXPECT_TRUE(view().serial.isEmpty());
    Tick();
    EXPECT_EQ(view().info, ResourceText(64861));
    EXPECT_EQ(view().infoLook, Look::Prompt);
}

TEST_F(Steps, ANumberThatIsNotOneIsIgnored) {
    ToPrompt();
    // "0" and "000" are zero, and 99999999999 is above the 32-bit maximum of 4294967295, so none
    // of them becomes RxSN.
    for (const char* text : {"0", "000", "99999999999"}) {
        steps.SerialEdited(QString::fromLatin1(text));
        Tick(3);
        EXPECT_EQ(steps.CurrentStep(), NewRemoteSteps::WaitForRemote) << text;
        EXPECT_EQ(steps.RxSN(), 0u) << text;
    }
}

TEST_F(Steps, SecondPressOfARemoteTheControllerKnowsIsRefused) {
    ToPrompt();
    steps.SerialEdited(QStringLiteral("4321"));
    TicksToConfirmationPrompt();
    // A second press reported with controller index 7 is refused and shown as (8), counted from 1.
    Hear(4321, 7);
    EXPECT_EQ(view().info, QStringLiteral("Pilot już wczytany: 4321 (8)"));
    EXPECT_EQ(view().infoLook, Look::Refused);
    // The refusal sends the steps back to step 0.
    EXPECT_EQ(steps.CurrentStep(), 0);
}

TEST_F(Steps, NextAddsAndIsReadyForTheNextRemote) {
    ToPrompt();
    Hear(1000001);
    TicksToConfirmationPrompt();
    Hear(1000001);
    // Next adds the confirmed remote and starts over for another one, without closing.
    steps.Next();
    Tick();
    EXPECT_TRUE(view().serial.isEmpty() && view().name.isEmpty());
    EXPECT_TRUE(view().serialEnabled);
    EXPECT_FALSE(view().nameEnabled || view().nextEnabled || view().okEnabled);
    // TotalCnt comes from the count callback, and the list now holds the one added serial.
    EXPECT_EQ(steps.TotalCnt(), 1);
    Tick();
    Hear(1000002);
    TicksToConfirmationPrompt();
    Hear(1000002);
    EXPECT_EQ(view().name, QStringLiteral("Pilot sn:1000002"));
    steps.Next();
    EXPECT_EQ(owner.added.size(), 2);
    EXPECT_EQ(owner.added.last().first, 1000002u);
}

TEST_F(Steps, FullListEndsTheWindow) {
    // 1024 entries fill the list.
    for (uint32_t sn = 1; sn <= 1024; ++sn)
        owner.list.append(sn);
    // The first tick reads the count and still returns Continue; the following Step then reports
    // ListFull.
    Tick();
    EXPECT_EQ(steps.TotalCnt(), 1024);
    EXPECT_EQ(steps.Step(), NewRemoteSteps::Outcome::ListFull);
    EXPECT_EQ(steps.CurrentStep(), 0);
}

TEST_F(Steps, DiagnosticLineStaysTenTicks) {
    ToPrompt();
    steps.SerialEdited(QStringLiteral("55"));
    TicksToConfirmationPrompt();
    Hear(66);
    EXPECT_EQ(view().diagnostic, QStringLiteral("Rx: sn=66 (nowy)"));
    // The diagnostic line is still shown after ten ticks.
    Tick(10);
    EXPECT_FALSE(view().diagnostic.isEmpty());
    // It is cleared on the eleventh tick.
    Tick();
    EXPECT_TRUE(view().diagnostic.isEmpty());
}

TEST(StepsWithoutOwner, NothingHappensUntilTheCallbacksAreGiven) {
    NewRemoteCallbacks none;
    // The callbacks are all empty, so polling, lookup and adding are unavailable.
    NewRemoteSteps steps(none);
    steps.Start();
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(steps.Step(), NewRemoteSteps::Outcome::Continue);
    // Without callbacks the steps stay at Reset and never reach the prompt.
    EXPECT_EQ(steps.CurrentStep(), NewRemoteSteps::Reset);
}

} // namespace
