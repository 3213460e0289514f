#pragma once

#include <QList>
#include <QString>
#include <cstdint>

// One keyfob of a sibling receiver's list (.KQ2, .KQ4).
struct KqEntry {
    QString name;
    uint32_t sn = 0;
};

namespace KqFile {
constexpr int RecordSize = 52;
constexpr int LastRecord = 340;
constexpr int SerialOffset = 8;
constexpr int NameLengthOffset = 14;
constexpr int NameOffset = 15;
constexpr int NameSize = 37;
} // namespace KqFile

// Records 1 to 340 with a serial number, in record order; record 0 is never taken. The
// file is opened read-only; a short or unreadable file gives what was read before. A name
// length above the 37-byte field takes the whole field.
QList<KqEntry> ReadKqFile(const QString& fileName);
