/*
 * Unit tests for the emulator's state and controller. A JSON state is parsed into status, config,
 * remote and LV records and turned back into JSON. SimController is then fed raw request bytes to
 * check reply sizes, echoed command codes, stored writes, injected faults on stored records and
 * learning-mode notifications. Each controller test builds its own controller from Loaded(), so no
 * state passes between tests.
 */
#include "device/frame.h"
#include "device/slot_bits.h"
#include "device/status_record.h"
#include "support/test_files.h"
#include "zvsim/sim_controller.h"
#include "zvsim/sim_state.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// One remote at slot 7 with serial 123456, and LV positions 7 and 1000 set; the controller tests
// below rely on these values.
const char* StateJson = R"({
  "type": 2, "firmware": "1.01 2024-06-30",
  "ident": {"a": 10, "b": 20, "c": 30, "chars": "XYZ1234"},
  "state_bits": 129, "output_modes": [1, 2, 0, 0],
  "config": {"name": "Brama", "password": "tajne", "times_tenths": [50, 10, 10, 36000],
             "lock": true},
  "remotes": [{"index": 7, "serial": 123456, "keys": [1, 2, 0, 0, 0, 0, 0, 0],
               "name": "Łukasz"}],
  "lv": [7, 1000]
})";

// EXPECT_TRUE rather than ASSERT so that a parse failure is reported with its message and the
// caller still gets a state to test.
SimState Loaded() {
    SimState state;
    QString error;
    EXPECT_TRUE(state.FromJson(QJsonDocument::fromJson(StateJson).object(), &error))
        << qPrintable(error);
    return state;
}

TEST(SimState, JsonFieldsReachTheRecordsAndComeBack) {
    const SimState state = Loaded();
    TStatClass status;
    status.SetData(state.status, true);
    EXPECT_EQ(status.Typstr(), "ZV-2");
    EXPECT_EQ(status.verdate(), "1.01 2024-06-30");
    // The three ident numbers and the chars come back joined by dots.
    EXPECT_EQ(status.ZVsn(), "10.20.30.XYZ1234");
    EXPECT_TRUE(status.Rx_on());
    EXPECT_EQ(status.Tryb(2), 2);
    // "lock": true is stored as 0xAA at config byte 41, and the password sits at bytes 33 to 37.
    EXPECT_EQ(uint8_t(state.config[41]), 0xAA);
    EXPECT_EQ(state.config.mid(33, 5), "tajne");
    // Round trip: the JSON written back must rebuild byte-identical records, and the non-ASCII
    // remote name must survive it.
    const QJsonObject back = state.ToJson();
    SimState again;
    ASSERT_TRUE(again.FromJson(back, nullptr));
    EXPECT_EQ(again.status, state.status);
    EXPECT_EQ(again.config, state.config);
    EXPECT_EQ(again.remotes, state.remotes);
    EXPECT_EQ(again.lvBits, state.lvBits);
    EXPECT_EQ(back["remotes"].toArray()[0].toObject()["name"].toString(), "Łukasz");
}

TEST(SimState, RefusesOutOfRangeFields) {
    // One field out of range in each case: an unknown type, a firmware text that is not in the
    // expected form, and a remote index of 1024; each must be refused with a message.
    for (const char* bad : {R"({"type": 3})", R"({"firmware": "new"})",
                            R"({"remotes": [{"index": 1024, "serial": 1}]})"}) {
        SimState state;
        QString error;
        EXPECT_FALSE(state.FromJson(QJsonDocument::fromJson(bad).object(), &error)) << bad;
        EXPECT_FALSE(error.isEmpty());
    }
}

TEST(SimState, StateFileOfAnotherShapeSaysWhy) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("state.json"));
    // Valid JSON whose top level is an array, not an object.
    ASSERT_TRUE(WriteFile(path, "[1, 2]"));
    SimState state;
    QString error;
    EXPECT_FALSE(LoadSimState(path, state, &error));
    EXPECT_EQ(error, QStringLiteral("the state must be a JSON object"));
}

TEST(SimController, AnswersEveryCommandWithItsEcho) {
    SimController sim(Loaded());
    struct Case {
        QByteArray request;
        int replySize;
    };
    // A replySize of -1 means no reply at all: LV block 8 (0108) is past the last block and 09 is
    // not a command.
    const Case cases[] = {
        {QByteArray::fromHex("00"), 29},     {QByteArray::fromHex("0100"), 34},
        {QByteArray::fromHex("0107"), 34},   {QByteArray::fromHex("02"), 42},
        {QByteArray::fromHex("040007"), 31}, {QByteArray::fromHex("040009"), 31},
        {QByteArray::fromHex("06"), 1},      {QByteArray::fromHex("0108"), -1},
        {QByteArray::fromHex("09"), -1},
    };
    for (const Case& c : cases) {
        const QList<QByteArray> replies = sim.Answer(c.request);
        if (c.replySize < 0) {
            EXPECT_TRUE(replies.isEmpty()) << c.request.toHex().constData();
            continue;
        }
        ASSERT_EQ(replies.size(), 1) << c.request.toHex().constData();
        EXPECT_EQ(replies[0].size(), c.replySize) << c.request.toHex().constData();
        EXPECT_EQ(replies[0][0], c.request[0]);
    }
    // Block 0 holds list bytes 0..31 last first: position 7 is bit 7 of list byte 0.
    EXPECT_EQ(uint8_t(sim.Answer(QByteArray::fromHex("0100"))[0][33]), 0x80);
    // LV block 7 holds list bytes 96..127: position 1000 is bit 0 of byte 125.
    EXPECT_EQ(uint8_t(sim.Answer(QByteArray::fromHex("0107"))[0][2 + 2]), 0x01);
}

TEST(SimController, WritesStoreAndAnEmptyRecordDeletes) {
    SimController sim(Loaded());
    QByteArray record(30, '\0');
    record[1] = 9;
    record[2] = 0x11;
    // The reply is the command byte 05, then 00, then the slot index 9; the loaded remote at 7
    // plus the new one makes two.
    EXPECT_EQ(sim.Answer(QByteArray(1, 0x05) + record)[0].toHex(), "050009");
    EXPECT_EQ(sim.State().remotes.size(), 2u);
    // A record that is all zero after its index deletes the slot: first 9, then the loaded 7.
    record[2] = 0;
    sim.Answer(QByteArray(1, 0x05) + record);
    record[1] = 7;
    sim.Answer(QByteArray(1, 0x05) + record);
    EXPECT_TRUE(sim.State().remotes.empty());
    QByteArray config = sim.State().config;
    config[9] = 'Z';
    // The config write sends the stored config without its first byte, after command 03, and is
    // answered with 03 alone.
    EXPECT_EQ(sim.Answer(QByteArray(1, 0x03) + config.mid(1))[0].toHex(), "03");
    EXPECT_EQ(sim.State().config, config);
}

// A fault for read-back tests: the write is answered as sent, the stored record is not.
TEST(SimController, EverySecondRecordStoredIsCorruptedAndEchoedAsSent) {
    SimController sim(Loaded());
    // The counter counts stored records of either kind, remote or config; clearing a slot stores
    // nothing and is not counted.
    sim.SetCorruptRecordEvery(2);
    QByteArray record(30, '\0');
    record[2] = 0x11;
    const auto write = [&](int index) {
        record[1] = char(index);
        return sim.Answer(QByteArray(1, 0x05) + record)[0].toHex();
    };
    EXPECT_EQ(write(1), "050001");
    EXPECT_EQ(sim.Answer(QByteArray(1, 0x05) + QByteArray(30, '\0'))[0].toHex(), "050000");
    EXPECT_EQ(write(2), "050002"); // the second record stored: clearing a slot stores none
    // record now carries index 2, so the expected slot-1 record is rebuilt with index byte 1.
    EXPECT_EQ(sim.State().remotes.at(1), record.left(1) + char(1) + record.mid(2));
    QByteArray changed = record;
    changed[13] = 0x01; // key 1's outputs
    EXPECT_EQ(sim.State().remotes.at(2), changed);
    const QByteArray config = sim.State().config;
    // Third stored record: kept intact. The next config write is the fourth and is corrupted.
    EXPECT_EQ(sim.Answer(QByteArray(1, 0x03) + config.mid(1))[0].toHex(), "03");
    EXPECT_EQ(sim.State().config, config);
    EXPECT_EQ(sim.Answer(QByteArray(1, 0x03) + config.mid(1))[0].toHex(), "03");
    EXPECT_EQ(sim.State().config[1], char(config[1] ^ 1)); // output 1's time
    // 0 turns the fault off, so slot 4's byte 13 stays as sent.
    sim.SetCorruptRecordEvery(0);
    EXPECT_EQ(write(3), "050003");
    EXPECT_EQ(write(4), "050004");
    EXPECT_EQ(sim.State().remotes.at(4)[13], 0);
}

// The record's last byte, the one a comparison that stops a byte short would miss.
TEST(SimController, LastByteFaultChangesTheRecordsLastByteAndEchoesAsSent) {
    SimController sim(Loaded());
    // With every 1 each stored record is hit, the remote at byte 29 and the config at byte 41,
    // while the replies still echo what was sent.
    sim.SetCorruptLastEvery(1);
    QByteArray record(30, '\0');
    record[1] = 5;
    record[2] = 0x11;
    EXPECT_EQ(sim.Answer(QByteArray(1, 0x05) + record)[0].toHex(), "050005");
    QByteArray changed = record;
    changed[29] = 0x01;
    EXPECT_EQ(sim.State().remotes.at(5), changed);
    const QByteArray config = sim.State().config;
    EXPECT_EQ(sim.Answer(QByteArray(1, 0x03) + config.mid(1))[0].toHex(), "03");
    EXPECT_EQ(sim.State().config.left(41), config.left(41));
    EXPECT_EQ(sim.State().config[41], char(config[41] ^ 1)); // the lock
}

TEST(SimController, PressNotifiesOnlyWhileLearning) {
    SimController sim(Loaded());
    // Outside learning a press sends no notification but still updates the status: byte 27 follows
    // slot 7 of serial 123456, and the last key becomes 3.
    EXPECT_TRUE(sim.Press(123456, 3).isEmpty());
    EXPECT_EQ(uint8_t(sim.State().status[27]), 7); // last received remote still follows
    TStatClass status;
    status.SetData(sim.State().status, true);
    EXPECT_EQ(status.LastKey(), 3);
    // Command 06 starts learning; from then on each press returns a notification frame.
    sim.Answer(QByteArray(1, 0x06));
    // Serial 123456 appears little-endian as 40 e2 01 after the slot 07; serial 5 is not stored
    // and gives a different second byte with slot 00.
    EXPECT_EQ(sim.Press(123456, 1).toHex(), "06000740e20100");
    EXPECT_EQ(sim.Press(5, 1).toHex(), "06040005000000");
    // A status read (00) ends learning.
    sim.Answer(QByteArray(1, 0x00));
    EXPECT_FALSE(sim.Learning());
}

} // namespace
