/*
 * Fuzzes opening a project file. The input goes to one temporary file, reused across inputs. It is
 * then read twice under the same key: first as a bare record list that is also checked, then as a
 * whole project with configuration, status and remotes.
 */
#include "files/project_file.h"
#include "files/record_list.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

// A project file of arbitrary bytes, read as the window opens one.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("fuzz.zv"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return 0;
    file.write(reinterpret_cast<const char*>(data), qint64(size));
    file.close();
    DtList list;
    (void)LoadDtList(list, path, QStringLiteral("key"));
    (void)CheckDtList(list);
    TCfgClass cfg;
    TStatClass status;
    PltList remotes;
    (void)LoadProject(path, QStringLiteral("key"), cfg, status, remotes);
    return 0;
}
