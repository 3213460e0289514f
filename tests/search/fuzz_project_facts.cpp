#include "facts_agreement.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

// A project file of arbitrary bytes: the search must read it as the window opens it, under
// a key and without one.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("fuzz.zv"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return 0;
    file.write(reinterpret_cast<const char*>(data), qint64(size));
    file.close();
    if (!ReadAsTheWindowOpens(path, QStringLiteral("key")) ||
        !ReadAsTheWindowOpens(path, QString()))
        std::abort();
    return 0;
}
