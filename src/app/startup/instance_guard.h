#pragma once

#include <QLockFile>
#include <QString>
#include <memory>

// One running copy per user: a lock file named after the program file in the per-user
// runtime (or temp) folder. A lock left by a crashed process is taken over.
class InstanceGuard {
public:
    explicit InstanceGuard(const QString& programName);
    // Waits the start-up 200 ms (a restarting predecessor may still be ending), then locks.
    bool Acquire();
    void Release();
    QString LockPath() const { return path_; }

private:
    QString path_;
    std::unique_ptr<QLockFile> lock_;
};
