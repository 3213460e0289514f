/*
 * Checks the link rules on byte arrays built by hand, with no port or worker: how a configuration
 * answer's password is judged against the two passwords given, which firmware a status record
 * refuses, how a list write is composed from remote records, and how list entries are cut whole
 * out of a receive slot that grows between calls.
 */
#include "device/config_record.h"
#include "device/remote_record.h"
#include "device/slot_bits.h"
#include "device/status_record.h"
#include "link/link_rules.h"

#include <gtest/gtest.h>

namespace {

using LinkRules::PasswordCheck;

// A 42-byte configuration answer starting with 0x02, with the password written from offset 33 and
// every other byte zero.
QByteArray ConfigWithPassword(const QByteArray& password) {
    QByteArray config(42, '\0');
    config[0] = 0x02;
    config.replace(33, password.size(), password);
    return config;
}

TEST(LinkRules, CommunicationPasswordCheck) {
    struct Case {
        QByteArray answer;
        QString haslo, bck;
        PasswordCheck expected;
    };
    // A one-byte-short answer is refused whatever is given; an empty or all-space stored password
    // accepts anything; spaces around it are ignored; a match on either haslo or bck accepts; the
    // match is case-sensitive.
    const Case cases[] = {
        {ConfigWithPassword("abc").left(41), "", "", PasswordCheck::Refused},
        {ConfigWithPassword(""), "x", "", PasswordCheck::Accepted},
        {ConfigWithPassword("        "), "", "", PasswordCheck::Accepted},
        {ConfigWithPassword("abc"), "abc", "", PasswordCheck::Accepted},
        {ConfigWithPassword("abc"), "", "abc", PasswordCheck::Accepted},
        {ConfigWithPassword(" abc "), "abc", "", PasswordCheck::Accepted},
        {ConfigWithPassword("abc"), "ABC", "abcd", PasswordCheck::Differs},
        {ConfigWithPassword("abc"), "", "", PasswordCheck::Differs},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LinkRules::CheckCommPassword(c.answer, c.haslo, c.bck), c.expected)
            << c.answer.mid(33).constData() << " / " << qPrintable(c.haslo);
}

TEST(LinkRules, FirmwareLimit) {
    QByteArray status(29, '\0');
    status[1] = 4;
    // Puts the version bytes a, b, c at offsets 2 to 4 and the date bytes century, year, month,
    // day at 5 to 8.
    const auto withFirmware = [&](int a, int b, int c, int century, int year, int month, int day) {
        QByteArray s = status;
        s[2] = char(a), s[3] = char(b), s[4] = char(c);
        s[5] = char(century), s[6] = char(year), s[7] = char(month), s[8] = char(day);
        return s;
    };
    EXPECT_FALSE(LinkRules::FirmwareRefused(withFirmware(1, 0, 0, 0x20, 0x99, 0x01, 0x31)));
    EXPECT_TRUE(LinkRules::FirmwareRefused(withFirmware(1, 0, 0, 0x20, 0x99, 0x02, 0x01)));
    EXPECT_TRUE(LinkRules::FirmwareRefused(withFirmware(1, 0, 1, 0x20, 0x19, 0x01, 0x01)));
    EXPECT_FALSE(LinkRules::FirmwareRefused(withFirmware(0, 9, 9, 0x20, 0x19, 0x01, 0x01)));
    EXPECT_FALSE(LinkRules::FirmwareRefused(QByteArray())); // no status: nothing to refuse
}

TEST(LinkRules, ListWriteSetsABitPerListIndexAndSendsAllOrEdited) {
    QList<TpilotClass> list;
    for (int i = 0; i < 3; ++i) {
        TpilotClass remote;
        remote.SetIndex(uint16_t(i));
        remote.setSn(uint32_t(100 + i));
        remote.CopyDt2bck();
        list.append(remote);
    }
    list[1].setNazwa("edited");
    const QByteArray all = LinkRules::ComposeListWrite(list, true);
    // One 0x80 tag byte and a 128-byte bit list make 129, then 31 bytes per record (0x1E tag plus
    // 30 data bytes): 129 + 93.
    ASSERT_EQ(all.size(), 129 + 3 * 31);
    EXPECT_EQ(uint8_t(all[0]), 0x80);
    EXPECT_EQ(SlotBits::Count(all.mid(1, 128)), 3);
    EXPECT_TRUE(SlotBits::Test(all.mid(1, 128), 2));
    EXPECT_EQ(all.mid(129 + 31, 31), QByteArray(1, 0x1E) + list[1].GetData());
    const QByteArray edited = LinkRules::ComposeListWrite(list, false);
    // With false, only the record changed since CopyDt2bck follows the bit list, which still names
    // all three.
    EXPECT_EQ(edited, all.left(129) + QByteArray(1, 0x1E) + list[1].GetData());
    EXPECT_EQ(LinkRules::ComposeListWrite(QList<TpilotClass>(), true),
              QByteArray(1, char(0x80)) + SlotBits::Empty());
}

TEST(LinkRules, ListEntriesAreTakenWholeAcrossCalls) {
    QByteArray bits = SlotBits::Empty();
    SlotBits::Set(bits, 3);
    const QByteArray record = QByteArray(1, 0x1E) + QByteArray(30, 7);
    // The stream's leading 0x55 is no entry; the first call drops it.
    const QByteArray stream = QByteArray(1, 0x55) + char(0x80) + bits + record + record;
    QByteArray slot = stream.left(100), taken;
    QList<QByteArray> records{"old"};
    LinkRules::TakeListEntries(slot, taken, records);
    EXPECT_TRUE(taken.isEmpty()); // the bit list entry is not whole yet
    EXPECT_EQ(slot, stream.mid(1, 99));
    // The slot now holds 170 bytes: the 129-byte bit entry, one whole record and 10 bytes of the
    // next.
    slot += stream.mid(100, 129 + 31 + 10 - 99);
    LinkRules::TakeListEntries(slot, taken, records);
    EXPECT_EQ(taken, bits);
    // The record is taken without its tag, and "old" is gone: the list is replaced, not appended
    // to.
    EXPECT_EQ(records, QList<QByteArray>{record.mid(1)});
    slot += stream.mid(171);
    LinkRules::TakeListEntries(slot, taken, records);
    EXPECT_EQ(records.size(), 2);
    EXPECT_TRUE(slot.isEmpty());
}

} // namespace
