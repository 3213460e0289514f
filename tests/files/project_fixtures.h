#pragma once

#include "record_list.h"
#include "remote_list.h"
#include "status_record.h"

#include <QFile>

// A 29-byte status: type, firmware digits a.bc and date yyyy-mm-dd as hex digit pairs.
inline QByteArray StatusBytes(int type, int a = 1, int b = 0, int c = 0, int y1 = 0x20,
                              int y2 = 0x17, int m = 0x05, int d = 0x10) {
    QByteArray s(TStatClass::RecordSize, '\0');
    s[1] = char(type);
    s[2] = char(a);
    s[3] = char(b);
    s[4] = char(c);
    s[5] = char(y1);
    s[6] = char(y2);
    s[7] = char(m);
    s[8] = char(d);
    s[9] = 'A';
    return s;
}

inline QByteArray RemoteBytes(int position, uint32_t sn, const QString& name) {
    TpilotClass r;
    r.SetIndex(uint16_t(position));
    r.setSn(sn);
    r.setNazwa(name);
    r.SetKeyStr(0, "1");
    return r.GetData();
}

inline QByteArray FileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline bool WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// A valid project record list with the given remote records.
inline DtList ProjectList(const QList<QByteArray>& remotes, int count = -1) {
    DtList list{QByteArray(42, 'c'), StatusBytes(2)};
    const int n = count < 0 ? remotes.size() : count;
    QByteArray countRecord(2, '\0');
    countRecord[0] = char(n >> 8);
    countRecord[1] = char(n & 0xFF);
    list.append(countRecord);
    list.append(remotes);
    return list;
}
