/*
 * Fuzzes the keyfob list reader and its import. Each input is written to one file in a temporary
 * folder kept for the whole run, because ReadKqFile reads from a path.
 */
#include "files/keyfob_list.h"
#include "files/remote_import.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

// A keyfob list of arbitrary bytes, read and imported.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("fuzz.KQ2"));
    QFile file(path);
    // An input that cannot be written is skipped rather than read.
    if (!file.open(QIODevice::WriteOnly))
        return 0;
    file.write(reinterpret_cast<const char*>(data), qint64(size));
    file.close();
    PltList remotes;
    (void)ImportKqEntries(ReadKqFile(path), remotes);
    return 0;
}
