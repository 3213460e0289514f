/*
 * Keeps, for each file path, the facts read from the file along with the stamp it had, so a later
 * search can reuse them while the stamp is unchanged. Every method holds the same mutex, so reader
 * threads may call Find and Store at the same time. BeginSearch numbers each search, Find and
 * Store mark entries with that number, and DropUnseen then removes every entry the search did not
 * mark.
 */
#include "search_cache.h"

#include "files/cipher.h"

#include <QCryptographicHash>

void SearchCache::BeginSearch(const QString& keyText) {
    // Only a digest of the cipher key is kept: equal keys read files alike.
    const QByteArray digest =
        QCryptographicHash::hash(KeyFromText(keyText), QCryptographicHash::Sha256);
    const std::lock_guard<std::mutex> guard(lock);
    // A different key can read the same file differently, so a key change drops every entry read
    // under the old key.
    if (digest != keyDigest)
        entries.clear();
    keyDigest = digest;
    ++search;
}

std::shared_ptr<const ProjectFacts> SearchCache::Find(const QString& fileName,
                                                      const FileStamp& stamp) {
    const std::lock_guard<std::mutex> guard(lock);
    const auto entry = entries.find(fileName);
    // A different stamp means the file changed since it was read; the old entry stays until Store
    // replaces it under the same path.
    if (entry == entries.end() || !(entry->stamp == stamp))
        return nullptr;
    // Marking the entry here is what lets DropUnseen keep it.
    entry->seen = search;
    return entry->facts;
}

void SearchCache::Store(const QString& fileName, const FileStamp& stamp,
                        std::shared_ptr<const ProjectFacts> facts) {
    const std::lock_guard<std::mutex> guard(lock);
    entries.insert(fileName, {stamp, std::move(facts), search});
}

void SearchCache::DropUnseen() {
    const std::lock_guard<std::mutex> guard(lock);
    entries.removeIf([this](const auto& entry) { return entry.value().seen != search; });
}

int SearchCache::size() const {
    const std::lock_guard<std::mutex> guard(lock);
    return entries.size();
}
