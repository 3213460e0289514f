#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

class QIODevice;

// Who may read a file once written. A document the user saves where they chose follows the
// user's umask; a private file (backups, the data folder's files) is 0600, narrowed further
// by a stricter umask.
enum class FileAccess { UserUmask, Private };

// Writes a file's content into the device (a buffer in memory); false when it cannot.
using FileBody = std::function<bool(QIODevice&)>;

// Writes a file so that a failure never costs the previous one. A regular file or a new name
// goes through a temporary file beside it and a rename, committed only when every write, the
// flush and the error state passed; an existing device or FIFO is written in place, every
// write checked. False on failure, with the file name and the reason in error when given.
bool SaveFileSafely(const QString& fileName, const FileBody& body, FileAccess access,
                    QString* error = nullptr);
bool SaveFileSafely(const QString& fileName, const QByteArray& bytes, FileAccess access,
                    QString* error = nullptr);
