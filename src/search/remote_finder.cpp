/*
 * Searches the project and backup files under the requested folders for remotes that match a
 * serial number or a name. Run lists the files and builds one RecordMatcher. Helper threads and
 * the calling thread each claim the next file index from a shared counter. A file's facts come
 * from the search cache or are read with that thread's own cipher. Results are stored by index,
 * and only the calling thread delivers them, in listing order.
 */
#include "remote_finder.h"

#include "files/cipher.h"
#include "name_folding.h"
#include "searched_files.h"

#include <QSet>
#include <QThread>
#include <QtEndian>

#include <thread>
#include <vector>

namespace {

// The query prepared for a million records.
class RecordMatcher {
public:
    explicit RecordMatcher(const SearchQuery& query)
        : byName(query.byName)
        , serial(query.serial)
        , name(query.name) {}

    // A name search is one byte scan of the folded names. A serial search compares each record's
    // little-endian 32-bit serial at SerialOffset in turn.
    QList<int> Matches(const ProjectFacts& facts) const {
        QList<int> found;
        if (byName) {
            name.FindIn(facts.names, found);
            return found;
        }
        for (int i = 0; i < facts.RemoteCount(); ++i)
            if (qFromLittleEndian<quint32>(facts.Remote(i) + TpilotClass::SerialOffset) == serial)
                found.append(i);
        return found;
    }

private:
    bool byName;
    uint32_t serial;
    NameMatcher name;
};

struct FileResult {
    FileStamp stamp;
    std::shared_ptr<const ProjectFacts> facts;
    QList<int> matches; // remote indexes
    bool done = false;
};

FileResult Examine(const SearchedFile& file, DtCipher& cipher, const RecordMatcher& matcher,
                   SearchCache& cache) {
    FileResult result;
    result.stamp = StampOf(file.fileName);
    // The stamp is taken before the read; it is the key the cache is asked with, and it gives the
    // hit's modification time.
    result.facts = cache.Find(file.fileName, result.stamp);
    if (!result.facts) {
        result.facts = ReadProjectFacts(file.fileName, cipher);
        // The rights of the one searching can change without the file changing: a file that
        // could not be read is tried again next time.
        if (result.facts->state != ProjectFacts::State::NoAccess)
            cache.Store(file.fileName, result.stamp, result.facts);
    }
    result.matches = matcher.Matches(*result.facts);
    return result;
}

// Each hit gets its own copy of the record's bytes, and a type getter that returns the status's
// type, captured by value.
RemoteHit MakeHit(const SearchedFile& file, const FileResult& result, int remote) {
    const ProjectFacts& facts = *result.facts;
    const uint8_t type = facts.status.Typ();
    return {file.fileName,
            result.stamp.Modified().toLocalTime(),
            file.backup,
            file.backupTime,
            facts.controllerName,
            facts.status,
            TpilotClass(QByteArray(facts.Remote(remote), TpilotClass::RecordSize),
                        [type] { return type; })};
}

} // namespace

SearchQuery SearchQuery::Serial(uint32_t sn) {
    SearchQuery query;
    query.serial = sn;
    return query;
}

SearchQuery SearchQuery::Name(const QString& text) {
    SearchQuery query;
    query.byName = true;
    query.name = text;
    return query;
}

bool SearchQuery::Valid() const {
    return byName ? NameMatcher(name).Valid() : serial != 0;
}

RemoteFinder::RemoteFinder(int threads)
    : threads(threads > 0 ? threads : std::max(1, QThread::idealThreadCount())) {}

SearchSummary RemoteFinder::Run(const SearchRequest& request, const SearchCallbacks& callbacks,
                                const std::atomic<bool>* stop) {
    SearchSummary summary;
    if (!request.query.Valid())
        return summary;
    // The lock is held for the whole run, so a second Run waits here, and the cache serves one
    // search at a time.
    const std::lock_guard<std::mutex> turn(running);
    const SearchedFiles listing = ListSearchedFiles(request.folders);
    summary.unreadableFolders = listing.unreadableFolders;
    const int total = listing.files.size();
    summary.filesTotal = total;
    if (callbacks.progress)
        callbacks.progress(0, total);
    cache.BeginSearch(request.keyText);
    const RecordMatcher matcher(request.query);

    // Files are claimed in path order and handed on in that order as they are done.
    std::vector<FileResult> results(static_cast<std::size_t>(total));
    std::mutex resultsLock;
    std::atomic<int> next{0};
    // Reads the next file; false when none is left or the search is stopped.
    const auto examineNext = [&](DtCipher& cipher) {
        // Each call takes a distinct index. Indexes past total are drawn and then discarded, so
        // next can end above total.
        const int i = next++;
        if ((stop && stop->load()) || i >= total)
            return false;
        FileResult result = Examine(listing.files[i], cipher, matcher, cache);
        const std::lock_guard<std::mutex> guard(resultsLock);
        results[std::size_t(i)] = std::move(result);
        results[std::size_t(i)].done = true;
        return true;
    };
    int delivered = 0;
    // A file reached by a second path (a link) is searched once, under the first path.
    QSet<std::pair<quint64, quint64>> filesSeen;
    int secondPaths = 0;
    const auto secondPath = [&](const FileStamp& stamp) {
        // Device and inode together identify a file. Inode 0 means the system did not tell, so
        // such a file never counts as a second path.
        if (stamp.inode == 0)
            return false;
        const auto file = std::make_pair(stamp.device, stamp.inode);
        if (filesSeen.contains(file))
            return true;
        filesSeen.insert(file);
        return false;
    };
    const auto deliver = [&] {
        for (;;) {
            FileResult result;
            {
                const std::lock_guard<std::mutex> guard(resultsLock);
                // Delivery stops at the first file not yet done, so hits come out in listing order
                // even when later files finish first.
                if (delivered == total || !results[std::size_t(delivered)].done)
                    return;
                result = std::move(results[std::size_t(delivered)]);
            }
            const SearchedFile& file = listing.files[delivered];
            // This is checked at delivery, in path order, so the first listed path keeps the file.
            if (secondPath(result.stamp)) {
                ++secondPaths;
            } else if (result.facts->state == ProjectFacts::State::Opened) {
                ++summary.filesSearched;
                for (int remote : result.matches) {
                    ++summary.hits;
                    if (callbacks.hit)
                        callbacks.hit(MakeHit(file, result, remote));
                }
            } else {
                summary.unopened.append({file.fileName, result.facts->state, file.backup});
            }
            ++delivered;
            if (callbacks.progress)
                callbacks.progress(delivered, total);
        }
    };

    std::vector<std::thread> helpers;
    // There are at most total-1 helpers: with 8 threads and 3 files, 2 helpers run beside this
    // thread.
    for (int k = 1; k < std::min(threads, total); ++k)
        helpers.emplace_back([&] {
            DtCipher cipher(request.keyText);
            while (examineNext(cipher)) {
            }
        });
    // This thread reads too, handing on what is done between its own files.
    DtCipher cipher(request.keyText);
    // This thread delivers between its own files. After a stop, results already stored are still
    // handed on by the final deliver.
    while (examineNext(cipher))
        deliver();
    for (std::thread& helper : helpers)
        helper.join();
    deliver();
    summary.filesTotal = total - secondPaths;
    // Cancelled means some file was not delivered: stopping after 5 of 9 files leaves delivered at
    // 5.
    summary.cancelled = delivered < total;
    // Only a complete search drops the cached files it did not see; a stopped search has not seen
    // them all.
    if (!summary.cancelled)
        cache.DropUnseen();
    return summary;
}
