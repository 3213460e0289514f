/*
 * Converts text to and from raw UTF-16LE bytes one code unit at a time, with no validation, so
 * lone surrogates and U+0000 survive the round trip.
 */
#include "utf16_bytes.h"

QByteArray Utf16LeBytes(const QString& text) {
    QByteArray bytes;
    bytes.reserve(text.size() * 2);
    for (const QChar c : text) {
        bytes.append(char(c.unicode() & 0xFF));
        bytes.append(char(c.unicode() >> 8));
    }
    return bytes;
}

QString FromUtf16LeBytes(const QByteArray& bytes) {
    QString text;
    text.reserve(bytes.size() / 2);
    // An odd last byte is dropped: 5 bytes give 2 characters.
    for (int i = 0; i + 1 < bytes.size(); i += 2)
        text.append(QChar(char16_t(uint8_t(bytes[i]) | (uint8_t(bytes[i + 1]) << 8))));
    return text;
}
