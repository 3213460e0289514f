/*
 * Reads a keyfob list file of fixed-size records into name and serial pairs. It skips the first
 * record and every record whose serial is zero, and stops at a short read or after
 * KqFile::LastRecord.
 */
#include "keyfob_list.h"

#include "device/ansi_text.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <algorithm>

QList<KqEntry> ReadKqFile(const QString& fileName) {
    QList<KqEntry> entries;
    // A pipe or device named like a list would block the reader for ever.
    if (!QFileInfo(fileName).isFile())
        return entries;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return entries;
    for (int n = 0; n <= KqFile::LastRecord; ++n) {
        const QByteArray record = file.read(KqFile::RecordSize);
        if (record.size() != KqFile::RecordSize)
            break;
        if (n == 0)
            continue;
        // The serial is read little-endian from its offset within the record.
        const auto sn = qFromLittleEndian<quint32>(record.constData() + KqFile::SerialOffset);
        if (sn == 0)
            continue;
        // The length byte is capped at NameSize, so a bad length cannot reach past the name field.
        const int length =
            std::min<int>(uint8_t(record[KqFile::NameLengthOffset]), KqFile::NameSize);
        entries.append({AnsiToText(record.mid(KqFile::NameOffset, length)), sn});
    }
    return entries;
}
