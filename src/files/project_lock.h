#pragma once

#include <QDateTime>
#include <QLockFile>
#include <QString>

#include <chrono>

// Keeps a second writer (another zvctl, another window) off a project from reading it to the
// rename of its save, so neither loses the other's changes: "<project>.lock" beside it. A
// holder that died leaves no lock behind.
class ProjectLock {
public:
    static constexpr std::chrono::milliseconds DefaultWait{3000};

    explicit ProjectLock(const QString& projectFile);
    // Waits up to `wait` for another holder to finish; false, with a refusal that names the
    // file and the holder, when it does not. A name that stands for no regular file (a
    // device, standard output) needs no lock.
    bool Lock(QString* refusal, std::chrono::milliseconds wait = DefaultWait);

private:
    QString projectFile_;
    QLockFile lock_;
};

// What tells a file apart from one written over it since: size, modification and change
// times. A file that does not exist has the empty stamp.
struct DiskStamp {
    qint64 size = -1;
    QDateTime modified;
    QDateTime changed;

    static DiskStamp Of(const QString& fileName);
    bool operator==(const DiskStamp& other) const;
    bool operator!=(const DiskStamp& other) const { return !(*this == other); }
};
