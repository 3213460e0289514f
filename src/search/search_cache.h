#pragma once

#include "file_stamp.h"
#include "project_facts.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <memory>
#include <mutex>

// What the searches of one run of the program have read, by file path and stamp; in
// memory only. Safe to use from several threads.
class SearchCache {
public:
    // Starts a search under the key: what was read under another key is dropped.
    void BeginSearch(const QString& keyText);
    // The facts read of the file while it had this stamp; null when there are none.
    std::shared_ptr<const ProjectFacts> Find(const QString& fileName, const FileStamp& stamp);
    void Store(const QString& fileName, const FileStamp& stamp,
               std::shared_ptr<const ProjectFacts> facts);
    // After a search that saw every file: drops the files it did not see (removed ones).
    void DropUnseen();
    int size() const;

private:
    struct Entry {
        FileStamp stamp;
        std::shared_ptr<const ProjectFacts> facts;
        quint64 seen = 0; // the search that last found the file
    };

    mutable std::mutex lock;
    QHash<QString, Entry> entries;
    QByteArray keyDigest;
    quint64 search = 0;
};
