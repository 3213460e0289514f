/*
 * Turns a learn notice frame into a position and a serial number, and turns free hex text into
 * even-length upper-case digit pairs.
 */
#include "new_remote_notice.h"

#include "device/frame.h"

#include <QRegularExpression>

NewRemoteNotice ParseNewRemoteNotice(const QByteArray& bytes) {
    NewRemoteNotice notice;
    if (bytes.size() != 7 || bytes[0] != Cmd::Learn)
        return notice;
    notice.index = (uint8_t(bytes[1]) << 8) | uint8_t(bytes[2]);
    // Reads bytes 6 down to 3 so byte 3 ends up lowest. For example, bytes 01 02 03 04 give serial
    // 0x04030201.
    for (int i = 3; i >= 0; --i)
        notice.serial = (notice.serial << 8) | uint8_t(bytes[3 + i]);
    notice.valid = notice.index <= 1024;
    return notice;
}

QString NormalisedHexCommand(const QString& text) {
    QString digits;
    for (const QString& token :
         text.split(QRegularExpression(QStringLiteral("[^0-9A-Fa-f]+")), Qt::SkipEmptyParts))
        digits += token.size() == 1 ? QLatin1Char('0') + token : token;
    if (digits.size() % 2)
        digits += QLatin1Char('0');
    return digits.toUpper();
}
