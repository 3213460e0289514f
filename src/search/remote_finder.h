#pragma once

#include "device/remote_record.h"
#include "device/status_record.h"
#include "project_facts.h"
#include "search_cache.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>

// What is looked for: a remote's serial number, or a text in its name with letter case and
// accents not counted.
struct SearchQuery {
    static SearchQuery Serial(uint32_t sn);
    static SearchQuery Name(const QString& text);
    // False for serial number 0 (an empty slot) and a text that folds to nothing.
    bool Valid() const;

    bool byName = false;
    uint32_t serial = 0;
    QString name;
};

struct SearchRequest {
    QStringList folders; // each searched with all its subfolders (the data folder holds backups/)
    QString keyText;     // the file key; empty when files are saved without one
    SearchQuery query;
};

// One remote found.
struct RemoteHit {
    QString fileName; // absolute
    QDateTime fileModified;
    bool backup = false;
    QDateTime backupTime;   // when the backup was made, from its name; invalid for a project
    QString controllerName; // the configuration's name, trimmed
    TStatClass status;      // the controller's type and identification (Typstr, ShownZVsn)
    TpilotClass remote;     // position, serial number, name and keys, as the file holds them
};

// A file that did not open under the key (nor in plain).
struct UnopenedFile {
    QString fileName;
    ProjectFacts::State reason;
    bool backup = false;
};

struct SearchSummary {
    int hits = 0;
    int filesTotal = 0;    // each file once, however many paths lead to it
    int filesSearched = 0; // opened and searched
    QList<UnopenedFile> unopened;
    QStringList unreadableFolders;
    bool cancelled = false;
};

// Both called on the thread that runs the search, never at the same time.
struct SearchCallbacks {
    std::function<void(const RemoteHit&)> hit;
    std::function<void(int done, int total)> progress;
};

// Finds remotes in every project and backup of some folders. Run blocks, so the window runs
// it on a worker thread; files are read on that thread and on helper threads, and hits come
// through the callbacks file by file, in path order; a file reached by several paths (a
// link) is searched once, under the first. What was read stays cached for the next Run of
// the same finder (the program keeps one for its run), checked by the file's stamp.
class RemoteFinder {
public:
    // threads: how many read files at once, 0 for one per processor core.
    explicit RemoteFinder(int threads = 0);

    // stop, when set from any thread, ends the search after the files being read. Runs of
    // one finder take turns: a second waits until the first has returned.
    SearchSummary Run(const SearchRequest& request, const SearchCallbacks& callbacks = {},
                      const std::atomic<bool>* stop = nullptr);

private:
    int threads;
    std::mutex running;
    SearchCache cache;
};
