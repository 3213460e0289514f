// What a hostile project file costs to open: a 10 MB file of 1-byte records (two million
// records) against the largest real project, with the heap in use while the list is held
// and the time to read it.
//   hostile_file_bench
#include "files/record_list.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <cstdio>
#include <malloc.h>

namespace {

QByteArray Record(const QByteArray& data) {
    QByteArray bytes(4, '\0');
    qToLittleEndian<qint32>(qint32(data.size()), bytes.data());
    return bytes + data;
}

void Measure(const char* what, const QString& path) {
    const qint64 fileSize = QFile(path).size();
    const size_t heapBefore = mallinfo2().uordblks;
    QElapsedTimer timer;
    timer.start();
    DtList list;
    const bool ok = LoadDtList(list, path, QString());
    const qint64 ms = timer.elapsed();
    const double heap = double(mallinfo2().uordblks - heapBefore);
    std::printf("%-32s file %6.2f MB  %s, %6lld records  heap held %6.2f MB (%.2f x the file)"
                "  %4lld ms\n",
                what, fileSize / 1048576.0, ok ? "read   " : "refused", qlonglong(list.size()),
                heap / 1048576.0, heap / double(fileSize), qlonglong(ms));
}

} // namespace

int main() {
    QTemporaryDir dir;
    const QString hostile = dir.filePath(QStringLiteral("hostile.zv"));
    const QByteArray tiny = Record("x");
    QFile file(hostile);
    if (!file.open(QIODevice::WriteOnly) || file.write(tiny.repeated(10 * 1048576 / 5)) < 0)
        return 1;
    file.close();
    Measure("10 MB of 1-byte records", hostile);

    // The largest real project: three head records and 1024 remotes of 30 bytes.
    const QString real = dir.filePath(QStringLiteral("real.zv"));
    QFile project(real);
    if (!project.open(QIODevice::WriteOnly))
        return 1;
    project.write(Record(QByteArray(2, '\0')) + Record(QByteArray(29, '\1')) +
                  Record(QByteArray(36, '\2')) + Record(QByteArray(30, '\3')).repeated(1024));
    project.close();
    Measure("largest project (1024 remotes)", real);
    return 0;
}
