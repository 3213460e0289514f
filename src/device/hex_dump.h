#pragma once

#include <QByteArray>
#include <QString>

// Each byte as two upper-case hex digits and a blank ("0A 1F ").
QString HexText(const QByteArray& bytes);

// "mm:ss.zzz " of the current wall-clock time: the stamp that begins every link log line.
QString LogTimeStamp();

// Hex dumps for the log and raw lines that never show a communication password: data
// bytes 33..40 of every 0x02/0x03 frame, or frame longer than 34 data bytes, found in a
// byte stream are written as "**".
QString MaskedHex(const QByteArray& stream);
// The same for a configuration record dumped on its own (command or reply code first).
QString MaskedRecordHex(const QByteArray& record);
// Bytes that did not pass as a frame: masking cannot find a damaged frame's password, so
// only the bytes up to the code byte and the count are shown ("AA AA 55 2A 02 .. 46 bytes").
QString UncheckedHex(const QByteArray& bytes);
