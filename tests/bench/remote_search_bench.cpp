// What a search for one remote costs over a million: 2,000 projects of 500 remotes under a
// file key, searched cold (every file read) and warm (from the cache), with the peak
// memory of the process.
//   remote_search_bench [folder]   (a temporary folder when none is given)
#include "files/backup_store.h"
#include "files/project_file.h"
#include "search/remote_finder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <sys/resource.h>

namespace {

constexpr int Projects = 2000;
constexpr int RemotesEach = 500;
const QString Key = QStringLiteral("ławka 2024");
// The remote looked for: one in the middle of the folder.
constexpr int TargetProject = 1234;
constexpr int TargetRemote = 321;
constexpr uint32_t TargetSerial = 0x0ABCDEF1;
const QString TargetName = QStringLiteral("Żaneta Źrebiec");

uint32_t SerialOf(int project, int remote) {
    return uint32_t(1000000 + project * RemotesEach + remote);
}

// The list of every project, names included; only positions and serial numbers change.
PltList NamedRemotes() {
    static const char* const surnames[] = {"Nowak",     "Kowalski", "Wiśniewska",  "Wójcik",
                                           "Kowalczyk", "Kamiński", "Lewandowska", "Zieliński",
                                           "Szymańska", "Woźniak",  "Dąbrowski",   "Kozłowska"};
    PltList remotes;
    for (int r = 0; r < RemotesEach; ++r)
        remotes.GenerateNewPlt(
            1, QStringLiteral("%1 %2").arg(QString::fromUtf8(surnames[r % 12])).arg(r));
    return remotes;
}

bool Generate(const QString& folder) {
    PltList remotes = NamedRemotes();
    const QString usualName = remotes[TargetRemote].nazwa();
    TCfgClass cfg;
    TStatClass status;
    QByteArray statusBytes(TStatClass::RecordSize, '\0');
    statusBytes[1] = 4;
    statusBytes[2] = 1;
    for (int p = 0; p < Projects; ++p) {
        cfg.setNazwa(QStringLiteral("Obiekt %1").arg(p));
        for (int i = 0; i < 7; ++i) // the identification, stored last character first
            statusBytes[9 + i] = char('A' + (p >> i) % 26);
        status.SetData(statusBytes, false);
        for (int r = 0; r < RemotesEach; ++r)
            remotes[r].setSn(SerialOf(p, r));
        const bool target = p == TargetProject;
        if (target) {
            remotes[TargetRemote].setSn(TargetSerial);
            remotes[TargetRemote].setNazwa(TargetName);
        }
        const QString name =
            QDir(folder).filePath(QStringLiteral("obiekt-%1.zv").arg(p, 4, 10, QLatin1Char('0')));
        if (!SaveProject(name, Key, cfg, status, remotes))
            return false;
        if (target && Backups::Save(Backups::FolderIn(folder), Key, cfg, status, remotes,
                                    QDateTime::currentDateTime())
                          .isEmpty())
            return false;
        if (target)
            remotes[TargetRemote].setNazwa(usualName);
    }
    return true;
}

rusage Usage() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage;
}

double CpuMs(const rusage& u) {
    const auto ms = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
    return ms(u.ru_utime) + ms(u.ru_stime);
}

// Wall time, and the processor time of all threads, which a busy machine does not inflate.
void Search(RemoteFinder& finder, const QString& folder, const SearchQuery& query,
            const char* what) {
    const double cpuBefore = CpuMs(Usage());
    QElapsedTimer timer;
    timer.start();
    const SearchSummary summary = finder.Run({{folder}, Key, query});
    const qint64 wall = timer.elapsed();
    std::printf("%-28s %6lld ms (processor %6.0f ms)  %d hits in %d of %d files\n", what,
                qlonglong(wall), CpuMs(Usage()) - cpuBefore, summary.hits, summary.filesSearched,
                summary.filesTotal);
}

} // namespace

int main(int argc, char** argv) {
    QTemporaryDir temporary;
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : temporary.path();
    QElapsedTimer timer;
    timer.start();
    if (QDir(folder).entryList({QStringLiteral("*.zv")}).size() < Projects && !Generate(folder)) {
        std::fprintf(stderr, "cannot write the projects in %s\n", qPrintable(folder));
        return 1;
    }
    std::printf("%d projects of %d remotes under a file key, written in %lld ms\n", Projects,
                RemotesEach, qlonglong(timer.elapsed()));
    {
        RemoteFinder finder;
        Search(finder, folder, SearchQuery::Serial(TargetSerial), "cold, serial number");
        Search(finder, folder, SearchQuery::Serial(TargetSerial), "warm, serial number");
        Search(finder, folder, SearchQuery::Name(QStringLiteral("zaneta zre")), "warm, name");
    }
    RemoteFinder fresh;
    Search(fresh, folder, SearchQuery::Name(QStringLiteral("ŻANETA")), "cold, name");
    Search(fresh, folder, SearchQuery::Name(QStringLiteral("kowalski 1")), "warm, name, many hits");
    std::printf("peak memory (ru_maxrss) %ld MB\n", Usage().ru_maxrss / 1024);
    return 0;
}
