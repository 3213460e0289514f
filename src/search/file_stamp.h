#pragma once

#include <QDateTime>
#include <QString>

// Which file a path leads to and what tells whether it changed since it was read. A save
// within one tick of the file system's clock keeps size and times, but a safe save makes a
// new file (another inode), and the change time cannot be set back as the modification
// time can.
struct FileStamp {
    qint64 size = -1;
    qint64 modifiedNs = 0; // since the epoch
    qint64 changedNs = 0;
    quint64 device = 0;
    quint64 inode = 0; // 0 where the system does not tell; with the device, the file

    bool operator==(const FileStamp& other) const {
        return size == other.size && modifiedNs == other.modifiedNs &&
               changedNs == other.changedNs && device == other.device && inode == other.inode;
    }
    QDateTime Modified() const; // in UTC
};

// The stamp of the file a path leads to; size -1 when there is none.
FileStamp StampOf(const QString& fileName);
