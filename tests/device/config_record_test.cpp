/*
 * Checks the configuration record TCfgClass against raw 42-byte blocks: the defaults of a new
 * record, clamping of the four times, reading the password, refusing short input, per-field edit
 * flags and the lock byte. Each test fills a block from ConfigBytes at fixed offsets, loads it
 * with SetData, then reads fields back or edits them and inspects GetData.
 */
#include "device/config_record.h"

#include <gtest/gtest.h>

namespace {

// Zero block with command byte 0x02; the tests place the times at bytes 1 to 8, the name at 9, the
// password at 33 and the lock byte at 41.
QByteArray ConfigBytes() {
    QByteArray bytes(42, '\0');
    bytes[0] = 0x02;
    return bytes;
}

TEST(ConfigRecord, NewRecordDefaults) {
    TCfgClass cfg;
    for (int nr = 1; nr <= 4; ++nr)
        EXPECT_EQ(cfg.Tmn(nr), 1);
    EXPECT_TRUE(cfg.nazwa().isEmpty());
    EXPECT_TRUE(cfg.haslo().isEmpty());
    EXPECT_FALSE(cfg.block());
    EXPECT_FALSE(cfg.WasRead());
    EXPECT_FALSE(cfg.Changed());
    EXPECT_EQ(uint8_t(cfg.GetData()[1]), 0x0A);
}

TEST(ConfigRecord, TimesClampBothWays) {
    TCfgClass cfg;
    QByteArray bytes = ConfigBytes();
    // Each time is two little-endian bytes of tenths: bytes 1 and 2 give 0x8CAA = 36010, so Tmn(1)
    // reads 3601 clamped down to 3600, and bytes 3 and 4 give 5 tenths, read as the minimum of 1.
    bytes[1] = char(0xAA);
    bytes[2] = char(0x8C); // 36010 tenths
    bytes[3] = 5;          // 5 tenths
    cfg.SetData(bytes);
    EXPECT_EQ(cfg.Tmn(1), 3600);
    EXPECT_EQ(cfg.Tmn(2), 1);
    // 4000 is clamped to 3600 before storing, so bytes 5 and 6 hold 36000 tenths; SetTmn(4, 0)
    // stores zero bytes, yet Tmn(4) still reads 1.
    cfg.SetTmn(3, 4000);
    EXPECT_EQ(uint8_t(cfg.GetData()[5]) | (uint8_t(cfg.GetData()[6]) << 8), 36000);
    cfg.SetTmn(4, 0);
    EXPECT_EQ(cfg.GetData().mid(7, 2), QByteArray(2, '\0'));
    EXPECT_EQ(cfg.Tmn(4), 1);
    // Time 3 was changed from the loaded block, time 1 was never set, and 5 is past the four
    // times.
    EXPECT_TRUE(cfg.Tmn_ed(3));
    EXPECT_FALSE(cfg.Tmn_ed(1));
    EXPECT_FALSE(cfg.Tmn_ed(5));
}

TEST(ConfigRecord, PasswordFromBlock) {
    struct Case {
        QByteArray field;
        const char* password;
    };
    // The password is the eight bytes from offset 33: reading stops at the 0x13 byte, surrounding
    // spaces and the trailing zero byte are dropped, all spaces give an empty password, and eight
    // plain characters are kept whole.
    const Case cases[] = {{QByteArray("abc\x13xyz", 7), "abc"},
                          {QByteArray(8, ' '), ""},
                          {QByteArray(" pass  \0", 8), "pass"},
                          {QByteArray("12345678"), "12345678"}};
    for (const auto& c : cases) {
        QByteArray bytes = ConfigBytes();
        bytes.replace(33, c.field.size(), c.field);
        EXPECT_EQ(TCfgClass::haslo_buf(bytes), QString::fromLatin1(c.password));
    }
    // A 41-byte block cannot reach the end of the password field, so no password is read.
    EXPECT_TRUE(TCfgClass::haslo_buf(QByteArray(41, 'a')).isEmpty());
}

// A block one byte short is not taken at all: times read 0, the data stays empty, and a name edit
// marks the record changed without raising any field's edit flag.
TEST(ConfigRecord, ShortDataLeavesRecordEmpty) {
    TCfgClass cfg;
    cfg.SetData(QByteArray(41, '\x01'));
    EXPECT_EQ(cfg.Tmn(1), 0);
    cfg.setNazwa(QStringLiteral("X"));
    EXPECT_TRUE(cfg.GetData().isEmpty());
    EXPECT_TRUE(cfg.Changed());
    EXPECT_FALSE(cfg.WasRead());
    EXPECT_FALSE(cfg.nazwa_ed());
    EXPECT_FALSE(cfg.block_ed());
}

TEST(ConfigRecord, EditedFieldsAndCuts) {
    TCfgClass cfg;
    QByteArray bytes = ConfigBytes();
    const QByteArray name("ABCDEFGHIJKLMNOPQRSTUVWX");
    // The name fills the 24 bytes from offset 9 up to the password.
    bytes.replace(9, 24, name);
    cfg.SetData(bytes);
    EXPECT_TRUE(cfg.WasRead());
    EXPECT_EQ(cfg.nazwa(), QString::fromLatin1(name));
    QString changed = QString::fromLatin1(name);
    changed[19] = QLatin1Char('z');
    cfg.setNazwa(changed);
    EXPECT_TRUE(cfg.nazwa_ed());
    EXPECT_TRUE(cfg.Changed());
    // Ten characters are cut to the eight the field holds; haslo_bck stays empty, and SetDt2bck
    // clears Changed.
    cfg.setHaslo(QStringLiteral("0123456789"));
    EXPECT_EQ(cfg.haslo(), QStringLiteral("01234567"));
    EXPECT_TRUE(cfg.haslo_ed());
    EXPECT_TRUE(cfg.haslo_bck().isEmpty());
    cfg.SetDt2bck();
    EXPECT_FALSE(cfg.Changed());
}

TEST(ConfigRecord, LockByteRules) {
    TCfgClass cfg;
    QByteArray bytes = ConfigBytes();
    // 0x55 in the lock byte reads as unlocked just as 0x00 does, so setBlock(false) is no edit;
    // locking writes 0xAA.
    bytes[41] = 0x55;
    cfg.SetData(bytes);
    EXPECT_FALSE(cfg.block());
    cfg.setBlock(false);
    EXPECT_FALSE(cfg.block_ed()) << "0x55 and 0x00 both mean unlocked";
    cfg.setBlock(true);
    EXPECT_EQ(uint8_t(cfg.GetData()[41]), 0xAA);
    EXPECT_TRUE(cfg.block_ed());
}

} // namespace
