/*
 * Builds project bytes for tests: RemoteBytes serialises one remote with key 0 set to "1", and
 * ProjectList lays out a 42-byte record, StatusBytes(2), a two-byte count, then the remotes.
 */
#pragma once

#include "files/record_list.h"
#include "model/remote_list.h"
#include "support/record_builders.h"
#include "support/test_files.h"

inline QByteArray RemoteBytes(int position, uint32_t sn, const QString& name) {
    TpilotClass r;
    r.SetIndex(uint16_t(position));
    r.setSn(sn);
    r.setNazwa(name);
    r.SetKeyStr(0, "1");
    return r.GetData();
}

// A valid project record list with the given remote records.
inline DtList ProjectList(const QList<QByteArray>& remotes, int count = -1) {
    DtList list{QByteArray(42, 'c'), StatusBytes(2)};
    // A count other than the number of remotes, such as 3 for two, builds a list whose count
    // claims more records than it holds.
    const int n = count < 0 ? remotes.size() : count;
    QByteArray countRecord(2, '\0');
    // The count is big-endian: 300 gives the bytes 0x01 and 0x2C.
    countRecord[0] = char(n >> 8);
    countRecord[1] = char(n & 0xFF);
    list.append(countRecord);
    list.append(remotes);
    return list;
}
