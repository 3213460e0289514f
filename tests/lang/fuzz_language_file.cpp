#include "lang/language_module.h"
#include "lang/text_table.h"
#include "lang/translation_check.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

// A language file of arbitrary bytes behind the format's magic (so the search starts inside
// the sections): checked in a buffer of its exact size, where a read past its end leaves
// the allocation, then switched in as the program does at start and asked for every
// numbered text.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static int argc = 0;
    static QCoreApplication app(argc, nullptr);
    static QTemporaryDir dir;
    static const QList<int> numbers = Teksty::Numbers();
    static const QByteArray magic = TranslationCheck::FileMagic();
    const size_t exactSize = size_t(magic.size()) + size;
    const std::unique_ptr<char[]> exact(new char[exactSize]);
    memcpy(exact.get(), magic.constData(), size_t(magic.size()));
    if (size > 0)
        memcpy(exact.get() + magic.size(), data, size);
    (void)TranslationCheck::Sound(QByteArray::fromRawData(exact.get(), qsizetype(exactSize)));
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
