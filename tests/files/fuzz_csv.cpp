#include "files/csv_table.h"
#include "files/remote_csv.h"

#include <cstddef>
#include <cstdint>

// The CSV reader and the remote rows over arbitrary bytes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    (void)ParseCsv(bytes, RemoteCsv::MaxRows);
    const CsvRead read = RemotesFromCsv(bytes);
    if (read.refusal.text == 0) {
        PltList list;
        AddCsvRemotes(read.remotes, list);
    }
    return 0;
}
