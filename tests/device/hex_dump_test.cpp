/*
 * Checks HexText, LogTimeStamp and the masking dumps: MaskedHex over a raw stream and
 * MaskedRecordHex over a single record must show each password byte of a configuration record as
 * "**" while keeping three characters per byte. ConfigReply and WriteCommand differ only in the
 * command byte, 0x02 against 0x03.
 */
#include "device/frame.h"
#include "device/hex_dump.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// The record holds the name "Dom1" at offset 9 and an eight-byte password at 33.
QByteArray ConfigReply() {
    QByteArray data(42, '\0');
    data[0] = 0x02;
    data.replace(9, 4, "Dom1");
    data.replace(33, 8, "SECRET12");
    return data;
}

QByteArray WriteCommand() {
    QByteArray data = ConfigReply();
    data[0] = 0x03;
    return data;
}

// Each masked byte shows as "** ", so the count is the number of hidden bytes.
int Masked(const QString& dump) {
    return dump.count(QStringLiteral("** "));
}

TEST(HexDump, PlainForm) {
    EXPECT_EQ(HexText(QByteArray::fromHex("0A1F")), QStringLiteral("0A 1F "));
    EXPECT_TRUE(HexText(QByteArray()).isEmpty());
    // Minutes, seconds and milliseconds: a trace spans more than one minute.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-5]\\d:[0-5]\\d\\.\\d{3} $"))
                    .match(LogTimeStamp())
                    .hasMatch())
        << LogTimeStamp().toStdString();
}

TEST(HexDump, PasswordNeverShown) {
    const QByteArray reply = BuildFrame(ConfigReply());
    QByteArray badSum = reply;
    badSum[badSum.size() - 1] = char(badSum.back() + 1);
    struct Case {
        const char* name;
        QByteArray stream;
        int masked;
    };
    // Masking follows each frame wherever it starts. The password begins at frame byte 4 + 33 =
    // 37, so a reply cut at 40 bytes holds three of it. A status reply and a one-byte write
    // acknowledgement followed by 'A's mask nothing.
    const Case cases[] = {
        {"configuration reply alone", reply, 8},
        {"behind noise", QByteArray::fromHex("1122AA") + reply, 8},
        {"first part of a split reply", reply.left(40), 3},
        {"with a bad checksum", badSum, 8},
        {"write command", BuildFrame(WriteCommand()), 8},
        {"two replies", reply + reply, 16},
        {"status reply", BuildFrame(QByteArray(29, '\0')), 0},
        {"short write acknowledgement", BuildFrame(QByteArray(1, 0x03)) + QByteArray(50, 'A'), 0},
    };
    for (const auto& c : cases) {
        const QString dump = MaskedHex(c.stream);
        EXPECT_EQ(Masked(dump), c.masked) << c.name;
        // "53 45 43 52" is the first four password bytes in hex.
        EXPECT_FALSE(dump.contains(QStringLiteral("53 45 43 52"))) << c.name;
        EXPECT_EQ(dump.size(), c.stream.size() * 3) << c.name;
    }
    EXPECT_EQ(Masked(MaskedRecordHex(ConfigReply())), 8);
    EXPECT_EQ(Masked(MaskedRecordHex(WriteCommand())), 8);
    EXPECT_EQ(Masked(MaskedRecordHex(QByteArray(29, '\0'))), 0); // a status record
}

} // namespace
