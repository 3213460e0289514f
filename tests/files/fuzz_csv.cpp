#include "csv_table.h"
#include "remote_csv.h"

#include <cstddef>
#include <cstdint>

// The CSV reader and the remote rows over arbitrary bytes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    QList<QStringList> rows;
    QString error;
    (void)ParseCsv(bytes, rows, error);
    QList<CsvRemote> remotes;
    if (RemotesFromCsv(bytes, remotes, error)) {
        PltList list;
        AddCsvRemotes(remotes, list);
    }
    return 0;
}
