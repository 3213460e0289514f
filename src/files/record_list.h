#pragma once

#include "safe_save/safe_save.h"

#include <QByteArray>
#include <QIODevice>
#include <QList>
#include <QString>
#include <QStringList>

// A record list file: records of 4-byte little-endian length and data, to the end of the
// file, each record of 16 bytes or more encrypted on its own under the file key text.
using DtList = QList<QByteArray>;

// The most records a list file may hold: a project's three head records and the 65535
// remotes its 16-bit count can name. Reading stops there, so a file of tiny records never
// costs more than a bounded number of heap blocks.
constexpr int MaxDtRecords = 3 + 0xFFFF;

bool WriteDt(QIODevice& stream, const QByteArray& record);
// On any failure (no length, negative length, fewer bytes left than the length) the record
// is emptied and the result is false; nothing larger than the bytes left is allocated.
bool ReadDt(QIODevice& stream, QByteArray& record);

// Encrypts the records in place and writes them with SaveFileSafely: a failure leaves any
// previous file as it was, with the reason in error when given.
bool SaveDtList(DtList& list, const QString& fileName, const QString& keyText,
                FileAccess access = FileAccess::UserUmask, QString* error = nullptr);
// Appends the decrypted records of a file. A missing file reads as true and adds nothing;
// records read before a failure stay in the list. Only regular files are read, and a file
// of more than MaxDtRecords records reads as damaged.
bool LoadDtList(DtList& list, const QString& fileName, const QString& keyText);
void ClearDtList(DtList& list);
// The only proof of a right key: record 1 is a 29-byte status of type 1, 2 or 4 whose
// firmware is not newer than the program knows.
bool CheckDtList(const DtList& list);
// Rewrites under newKey every file of folder matching mask that passes the check under
// oldKey, each with the given access; a damaged one has its whole records rewritten and the
// rest kept as it was. A file that passes in plain is left as it is (it opens under any key);
// any other file is left untouched and named.
struct ConvertResult {
    int converted = 0;
    QStringList failed;    // paths that opened under oldKey but could not be rewritten
    QStringList reasons;   // why, one for each of failed
    QStringList untouched; // paths that open neither under oldKey nor in plain
};
ConvertResult ConvertDtFiles(const QString& folder, const QString& mask, const QString& oldKey,
                             const QString& newKey, FileAccess access = FileAccess::UserUmask);
