#pragma once

#include <QFile>
#include <QtEndian>

// Where the message section of a compiled language file starts (its tag); -1 without one.
inline qint64 MessageSectionAt(const QByteArray& data) {
    constexpr qint64 MagicSize = 16;
    constexpr char MessagesTag = char(0x69);
    for (qint64 at = MagicSize; at + 5 <= data.size();) {
        if (data[at] == MessagesTag)
            return at;
        at += 5 + qint64(qFromBigEndian<quint32>(data.constData() + at + 1));
    }
    return -1;
}

// Overwrites the high bytes of the first message's length in a compiled language file, as
// two bytes changed on a disk or in a copy would: the length then points far past the end.
// False when the file has no message section.
inline bool SpoilFirstMessageLength(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    const qint64 messages = MessageSectionAt(file.readAll());
    // Section header (5 bytes), then the first record's tag and its 32-bit length.
    return messages >= 0 && file.seek(messages + 5 + 1) && file.write("\xFF\xFF", 2) == 2;
}

// Gives the first message's source text a length far past the end of the file, the record
// itself in place: a translator that trusts it reads past the file when it compares the
// text with the one looked up. False when the file has no source text.
inline bool SpoilFirstSourceTextLength(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    const QByteArray data = file.readAll();
    const qint64 messages = MessageSectionAt(data);
    enum : char { End = 1, Obsolete1 = 5, SourceText = 6 };
    for (qint64 at = messages + 5; messages >= 0 && at + 5 <= data.size();) {
        const char tag = data[at];
        if (tag == SourceText)
            return file.seek(at + 1) && file.write("\x7F\xFF", 2) == 2;
        const quint32 length = qFromBigEndian<quint32>(data.constData() + at + 1);
        at += tag == End ? 1 : tag == Obsolete1 ? 5 : 5 + (length == 0xFFFFFFFFu ? 0 : length);
    }
    return false;
}
