#pragma once

#include "device/status_record.h"
#include "files/keyfob_list.h"

#include <QByteArray>
#include <QList>
#include <QtEndian>

// A status record: controller type, identification characters (stored last first),
// firmware digits a.bc and date yyyy-mm-dd as hex digit pairs.
inline QByteArray StatusBytes(int type, const QByteArray& id = "A", int a = 1, int b = 0, int c = 0,
                              int y1 = 0x20, int y2 = 0x17, int m = 0x05, int d = 0x10) {
    QByteArray s(TStatClass::RecordSize, '\0');
    s[1] = char(type);
    s[2] = char(a);
    s[3] = char(b);
    s[4] = char(c);
    s[5] = char(y1);
    s[6] = char(y2);
    s[7] = char(m);
    s[8] = char(d);
    s.replace(9, id.size(), id);
    return s;
}

// One record of a keyfob list; lengthByte, when given, is stored in place of the name's length.
inline QByteArray KqRecord(uint32_t sn, const QByteArray& name, int lengthByte = -1) {
    QByteArray r(KqFile::RecordSize, '\0');
    qToLittleEndian<quint32>(sn, r.data() + KqFile::SerialOffset);
    r[KqFile::NameLengthOffset] = char(lengthByte < 0 ? name.size() : lengthByte);
    r.replace(KqFile::NameOffset, name.size(), name);
    return r.left(KqFile::RecordSize);
}

// The serial number in record 0 of KqFileBytes, which no reader may take.
constexpr uint32_t KqRecordZeroSerial = 424242;

// A keyfob list: record 0 (never read) then the given records, padded to the full list of
// 341 records unless cut.
inline QByteArray KqFileBytes(const QList<QByteArray>& records, bool pad = true) {
    QByteArray out = KqRecord(KqRecordZeroSerial, "record zero");
    for (const QByteArray& r : records)
        out += r;
    while (pad && out.size() < (KqFile::LastRecord + 1) * KqFile::RecordSize)
        out += KqRecord(0, "");
    return out;
}
