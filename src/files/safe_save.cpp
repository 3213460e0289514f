#include "safe_save.h"

#include "private_folder.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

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
bool WriteInPlace(const QString& fileName, const QByteArray& bytes, QString* error) {
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::ExistingOnly))
        return Failed(error, fileName, file.errorString());
    if (!WrittenWhole(file, bytes))
        return Failed(error, fileName, WhyFailed(file));
    file.close();
    if (file.error() != QFileDevice::NoError)
        return Failed(error, fileName, file.errorString());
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
    return true;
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
    if (target.exists() && !target.isFile() && !target.isDir())
        return WriteInPlace(fileName, bytes, error);
    return WriteThroughTemporary(fileName, bytes, access, error);
}
