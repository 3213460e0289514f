#include "language_module.h"
#include "text_table.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

// A language file of arbitrary bytes behind the format's magic (so the search starts inside
// the sections), switched in as the program does at start and asked for every numbered text.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static int argc = 0;
    static QCoreApplication app(argc, nullptr);
    static QTemporaryDir dir;
    static const QList<int> numbers = Teksty::Numbers();
    static const QByteArray magic = QByteArray::fromHex("3cb86418caef9c95cd211cbf60a1bddd");
    const QString path = dir.filePath(QStringLiteral("DEzozi.DE"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return 0;
    file.write(magic);
    file.write(reinterpret_cast<const char*>(data), qint64(size));
    file.close();
    if (!SwitchResources(path))
        return 0;
    for (const int number : numbers)
        (void)ResourceText(number);
    return 0;
}
