// Every block the process frees while a search runs, and while its finder goes, is looked
// through for what the projects hold under their key: a decrypted copy must be wiped before
// it goes back to the heap, or a core dump shows it. The test frees blocks through its own
// free(), which a sanitizer build keeps for itself.
#include "files/project_file.h"
#include "search/remote_finder.h"
#include "support/record_builders.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <string>

#ifdef __has_feature
#if __has_feature(address_sanitizer)
#define SANITIZED_HEAP
#endif
#endif
#ifdef __SANITIZE_ADDRESS__
#define SANITIZED_HEAP
#endif

namespace {

// Passwords, site names, identifications and a name in a longer remote record, one of each
// per project: texts found nowhere but in the decrypted records.
constexpr int Projects = 6;
const char* const Passwords[Projects] = {"Hq7Zk2Pw", "Xr4Tm9Qa", "Lp3Vn8Kc",
                                         "Wd6Bj1Ys", "Ge5Fu0Hn", "Mz2Ci7Rt"};
const char* const Sites[Projects] = {"Budowa Tajna 01", "Budowa Tajna 02", "Budowa Tajna 03",
                                     "Budowa Tajna 04", "Budowa Tajna 05", "Budowa Tajna 06"};
// As a site name is held once decoded.
const char16_t* const DecodedSites[Projects] = {u"Budowa Tajna 01", u"Budowa Tajna 02",
                                                u"Budowa Tajna 03", u"Budowa Tajna 04",
                                                u"Budowa Tajna 05", u"Budowa Tajna 06"};
const char* const Identifications[Projects] = {"QZW0101", "QZW0202", "QZW0303",
                                               "QZW0404", "QZW0505", "QZW0606"};
const char* const LongRecordNames[Projects] = {"Ukryty dlugi 1", "Ukryty dlugi 2",
                                               "Ukryty dlugi 3", "Ukryty dlugi 4",
                                               "Ukryty dlugi 5", "Ukryty dlugi 6"};

std::atomic<bool> watching{false};
std::atomic<int> unwiped{0};

bool HoldsASecret(const void* block, std::size_t size) {
    for (const auto* texts : {Passwords, Sites, Identifications, LongRecordNames})
        for (int i = 0; i < Projects; ++i)
            if (memmem(block, size, texts[i], strlen(texts[i])))
                return true;
    for (const char16_t* site : DecodedSites)
        if (memmem(block, size, site, std::char_traits<char16_t>::length(site) * 2))
            return true;
    return false;
}

bool SaveProjects(const QString& folder, const QString& key) {
    bool saved = true;
    for (int i = 0; i < Projects; ++i) {
        TCfgClass cfg;
        cfg.setNazwa(QString::fromLatin1(Sites[i]));
        cfg.setHaslo(QString::fromLatin1(Passwords[i]));
        TStatClass status;
        status.SetData(StatusBytes(4, Identifications[i]), false);
        PltList remotes;
        remotes.GenerateNewPlt(uint32_t(100 + i), QStringLiteral("Pilot"));
        TpilotClass longer(QByteArray(TpilotClass::RecordSize, '\0'));
        longer.setSn(uint32_t(200 + i));
        longer.setNazwa(QString::fromLatin1(LongRecordNames[i]));
        remotes.Append(longer.GetData() + QByteArray(9, 'L'));
        saved = saved && SaveProject(QStringLiteral("%1/p%2.zv").arg(folder).arg(i), key, cfg,
                                     status, remotes);
    }
    return saved;
}

} // namespace

#ifndef SANITIZED_HEAP
extern "C" void __libc_free(void* block);

extern "C" void free(void* block) {
    if (block && watching.load() && HoldsASecret(block, malloc_usable_size(block)))
        ++unwiped;
    __libc_free(block);
}
#endif

TEST(SearchSecrets, NothingDecryptedIsFreedUnwiped) {
#ifdef SANITIZED_HEAP
    GTEST_SKIP() << "the sanitizer keeps free() for itself";
#endif
    QTemporaryDir dir;
    const QString key = QStringLiteral("klucz");
    // A block handed out again keeps what it held before: the projects are written by a child
    // process, so no block of this one held a secret before the search.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0)
        _exit(SaveProjects(dir.path(), key) ? 0 : 1);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // Found nowhere: no hit keeps a site or an identification to show.
    const SearchRequest request{{dir.path()}, key, SearchQuery::Serial(999)};

    watching = true;
    SearchSummary summary;
    {
        RemoteFinder finder(3);
        summary = finder.Run(request);
        summary = finder.Run(request); // the second from what the first read
    }
    watching = false;
    EXPECT_EQ(summary.filesSearched, Projects);
    EXPECT_EQ(unwiped.load(), 0);

    // The look-out itself sees a secret freed as it stands.
    watching = true;
    { const QByteArray block(Passwords[0]); }
    watching = false;
    EXPECT_EQ(unwiped.load(), 1);
}
