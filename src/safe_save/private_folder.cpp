/*
 * Gives private files owner-only permissions, less what the umask takes away, and makes folders
 * private to the user. PrivateFilePermissions drops each owner bit that the umask sets.
 * MakePrivateFolder recurses up to the first folder that exists, then creates each missing one on
 * the way back down.
 */
#include "private_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

#ifdef Q_OS_UNIX
// Linux names the umask in /proc, which reads it without changing it; elsewhere it is set and
// put back at once.
mode_t CurrentUmask() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (!line.startsWith("Umask:"))
                continue;
            bool ok = false;
            // The value after the six-character prefix is octal: "0022" is 18, which sets no owner
            // bit, so both permissions stay.
            const uint mask = line.mid(6).trimmed().toUInt(&ok, 8);
            if (ok)
                return mode_t(mask);
        }
    }
    const mode_t mask = ::umask(0077);
    ::umask(mask);
    return mask;
}
#endif

} // namespace

QFileDevice::Permissions PrivateFilePermissions() {
    QFileDevice::Permissions permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
#ifdef Q_OS_UNIX
    const mode_t mask = CurrentUmask();
    if (mask & S_IRUSR)
        permissions &= ~QFileDevice::ReadOwner;
    if (mask & S_IWUSR)
        permissions &= ~QFileDevice::WriteOwner;
#endif
    return permissions;
}

bool MakePrivateFolder(const QString& path) {
    const QString folder = QDir::cleanPath(QDir(path).absolutePath());
    const QFileInfo info(folder);
    if (info.exists())
        return info.isDir();
    const QString parent = info.absolutePath();
    // A root is its own parent, which ends the recursion.
    if (parent != folder && !MakePrivateFolder(parent))
        return false;
    // mkdir applies the umask to the mode itself.
    QDir().mkdir(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // A folder that someone else made in the meantime still counts, since only the result is
    // checked.
    return QFileInfo(folder).isDir();
}
