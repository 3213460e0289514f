/*
 * Checks the serial frame layer: BuildFrame wraps data as AA AA 55, a length byte counting the
 * data plus the checksum, the data, and a checksum byte. CheckFrame validates a single frame,
 * while TakeFrameFrom and TakeFrame scan a byte array or an RxBuffer for the next good frame,
 * dropping noise and logging through DiagLog, whose lines LogCaptureTest gathers for TakePending.
 * FrameLacking tells a reader how many bytes to wait for. The last test damages configuration
 * frames byte by byte and checks that the password never reaches a log line.
 */
#include "device/frame.h"
#include "device/hex_dump.h"
#include "device/receive_buffer.h"
#include "log/diagnostic_log.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

namespace {

QByteArray Hex(const char* text) {
    return QByteArray::fromHex(text);
}

using FrameTest = LogCaptureTest;

TEST_F(FrameTest, BuildAndCheck) {
    // The checksum is the low byte of the sum of every byte before it: AA + AA + 55 + 02 + 00 =
    // 0x1AB, giving AB.
    EXPECT_EQ(BuildFrame(Hex("00")), Hex("AAAA550200AB"));
    EXPECT_EQ(BuildFrame(Hex("02")), Hex("AAAA550202AD"));
    EXPECT_TRUE(CheckFrame(Hex("AAAA550200AB")));
    EXPECT_FALSE(CheckFrame(Hex("AAAA550200AC")));
    // Four bytes cannot hold a frame, and a length byte of 0 makes no valid frame.
    EXPECT_FALSE(CheckFrame(Hex("AAAA5502")));
    EXPECT_FALSE(CheckFrame(Hex("AAAA5500FF")));
    // 300 data bytes are cut to 254, so the length byte reads 255 and the frame is 259 bytes.
    EXPECT_EQ(BuildFrame(QByteArray(300, 'x')).size(), 254 + 5);
}

TEST_F(FrameTest, TakeFrameCases) {
    struct Case {
        const char* name;
        const char* buffer;
        bool taken;
        const char* data;
        const char* left;
    };
    // Noise in front is dropped and bytes behind are kept; an incomplete frame stays whole for
    // later; a third AA shifts the header by one; a zero-length header is skipped; with no header
    // found, one byte is dropped per call, so "0102030405" leaves "02030405".
    const Case cases[] = {
        {"noise around", "1122AAAA550200AB33", true, "00", "33"},
        {"incomplete kept", "AAAA55050401", false, "", "AAAA55050401"},
        {"one byte late", "AAAAAA550200AB", true, "00", ""},
        {"zero length skipped", "AAAA5500AAAA550200AB", true, "00", ""},
        {"too short", "AAAA55", false, "", "AAAA55"},
        {"garbage only", "0102030405", false, "", "02030405"},
    };
    for (const auto& c : cases) {
        QByteArray bytes = Hex(c.buffer);
        QByteArray data;
        EXPECT_EQ(TakeFrameFrom(bytes, data, false), c.taken) << c.name;
        if (c.taken) {
            EXPECT_EQ(data, Hex(c.data)) << c.name;
        }
        EXPECT_EQ(bytes, Hex(c.left)) << c.name;
    }
}

TEST_F(FrameTest, BadChecksumCostsOneByteAndOneLine) {
    QByteArray bytes = Hex("AAAA550200AC");
    QByteArray data;
    EXPECT_FALSE(TakeFrameFrom(bytes, data, true));
    // One byte for the checksum, one more by resynchronisation while 5 bytes remain.
    EXPECT_EQ(bytes, Hex("550200AC"));
    // The line shows the first five bytes, then the frame's length.
    const QStringList lines = DiagLog::TakePending();
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral(" Rx bad CRC: AA AA 55 02 00 .. 6 bytes")));

    // The bad frame is passed over and the good one behind it is taken in the same call, with one
    // log line for the bad one.
    bytes = Hex("AAAA550200AC") + Hex("AAAA550202AD");
    EXPECT_TRUE(TakeFrameFrom(bytes, data, false));
    EXPECT_EQ(data, Hex("02"));
    EXPECT_EQ(DiagLog::TakePending().size(), 1);
}

TEST_F(FrameTest, TwoFramesInOrderEachLoggedAlone) {
    RxBuffer rxl;
    rxl.Append(Hex("AAAA550200AB") + Hex("AAAA550202AD"));
    QByteArray data;
    EXPECT_TRUE(TakeFrame(rxl, data, true));
    EXPECT_EQ(data, Hex("00"));
    const QStringList lines = DiagLog::TakePending();
    ASSERT_EQ(lines.size(), 1);
    // With logging on, the whole taken frame is logged, while the frame left behind is not.
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral("Rx_data:  AA AA 55 02 00 AB ")));
    EXPECT_TRUE(TakeFrame(rxl, data, false));
    EXPECT_EQ(data, Hex("02"));
    EXPECT_FALSE(TakeFrame(rxl, data, false));
    EXPECT_EQ(rxl.Size(), 0);
}

// An incomplete frame says how many bytes it lacks, so the reader waits for them alone.
TEST_F(FrameTest, SplitFrameTakenOnceCompleteAndTellsTheBytesItNeeds) {
    RxBuffer rxl;
    QByteArray data;
    int needed = 0;
    // The byte in front is noise; after AA AA the reader still needs the 5 bytes named in the
    // message.
    rxl.Append(Hex("00AAAA"));
    EXPECT_FALSE(TakeFrame(rxl, data, false, &needed));
    EXPECT_EQ(needed, 5) << "header and length";
    // The length byte 05 means 5 more bytes, so the frame is 3 + 1 + 5 = 9 bytes.
    rxl.Append(Hex("55050401"));
    EXPECT_FALSE(TakeFrame(rxl, data, false, &needed));
    EXPECT_EQ(rxl.Size(), 6) << "the byte before the header went";
    EXPECT_EQ(needed, 9) << "the whole frame";
    // The same data rebuilt gives the same bytes, so its tail from byte 6 on is the part still
    // missing.
    QByteArray frame = BuildFrame(Hex("04010203"));
    rxl.Append(frame.mid(6));
    EXPECT_TRUE(TakeFrame(rxl, data, false));
    EXPECT_EQ(data, Hex("04010203"));
}

// A configuration frame holding a known password, damaged by one changed, inserted or
// deleted byte anywhere, never shows two password characters side by side in any log line
// (the receive log, or the accepted data as the worker logs it).
// What the port's reader may wait for before it wakes: never more than the frame lacks.
TEST_F(FrameTest, FrameLackingCountsTheRestOfTheFrameBegun) {
    const QByteArray frame = BuildFrame(QByteArray::fromHex("0401020304")); // 10 bytes
    const struct {
        QByteArray bytes;
        bool due;
        int lacking;
    } cases[] = {
        {"", false, 0},
        {"", true, 5},
        {frame.left(1), false, 4},
        {frame.left(4), false, 1},
        {frame.left(5), false, 5},
        {frame.left(9), false, 1},
        {frame, false, 0},
        {frame + frame.left(2), false, 0},          // the frame in front is whole
        {QByteArray::fromHex("01AAAA55"), true, 0}, // noise in front: no guess
        {QByteArray::fromHex("AAAA5500"), false, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FrameLacking(c.bytes, c.due), c.lacking) << c.bytes.toHex().constData();
}

TEST_F(FrameTest, DamagedConfigurationFramesNeverShowThePassword) {
    const QByteArray password = "Tajne#12";
    QStringList pairs;
    // Each pair of adjacent password characters in hex, the text a leak in a dump would show.
    for (int i = 0; i + 1 < password.size(); ++i)
        pairs.append(HexText(password.mid(i, 2)).trimmed());
    // The replacement values include the header bytes, small length-like values and a password
    // character.
    const char values[] = {0x00, 0x01, 0x02, 0x03, 0x2A, 0x55, char(0xAA), char(0xFF), 'T'};
    int leaks = 0;
    for (const char code : {Cmd::ReadConfig, Cmd::WriteConfig}) {
        QByteArray data(42, 'x');
        data[0] = code;
        data.replace(33, password.size(), password);
        const QByteArray frame = BuildFrame(data);
        QList<QByteArray> damaged;
        for (int p = 0; p <= frame.size(); ++p) {
            if (p < frame.size())
                damaged.append(QByteArray(frame).remove(p, 1));
            for (const char v : values) {
                damaged.append(QByteArray(frame).insert(p, v));
                QByteArray changed = frame;
                // A change to the byte already there would leave the frame undamaged, so it is
                // skipped.
                if (p < frame.size() && changed[p] != v) {
                    changed[p] = v;
                    damaged.append(changed);
                }
            }
        }
        for (const QByteArray& stream : damaged) {
            // A good frame behind the damaged one makes the reader go through every byte.
            QByteArray bytes = stream + BuildFrame(QByteArray(1, Cmd::ReadStatus));
            QByteArray got;
            QStringList lines;
            // Each accepted frame is logged as its masked record, and the reader's own diagnostic
            // lines are added.
            while (TakeFrameFrom(bytes, got, true))
                lines.append(MaskedRecordHex(got));
            lines += DiagLog::TakePending();
            for (const QString& line : lines)
                for (const QString& pair : pairs)
                    if (line.contains(pair) && ++leaks <= 5)
                        ADD_FAILURE() << stream.toHex(' ').constData() << "\n" << qPrintable(line);
        }
    }
    EXPECT_EQ(leaks, 0);
}

} // namespace
