/*
 * Checks TpilotClass, the remote record holding index, serial, name and per-key output masks, with
 * edit flags measured against a backup copy, and SlotBits, a bit list over slot numbers. Records
 * are built from raw bytes; an optional TypeSupplier gives the output count that limits which key
 * bits are shown as text.
 */
#include "device/remote_record.h"
#include "device/slot_bits.h"

#include <gtest/gtest.h>

namespace {

QByteArray Bytes(std::initializer_list<int> values) {
    QByteArray bytes;
    for (int v : values)
        bytes.append(char(v));
    return bytes;
}

// A record made without bytes is 30 zeros; serial 0 gives an empty serial text.
TEST(RemoteRecord, EmptyInputGivesZeroRecordUnchanged) {
    TpilotClass remote;
    EXPECT_EQ(remote.GetData(), QByteArray(30, '\0'));
    EXPECT_EQ(remote.idx(), 0);
    EXPECT_EQ(remote.sn(), 0u);
    EXPECT_TRUE(remote.SnStr().isEmpty());
    EXPECT_TRUE(remote.nazwa().isEmpty());
    EXPECT_FALSE(remote.Edited());
    EXPECT_EQ(remote.StrData().left(6), QStringLiteral("00 00 "));
}

TEST(RemoteRecord, LongerInputKeptWhole) {
    TpilotClass remote(QByteArray(31, '\x01'));
    EXPECT_EQ(remote.GetData().size(), 31);
}

// Bytes 0 and 1 hold the index big-endian (01 02 = 258), bytes 2 to 5 the serial little-endian (01
// 02 03 00 = 0x030201 = 197121); SetIndex(1023) writes 03 FF.
TEST(RemoteRecord, IndexBigEndianSerialLittleEndian) {
    TpilotClass remote(Bytes({0x01, 0x02, 0x01, 0x02, 0x03, 0x00}));
    EXPECT_EQ(remote.idx(), 258);
    EXPECT_EQ(remote.sn(), 197121u);
    EXPECT_EQ(remote.SnStr(), QStringLiteral("197121"));
    remote.SetIndex(1023);
    EXPECT_EQ(uint8_t(remote.GetData()[0]), 0x03);
    EXPECT_EQ(uint8_t(remote.GetData()[1]), 0xFF);
    remote.setSn(0x0A0B0C0D);
    EXPECT_EQ(remote.GetData().mid(2, 4), Bytes({0x0D, 0x0C, 0x0B, 0x0A}));
    EXPECT_TRUE(remote.SnEdited());
    EXPECT_FALSE(remote.NameEdited());
}

TEST(RemoteRecord, NameRules) {
    TpilotClass remote;
    // The name takes at most 16 characters from byte 14, so a 20-character name is cut and the
    // record stays 30 bytes; Polish letters are stored in windows-1250.
    remote.setNazwa(QStringLiteral("Brama"));
    EXPECT_EQ(remote.nazwa(), QStringLiteral("Brama"));
    remote.setNazwa(QStringLiteral("ABCDEFGHIJKLMNOPQRST"));
    EXPECT_EQ(remote.nazwa(), QStringLiteral("ABCDEFGHIJKLMNOP"));
    EXPECT_EQ(remote.GetData().size(), 30);
    remote.setNazwa(QStringLiteral("Żółć"));
    EXPECT_EQ(remote.nazwa(), QStringLiteral("Żółć"));
    EXPECT_EQ(uint8_t(remote.GetData()[14]), 0xAF); // windows-1250 Ż
    EXPECT_TRUE(remote.NameEdited());
}

TEST(RemoteRecord, KeyTextsFollowOutputCount) {
    struct Case {
        int outputs; // 0: no supplier
        uint8_t mask;
        const char* text;
    };
    // The mask of key k sits at byte 13 - k, and each bit shows as an output number from 1.
    // Without a supplier all four outputs show; with n outputs only the first n do, so mask 0x04
    // with 2 outputs and 0xF0 show nothing.
    const Case cases[] = {{0, 0x0F, "1,2,3,4"}, {2, 0x0F, "1,2"}, {4, 0x05, "1,3"},
                          {2, 0x04, ""},        {4, 0xF0, ""},    {1, 0x01, "1"}};
    for (const auto& c : cases) {
        QByteArray bytes(30, '\0');
        bytes[13 - 3] = char(c.mask);
        TpilotClass::TypeSupplier supplier;
        if (c.outputs)
            supplier = [n = c.outputs] { return uint8_t(n); };
        TpilotClass remote(bytes, supplier);
        EXPECT_EQ(remote.GetKeyStr(3), QString::fromLatin1(c.text))
            << c.outputs << " " << int(c.mask);
    }
}

TEST(RemoteRecord, SetKeyTextIgnoresSeparatorsAndHighDigits) {
    TpilotClass remote;
    // Outputs 2 and 4 set bits 1 and 3, giving 0x0A in key 0's byte.
    remote.SetKeyStr(0, QStringLiteral("2,4"));
    EXPECT_EQ(uint8_t(remote.GetData()[13]), 0x0A);
    EXPECT_TRUE(remote.KeyEdited(0));
    EXPECT_FALSE(remote.KeyEdited(1));
    EXPECT_FALSE(remote.KeyEdited(8));
    remote.CopyDt2bck();
    EXPECT_FALSE(remote.KeyEdited(0));
    // Only the digits are read, in any order and with any separators; the 9 is ignored, so each
    // text gives 0x05.
    for (const char* text : {"1,3", "13", "3 1", "3x1y9"}) {
        remote.SetKeyStr(7, QString::fromLatin1(text));
        EXPECT_EQ(uint8_t(remote.GetData()[6]), 0x05) << text;
    }
    // -1 and 9 lie outside the keys, and GetKeyStr(9) gives empty text.
    remote.SetKeyStr(9, QStringLiteral("1"));
    remote.SetKeyStr(-1, QStringLiteral("1"));
    EXPECT_EQ(remote.GetKeyStr(9), QString());
}

// Slot n is bit n % 8 of byte n / 8, so slot 9 is 0x02 in byte 1; Lowest gives 1024 when no slot
// is set.
TEST(SlotBits, SetCountLowest) {
    QByteArray list = SlotBits::Empty();
    EXPECT_EQ(SlotBits::Lowest(list), 1024);
    SlotBits::Set(list, 9);
    EXPECT_EQ(uint8_t(list[1]), 0x02);
    EXPECT_TRUE(SlotBits::Test(list, 9));
    EXPECT_EQ(SlotBits::Lowest(list), 9);
    SlotBits::Clear(list, 9);
    EXPECT_FALSE(SlotBits::Test(list, 9));

    // 0xFF in byte 0 sets slots 0 to 7, and 0x01 in byte 127 sets slot 1016, so the count is 9.
    list[0] = char(0xFF);
    list[127] = char(0x01);
    EXPECT_EQ(SlotBits::Count(list), 9);
    EXPECT_TRUE(SlotBits::Test(list, 1016));
    SlotBits::Set(list, 5000); // out of range: ignored
    EXPECT_EQ(SlotBits::Count(QByteArray()), 0);
}

} // namespace
