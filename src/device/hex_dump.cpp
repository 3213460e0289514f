#include "hex_dump.h"

#include "frame.h"

#include <QTime>
#include <QVector>

namespace {

constexpr int PasswordFirst = 33;
constexpr int PasswordLast = 40;

// The longest data without a password: a slot bit block reply.
constexpr int LongestPlainData = 34;

// Configuration frames by their code; and any frame as long as one, since a damaged frame
// can pass its checksum with another code byte.
bool CarriesPassword(char code, int dataLength) {
    return code == 0x02 || code == 0x03 || dataLength > LongestPlainData;
}

QString Dump(const QByteArray& bytes, const QVector<bool>& hidden) {
    QString text;
    text.reserve(bytes.size() * 3);
    for (int i = 0; i < bytes.size(); ++i) {
        if (hidden[i])
            text += QStringLiteral("** ");
        else
            text += QStringLiteral("%1 ").arg(uint8_t(bytes[i]), 2, 16, QLatin1Char('0')).toUpper();
    }
    return text;
}

// Hides the password bytes of a record whose code byte is at `start`, within `end`.
void HideRecordPassword(QVector<bool>& hidden, int start, int end) {
    for (int d = PasswordFirst; d <= PasswordLast && start + d < end; ++d)
        hidden[start + d] = true;
}

} // namespace

QString HexText(const QByteArray& bytes) {
    return Dump(bytes, QVector<bool>(bytes.size(), false));
}

QString LogTimeStamp() {
    return QTime::currentTime().toString(QStringLiteral("mm:ss.zzz "));
}

QString MaskedHex(const QByteArray& stream) {
    QVector<bool> hidden(stream.size(), false);
    const int size = stream.size();
    for (int p = 0; p + 4 < size; ++p) {
        const int length = uint8_t(stream[p + 3]);
        if (!stream.mid(p, 3).startsWith(FrameHeader) ||
            !CarriesPassword(stream[p + 4], length - 1))
            continue;
        // Data byte d sits at p + 4 + d; the data ends before the checksum at p + L + 3.
        HideRecordPassword(hidden, p + 4, std::min(size, p + length + 3));
    }
    return Dump(stream, hidden);
}

QString UncheckedHex(const QByteArray& bytes) {
    constexpr int UpToCode = 5; // header, length and code byte
    return HexText(bytes.left(UpToCode)) + QStringLiteral(".. %1 bytes").arg(bytes.size());
}

QString MaskedRecordHex(const QByteArray& record) {
    QVector<bool> hidden(record.size(), false);
    if (!record.isEmpty() && CarriesPassword(record[0], record.size()))
        HideRecordPassword(hidden, 0, record.size());
    return Dump(record, hidden);
}
