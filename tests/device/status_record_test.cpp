/*
 * Checks TStatClass, the 29-byte status reply: the device type, firmware version and date,
 * controller identification, last remote heard, state bits and output modes. SetData with true
 * stamps the reply time on the clock that ScopedClock installs, so ManualClock can advance time
 * for TimeOuted; with false the data is loaded but stale at once.
 */
#include "device/clock.h"
#include "device/status_record.h"

#include <gtest/gtest.h>

namespace {

// Version digits 1, 0, 5 read as "1.05"; bytes 5 to 8 are BCD century, year, month and day
// (2019-03-15); bytes 22 to 25 give the modes of outputs 1 to 4.
QByteArray Status(uint8_t type = 4, uint8_t bits = 0) {
    QByteArray s(29, '\0');
    s[1] = char(type);
    s[2] = 1;
    s[3] = 0;
    s[4] = 5;
    s[5] = char(0x20);
    s[6] = char(0x19);
    s[7] = char(0x03);
    s[8] = char(0x15);
    // Bytes 9 to 15 hold the identification backwards, so "GFEDCBA" reads as "ABCDEFG" in ZVsn.
    const char id[] = "GFEDCBA"; // stored last-to-first
    for (int i = 0; i < 7; ++i)
        s[9 + i] = id[i];
    s[16] = 3;
    s[17] = 0x02;
    s[18] = 0x01; // B = 258
    s[19] = 0x10;
    s[20] = 0x00; // A = 16
    s[21] = char(bits);
    s[22] = 0;
    s[23] = 1;
    s[24] = 2;
    s[25] = 7;
    s[26] = 0x00;
    s[27] = 0x07;
    s[28] = 0x02;
    return s;
}

// A record never loaded reads as type 4 with placeholder texts, has no last index (-1), and is
// stale.
TEST(StatusRecord, EmptyStatusReadsAsNotValid) {
    TStatClass st;
    EXPECT_EQ(st.Typ(), 4);
    EXPECT_EQ(st.Typstr(), QStringLiteral("ZV-4"));
    EXPECT_EQ(st.Ver(), QStringLiteral("x.xx"));
    EXPECT_EQ(st.verdate(), QStringLiteral("x.xx xxxx-xx-xx"));
    EXPECT_TRUE(st.ZVsn().isEmpty());
    EXPECT_EQ(st.LastIDX(), -1);
    EXPECT_EQ(st.LastKey(), 0);
    EXPECT_FALSE(st.We_AL_on() || st.We_AR_on() || st.Wy_LV_on() || st.Rx_on() || st.Wy_Cx_NC(1));
    EXPECT_TRUE(st.TimeOuted());
    EXPECT_EQ(st.Tryb(1), 255);
}

TEST(StatusRecord, TextForms) {
    TStatClass st;
    st.SetData(Status(4), true);
    EXPECT_EQ(st.Ver(), QStringLiteral("1.05"));
    EXPECT_EQ(st.verdate(), QStringLiteral("1.05 2019-03-15"));
    EXPECT_EQ(st.ZVsn(), QStringLiteral("16.258.3.ABCDEFG"));
    EXPECT_EQ(st.LastIDX(), 7);
    EXPECT_EQ(st.LastKey(), 3);
    st.ClrLastIDX();
    EXPECT_EQ(st.LastIDX(), -1);
    EXPECT_EQ(st.Trybstr(1), QStringLiteral("impulsowy"));
    EXPECT_EQ(st.Trybstr(2), QStringLiteral("monostabilny"));
    EXPECT_EQ(st.Trybstr(3), QStringLiteral("bistabilny"));
    EXPECT_EQ(st.Trybstr(4), QStringLiteral("---"));
}

// Type 3 has no name. Type 2 gives 255 and "---" for output 3, so its modes end at output 2.
TEST(StatusRecord, TypeLimitsModes) {
    TStatClass st;
    st.SetData(Status(3), true);
    EXPECT_EQ(st.Typstr(), QStringLiteral("---"));
    st.SetData(Status(2), true);
    EXPECT_EQ(st.Tryb(3), 255);
    EXPECT_EQ(st.Trybstr(3), QStringLiteral("---"));
    EXPECT_EQ(st.Tryb(2), 1);
}

TEST(StatusRecord, StateBits) {
    TStatClass st;
    // 0x85 sets reception (0x80, the bit Rx_cng follows) and the AL input and LV output bits,
    // while AR stays off.
    st.SetData(Status(4, 0x85), true);
    EXPECT_TRUE(st.We_AL_on());
    EXPECT_TRUE(st.Wy_LV_on());
    EXPECT_TRUE(st.Rx_on());
    EXPECT_FALSE(st.We_AR_on());
    for (int x = 1; x <= 4; ++x)
        EXPECT_FALSE(st.Wy_Cx_NC(x));
    // 0x08 and 0x40 mark outputs 1 and 4 as NC; output numbers outside 1 to 4 read false.
    st.SetData(Status(4, 0x08 | 0x40), true);
    EXPECT_TRUE(st.Wy_Cx_NC(1));
    EXPECT_TRUE(st.Wy_Cx_NC(4));
    EXPECT_FALSE(st.Wy_Cx_NC(0));
    EXPECT_FALSE(st.Wy_Cx_NC(5));
}

TEST(StatusRecord, WrongLengthEmptiesButKeepsTheLastGoodReplysTime) {
    ManualClock clock;
    ScopedClock scoped(clock);
    for (int length : {28, 30}) {
        TStatClass st;
        st.SetData(Status(), true);
        clock.Advance(std::chrono::milliseconds(4000));
        st.SetData(QByteArray(length, '\0'), true);
        EXPECT_FALSE(st.ValidData());
        EXPECT_FALSE(st.TimeOuted()) << length;
        // Stale five whole seconds after the good reply, not after the bad one.
        clock.Advance(std::chrono::milliseconds(2000));
        EXPECT_TRUE(st.TimeOuted()) << length;
    }
}

TEST(StatusRecord, ReceptionChangeReportedOnce) {
    TStatClass st;
    st.SetData(Status(4, 0x01), true);
    // The first call takes up the initial state, so only the change of bit 0x80 that follows
    // counts, once, and a repeat of the same status reports nothing.
    st.Rx_cng();
    st.SetData(Status(4, 0x81), true);
    EXPECT_TRUE(st.Rx_cng());
    EXPECT_FALSE(st.Rx_cng());
    st.SetData(Status(4, 0x81), true);
    EXPECT_FALSE(st.Rx_cng());
}

TEST(StatusRecord, StaleAfterFiveWholeSeconds) {
    ManualClock clock;
    ScopedClock scoped(clock);
    TStatClass st;
    st.SetData(Status(), false);
    EXPECT_TRUE(st.TimeOuted()) << "a loaded status is stale at once";
    st.SetData(Status(), true);
    // Still fresh at 5999 ms after the reply, stale from 6000 ms.
    clock.Advance(std::chrono::milliseconds(5999));
    EXPECT_FALSE(st.TimeOuted());
    clock.Advance(std::chrono::milliseconds(1));
    EXPECT_TRUE(st.TimeOuted());
}

TEST(StatusRecord, FirmwareLimit) {
    struct Case {
        int major, minor1, minor2, century, year, month, day;
        bool supported;
    };
    // In these cases 1.0.0 dated 2099-01-31 and 0.9.9 pass, while version 1.0.1 and a 1.0.0 dated
    // one day later are refused, so both the version and the date are limited.
    const Case cases[] = {{1, 0, 0, 0x20, 0x99, 0x01, 0x31, true},
                          {0, 9, 9, 0x20, 0x30, 0x12, 0x31, true},
                          {1, 0, 1, 0x20, 0x18, 0x02, 0x01, false},
                          {1, 0, 0, 0x20, 0x99, 0x02, 0x01, false}};
    for (const auto& c : cases) {
        QByteArray s = Status();
        s[2] = char(c.major);
        s[3] = char(c.minor1);
        s[4] = char(c.minor2);
        s[5] = char(c.century);
        s[6] = char(c.year);
        s[7] = char(c.month);
        s[8] = char(c.day);
        TStatClass st;
        st.SetData(s, true);
        EXPECT_EQ(st.FirmwareSupported(), c.supported) << st.verdate().toStdString();
    }
}

} // namespace
