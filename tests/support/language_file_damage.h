#pragma once

#include <QFile>
#include <QtEndian>

// Overwrites the high bytes of the first message's length in a compiled language file, as
// two bytes changed on a disk or in a copy would: the length then points far past the end.
// False when the file has no message section.
inline bool SpoilFirstMessageLength(const QString& path) {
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
            return file.write("\xFF\xFF", 2) == 2;
        }
        at += 5 + qint64(length);
    }
    return false;
}

// Gives the first message's source text a length far past the end of the file, the record
// itself in place: a translator that trusts it reads past the file when it compares the
// text with the one looked up. False when the file has no source text.
inline bool SpoilFirstSourceTextLength(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    const QByteArray data = file.readAll();
    constexpr qint64 MagicSize = 16;
    constexpr char MessagesTag = char(0x69);
    enum : char { End = 1, Obsolete1 = 5, SourceText = 6 };
    qint64 at = MagicSize;
    while (at + 5 <= data.size() && data[at] != MessagesTag)
        at += 5 + qint64(qFromBigEndian<quint32>(data.constData() + at + 1));
    for (at += 5; at + 5 <= data.size();) {
        const char tag = data[at];
        if (tag == SourceText) {
            file.seek(at + 1);
            return file.write("\x7F\xFF", 2) == 2;
        }
        const quint32 length = qFromBigEndian<quint32>(data.constData() + at + 1);
        at += tag == End ? 1 : tag == Obsolete1 ? 5 : 5 + (length == 0xFFFFFFFFu ? 0 : length);
    }
    return false;
}
