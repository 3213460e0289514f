#include "record_list.h"

#include "cipher.h"
#include "device/status_record.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

namespace {

constexpr int LengthSize = 4;

} // namespace

bool WriteDt(QIODevice& stream, const QByteArray& record) {
    char length[LengthSize];
    qToLittleEndian<qint32>(qint32(record.size()), length);
    return stream.write(length, LengthSize) == LengthSize && stream.write(record) == record.size();
}

bool ReadDt(QIODevice& stream, QByteArray& record) {
    record.clear();
    char length[LengthSize];
    if (stream.read(length, LengthSize) != LengthSize)
        return false;
    const qint32 n = qFromLittleEndian<qint32>(length);
    if (n < 0 || (!stream.isSequential() && n > stream.size() - stream.pos()))
        return false;
    // A stream of unknown length grows the record only as bytes really arrive.
    constexpr qint64 Chunk = 64 * 1024;
    QByteArray data;
    while (data.size() < n) {
        const QByteArray part = stream.read(std::min<qint64>(n - data.size(), Chunk));
        if (part.isEmpty())
            return false;
        data += part;
    }
    record = data;
    return true;
}

namespace {

// Encrypts the records in place and writes them, then `tail` as it is.
bool SaveRecords(DtList& list, const QByteArray& tail, const QString& fileName,
                 const QString& keyText, FileAccess access, QString* error) {
    // Encrypted first, so a record that cannot be encrypted never touches the disk.
    DtCipher cipher(keyText);
    for (QByteArray& record : list) {
        if (!cipher.Encrypt(record)) {
            if (error)
                *error = QStringLiteral("%1: a record is too long to be encrypted")
                             .arg(QDir::toNativeSeparators(fileName));
            return false;
        }
    }
    return SaveFileSafely(
        fileName,
        [&list, &tail](QIODevice& device) {
            for (const QByteArray& record : list)
                if (!WriteDt(device, record))
                    return false;
            return device.write(tail) == tail.size();
        },
        access, error);
}

// A file's whole records as stored, up to the first that is cut or the record limit, and
// where the rest begins.
struct StoredRecords {
    DtList records;
    qint64 restAt = 0;
};

bool ReadStoredRecords(QFile& file, StoredRecords& out) {
    if (!QFileInfo(file.fileName()).isFile() || !file.open(QIODevice::ReadOnly))
        return false;
    while (file.pos() < file.size() && out.records.size() < MaxDtRecords) {
        QByteArray record;
        if (!ReadDt(file, record))
            break;
        out.records.append(record);
        out.restAt = file.pos();
    }
    return true;
}

bool PassesDecrypted(DtList& records, const QString& keyText) {
    DtCipher cipher(keyText);
    for (QByteArray& record : records)
        if (!cipher.Decrypt(record))
            return false;
    return CheckDtList(records);
}

} // namespace

bool SaveDtList(DtList& list, const QString& fileName, const QString& keyText, FileAccess access,
                QString* error) {
    return SaveRecords(list, QByteArray(), fileName, keyText, access, error);
}

bool LoadDtList(DtList& list, const QString& fileName, const QString& keyText) {
    const QFileInfo info(fileName);
    if (!info.exists())
        return true;
    if (!info.isFile())
        return false; // a folder, pipe or device is never a project
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    DtCipher cipher(keyText);
    for (int read = 0; file.pos() < file.size(); ++read) {
        if (read == MaxDtRecords)
            return false;
        QByteArray record;
        if (!ReadDt(file, record) || !cipher.Decrypt(record))
            return false;
        list.append(record);
    }
    return true;
}

void ClearDtList(DtList& list) {
    list.clear();
}

bool CheckDtList(const DtList& list) {
    if (list.size() < 2 || list[1].size() != TStatClass::RecordSize)
        return false;
    TStatClass status;
    status.SetData(list[1], false);
    const int type = status.Typ();
    return (type == 1 || type == 2 || type == 4) && status.FirmwareSupported();
}

ConvertResult ConvertDtFiles(const QString& folder, const QString& mask, const QString& oldKey,
                             const QString& newKey, FileAccess access) {
    const QDir dir(folder);
    const QStringList names = dir.entryList({mask}, QDir::Files | QDir::Hidden, QDir::Name);
    ConvertResult result;
    for (const QString& name : names) {
        const QString path = dir.filePath(name);
        QFile file(path);
        StoredRecords stored;
        if (!ReadStoredRecords(file, stored)) {
            result.untouched.append(path);
            continue;
        }
        DtList list = stored.records;
        if (!PassesDecrypted(list, oldKey)) {
            // A file saved without a key opens under any key: it may stay as it is.
            DtList plain = stored.records;
            if (oldKey.isEmpty() || !PassesDecrypted(plain, QString()))
                result.untouched.append(path);
            continue;
        }
        // The whole records go under the new key; what follows a cut record stays as it was,
        // so the file opens as damaged as before, not as a file under no key at all.
        file.seek(stored.restAt);
        const QByteArray rest = file.readAll();
        file.close();
        QString error;
        if (SaveRecords(list, rest, path, newKey, access, &error)) {
            ++result.converted;
        } else {
            result.failed.append(path);
            result.reasons.append(error);
        }
    }
    return result;
}
