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
// flush and the error state passed, and the folder is synced after the rename so the new name
// survives a power loss. An existing device or FIFO is written in place, and a name for one of
// the program's open descriptors (OpenDescriptorNamed) is written through that descriptor, every
// write checked: a shell's "> file" or ">> file" behind it keeps its file, offset and append
// mode. False on failure, with the file name and the reason in error when given.
bool SaveFileSafely(const QString& fileName, const FileBody& body, FileAccess access,
                    QString* error = nullptr);
bool SaveFileSafely(const QString& fileName, const QByteArray& bytes, FileAccess access,
                    QString* error = nullptr);

// The descriptor a file name stands for when it names one of the program's own open files:
// "-" and "/dev/stdout" 1, "/dev/stderr" 2, "/dev/fd/N" and "/proc/self/fd/N" (or this
// process's number for "self") N; -1 for any other name.
int OpenDescriptorNamed(const QString& fileName);

// A write past the file-size limit (ulimit -f) then fails with its reason ("File too large")
// on the path that reports every failed write, instead of the signal ending the process.
// Called first thing by every program.
void IgnoreFileSizeSignal();
