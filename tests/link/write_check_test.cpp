// The comparison of a write with what the controller gives back, and the rest of a cut write.
#include "device/remote_record.h"
#include "device/slot_bits.h"
#include "link/link_constants.h"
#include "link/link_rules.h"
#include "link/write_check.h"

#include <gtest/gtest.h>

namespace {

QList<TpilotClass> Remotes(int count) {
    QList<TpilotClass> list;
    for (int i = 0; i < count; ++i) {
        TpilotClass remote;
        remote.SetIndex(uint16_t(i));
        remote.setSn(uint32_t(5000 + i));
        remote.setNazwa(QStringLiteral("Pilot %1").arg(i));
        list.append(remote);
    }
    return list;
}

QByteArray Changed(QByteArray record, int offset) {
    record[offset] = char(record[offset] ^ 0x40);
    return record;
}

QByteArray WithBit(QByteArray bits, int n, bool set) {
    set ? SlotBits::Set(bits, n) : SlotBits::Clear(bits, n);
    return bits;
}

// The result slot of a read-back, tagged as the worker leaves it.
QByteArray ReadBack(const QByteArray& bits, const QList<QByteArray>& records) {
    QByteArray slot = bits.isEmpty() ? QByteArray() : LinkConst::BitListTag + bits;
    for (const QByteArray& record : records)
        slot += LinkConst::RecordTag + record;
    return slot;
}

TEST(WriteCheck, ReadBackComparedByPositionAndBit) {
    // Positions 0..3 written, slot 9 cleared.
    const QByteArray request = LinkRules::ComposeListWrite(Remotes(4), true);
    const WriteCheck::SentList sent = WriteCheck::Sent(request);
    ASSERT_EQ(sent.records.size(), 4);
    const QList<QByteArray>& r = sent.records;
    struct Case {
        const char* what;
        QByteArray bits;
        QList<QByteArray> records;
        bool bitsDiffer;
        QList<int> positions;
    };
    const Case cases[] = {
        {"as sent", sent.bits, r, false, {}},
        {"a name byte", sent.bits, {r[0], r[1], Changed(r[2], 20), r[3]}, false, {2}},
        {"two records, keys and serial",
         sent.bits,
         {Changed(r[0], 13), r[1], r[2], Changed(r[3], 2)},
         false,
         {0, 3}},
        {"the position bytes", sent.bits, {r[0], Changed(r[1], 1), r[2], r[3]}, false, {1}},
        {"last record not read back", sent.bits, {r[0], r[1], r[2]}, false, {3}},
        {"cleared slot still used", WithBit(sent.bits, 9, true), r, true, {9}},
        {"written slot empty, record too",
         WithBit(sent.bits, 1, false),
         {r[0], Changed(r[1], 5), r[2], r[3]},
         true,
         {1}},
        {"no bit list", {}, r, true, {0, 1, 2, 3}},
    };
    for (const Case& c : cases) {
        const WriteCheck::ListMismatch m = WriteCheck::Compare(sent, c.bits, c.records);
        EXPECT_EQ(m.bitsDiffer, c.bitsDiffer) << c.what;
        EXPECT_EQ(m.positions, c.positions) << c.what;
        EXPECT_EQ(m.None(), c.positions.isEmpty()) << c.what;
        const WriteCheck::ListMismatch slot =
            WriteCheck::CheckList(request, ReadBack(c.bits, c.records));
        EXPECT_EQ(slot.positions, c.positions) << c.what << " (result slot)";
        EXPECT_EQ(slot.bitsDiffer, c.bitsDiffer) << c.what << " (result slot)";
    }
}

// A write of the edited remotes only names each record's own position, not its entry number.
TEST(WriteCheck, PositionsComeFromTheRecordsSent) {
    QList<TpilotClass> list = Remotes(6); // all edited
    for (int i : {0, 1, 2, 3})
        list[i].CopyDt2bck();
    const QByteArray request = LinkRules::ComposeListWrite(list, false);
    const WriteCheck::SentList sent = WriteCheck::Sent(request);
    ASSERT_EQ(sent.records.size(), 2);
    const WriteCheck::ListMismatch m =
        WriteCheck::Compare(sent, sent.bits, {sent.records[0], Changed(sent.records[1], 25)});
    EXPECT_EQ(m.positions, QList<int>{5});
}

TEST(WriteCheck, SameLeadCountsMatchingRecordsUpToTheFirstDifference) {
    const QByteArray request = LinkRules::ComposeListWrite(Remotes(4), true);
    const QList<QByteArray> r = WriteCheck::Sent(request).records;
    struct Case {
        QList<QByteArray> read;
        int same;
    };
    const Case cases[] = {
        {{}, 0},
        {{Changed(r[0], 20)}, 0},
        {{r[0], r[1], Changed(r[2], 20)}, 2},
        {{r[0], r[1], r[2], r[3]}, 4},
        {{r[0], Changed(r[1], 3), r[2], r[3]}, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WriteCheck::SameLead(request, ReadBack({}, c.read)), c.same) << c.read.size();
}

TEST(WriteCheck, RestOfWriteKeepsTheBitListAndTheRecordsNotAcknowledged) {
    const QByteArray request = LinkRules::ComposeListWrite(Remotes(5), true);
    const WriteCheck::SentList sent = WriteCheck::Sent(request);
    for (int acknowledged : {-1, 0, 2, 5, 9}) {
        const WriteCheck::SentList rest =
            WriteCheck::Sent(WriteCheck::RestOfWrite(request, acknowledged));
        EXPECT_EQ(rest.bits, sent.bits) << acknowledged;
        EXPECT_EQ(rest.records, sent.records.mid(std::max(0, acknowledged))) << acknowledged;
    }
    EXPECT_EQ(WriteCheck::RestOfWrite(request, 0), request);
    EXPECT_EQ(WriteCheck::RestOfWrite(request, 5), request.left(1 + SlotBits::ListBytes));
}

TEST(WriteCheck, ConfigurationComparedAfterTheCode) {
    QByteArray request(42, 'a');
    request[0] = 0x03;
    QByteArray answer = request;
    answer[0] = 0x02;
    EXPECT_TRUE(WriteCheck::ConfigDifferences(request, answer).isEmpty());
    QByteArray changed = answer;
    changed[9] = 'b';
    changed[41] = char(0xAA);
    EXPECT_EQ(WriteCheck::ConfigDifferences(request, changed), (QList<int>{9, 41}));
    EXPECT_EQ(WriteCheck::ConfigDifferences(request, answer.left(40)), (QList<int>{40, 41}));
}

TEST(WriteCheck, PositionsTextJoinsRuns) {
    QList<int> all;
    for (int i = 0; i < SlotBits::Positions; ++i)
        all.append(i);
    EXPECT_EQ(WriteCheck::PositionsText({}), QString());
    EXPECT_EQ(WriteCheck::PositionsText({3}), QStringLiteral("3"));
    EXPECT_EQ(WriteCheck::PositionsText({3, 7, 10, 11, 12, 15, 16}),
              QStringLiteral("3, 7, 10-12, 15-16"));
    EXPECT_EQ(WriteCheck::PositionsText(all), QStringLiteral("0-1023"));
}

} // namespace
