#pragma once

#include <QFile>
#include <QtEndian>

// Overwrites the high bytes of the first message's length in a compiled language file, as
// two bytes changed on a disk or in a copy would: the length then points far past the end
// (with 7F FF, a length that stays positive as a signed number). False when the file has no
// message section.
inline bool SpoilFirstMessageLength(const QString& path, const char* highBytes = "\xFF\xFF") {
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    const QByteArray data = file.readAll();
    constexpr qint64 MagicSize = 16;
    constexpr char MessagesTag = char(0x69);
    for (qint64 at = MagicSize; at + 5 <= data.size();) {
        const quint32 length = qFromBigEndian<quint32>(data.constData() + at + 1);
        if (data[at] == MessagesTag) {
            // Section header (5 bytes), then the first record's tag and its 32-bit length.
            file.seek(at + 5 + 1);
            return file.write(highBytes, 2) == 2;
        }
        at += 5 + qint64(length);
    }
    return false;
}
