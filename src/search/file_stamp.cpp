/*
 * Takes a stamp of the file a path leads to. On Unix it holds stat's size, nanosecond modification
 * and change times, device and inode. A missing file gets the default stamp, with size -1.
 */
#include "file_stamp.h"

#include <QFile>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#else
#include <QFileInfo>
#endif

namespace {

constexpr qint64 NsPerMs = 1000000;
constexpr qint64 NsPerSecond = 1000000000;

} // namespace

QDateTime FileStamp::Modified() const {
    // Integer division drops anything below a millisecond: 1500999999 ns gives 1500 ms.
    return QDateTime::fromMSecsSinceEpoch(modifiedNs / NsPerMs, Qt::UTC);
}

FileStamp StampOf(const QString& fileName) {
    FileStamp stamp;
#ifdef Q_OS_UNIX
    struct stat status;
    if (stat(QFile::encodeName(fileName).constData(), &status) != 0)
        return stamp;
    stamp.size = qint64(status.st_size);
    stamp.modifiedNs = qint64(status.st_mtim.tv_sec) * NsPerSecond + status.st_mtim.tv_nsec;
    stamp.changedNs = qint64(status.st_ctim.tv_sec) * NsPerSecond + status.st_ctim.tv_nsec;
    stamp.device = quint64(status.st_dev);
    stamp.inode = quint64(status.st_ino);
#else
    const QFileInfo info(fileName);
    if (!info.exists())
        return stamp;
    stamp.size = info.size();
    // Here the times come in milliseconds, so the nanosecond fields end in six zeros, and device
    // and inode stay 0.
    stamp.modifiedNs = info.lastModified().toMSecsSinceEpoch() * NsPerMs;
    stamp.changedNs = info.metadataChangeTime().toMSecsSinceEpoch() * NsPerMs;
#endif
    return stamp;
}
