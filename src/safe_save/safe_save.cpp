#include "safe_save.h"

#include "private_folder.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

bool Failed(QString* error, const QString& fileName, const QString& why) {
    if (error)
        *error = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(fileName), why);
    return false;
}

// Every byte written, flushed and no error left. Qt names no reason when the system took
// only part of a block: the rest, tried once more, fails with the system's own.
bool WrittenWhole(QFileDevice& file, const QByteArray& bytes) {
    for (qint64 done = 0; done < bytes.size();) {
        const qint64 n = file.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0)
            return false;
        done += n;
    }
    if (!file.flush()) {
        file.flush();
        return false;
    }
    return file.error() == QFileDevice::NoError;
}

QString WhyFailed(const QFileDevice& file) {
    return file.error() != QFileDevice::NoError ? file.errorString()
                                                : QStringLiteral("not every byte was written");
}

// A device or FIFO cannot be replaced by a rename (nor should it be): it is written in place.
// A descriptor the program holds is written as it stands; reopening its name would start a
// new offset and truncate what a shell's ">>" appends to.
bool WriteInPlace(const QString& fileName, const QByteArray& bytes, QString* error) {
    QFile file(fileName);
    const int descriptor = OpenDescriptorNamed(fileName);
    const bool opened =
        descriptor >= 0 ? file.open(descriptor, QIODevice::WriteOnly, QFileDevice::DontCloseHandle)
                        : file.open(QIODevice::WriteOnly | QIODevice::ExistingOnly);
    if (!opened)
        return Failed(error, fileName, file.errorString());
    if (!WrittenWhole(file, bytes))
        return Failed(error, fileName, WhyFailed(file));
    file.close();
    if (file.error() != QFileDevice::NoError)
        return Failed(error, fileName, file.errorString());
    return true;
}

// The rename is durable only once the folder is: otherwise a power loss can take the new name
// (a backup's, say) even after the data reached the disk.
bool SyncedFolderOf(const QString& fileName, QString* error) {
#ifdef Q_OS_UNIX
    const QByteArray folder = QFile::encodeName(QFileInfo(fileName).absolutePath());
    const int descriptor = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return Failed(error, fileName, QString::fromLocal8Bit(std::strerror(errno)));
    const bool synced = ::fsync(descriptor) == 0 || errno == EINVAL; // EINVAL: cannot sync
    const int reason = errno;
    ::close(descriptor);
    if (!synced)
        return Failed(error, fileName, QString::fromLocal8Bit(std::strerror(reason)));
#else
    Q_UNUSED(fileName)
    Q_UNUSED(error)
#endif
    return true;
}

bool WriteThroughTemporary(const QString& fileName, const QByteArray& bytes, FileAccess access,
                           QString* error) {
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return Failed(error, fileName, file.errorString());
    // Narrowed before the first byte, so the content is never readable by others.
    if (access == FileAccess::Private && !file.setPermissions(PrivateFilePermissions()))
        return Failed(error, fileName, file.errorString()); // the destructor drops the temporary
    // commit() can report success after its own final flush failed: all is checked before it.
    if (!WrittenWhole(file, bytes)) {
        const QString why = WhyFailed(file);
        file.cancelWriting();
        return Failed(error, fileName, why);
    }
    if (!file.commit())
        return Failed(error, fileName, file.errorString());
    return SyncedFolderOf(fileName, error);
}

} // namespace

bool SaveFileSafely(const QString& fileName, const FileBody& body, FileAccess access,
                    QString* error) {
    // Made in memory first: a body that fails half way never reaches the disk.
    QBuffer content;
    content.open(QIODevice::WriteOnly);
    if (!body(content))
        return Failed(error, fileName, QStringLiteral("the content could not be made"));
    return SaveFileSafely(fileName, content.data(), access, error);
}

bool SaveFileSafely(const QString& fileName, const QByteArray& bytes, FileAccess access,
                    QString* error) {
    const QFileInfo target(fileName);
    if (OpenDescriptorNamed(fileName) >= 0 ||
        (target.exists() && !target.isFile() && !target.isDir()))
        return WriteInPlace(fileName, bytes, error);
    return WriteThroughTemporary(fileName, bytes, access, error);
}

int OpenDescriptorNamed(const QString& fileName) {
#ifdef Q_OS_UNIX
    if (fileName == QLatin1String("-") || fileName == QLatin1String("/dev/stdout"))
        return STDOUT_FILENO;
    if (fileName == QLatin1String("/dev/stderr"))
        return STDERR_FILENO;
    static const QRegularExpression numbered(
        QStringLiteral("^(?:/dev/fd|/proc/(self|thread-self|\\d+)/fd)/(\\d{1,9})$"));
    const QRegularExpressionMatch match = numbered.match(fileName);
    if (!match.hasMatch())
        return -1;
    const QString process = match.captured(1);
    // Another process's descriptors are files like any other.
    if (!process.isEmpty() && process.front().isDigit() &&
        process.toLongLong() != QCoreApplication::applicationPid())
        return -1;
    return match.captured(2).toInt();
#else
    return fileName == QLatin1String("-") ? 1 : -1;
#endif
}

void IgnoreFileSizeSignal() {
#ifdef SIGXFSZ
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}
