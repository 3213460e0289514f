#include "record_list.h"

#include "cipher.h"
#include "status_record.h"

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

bool SaveDtList(DtList& list, const QString& fileName, const QString& keyText, FileAccess access,
                QString* error) {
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
        [&list](QIODevice& device) {
            for (const QByteArray& record : list)
                if (!WriteDt(device, record))
                    return false;
            return true;
        },
        access, error);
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
        DtList list;
        if (!LoadDtList(list, path, oldKey) || !CheckDtList(list))
            continue;
        QString error;
        if (SaveDtList(list, path, newKey, access, &error)) {
            ++result.converted;
        } else {
            result.failed.append(path);
            result.reasons.append(error);
        }
    }
    return result;
}
