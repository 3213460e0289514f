#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Comma-separated rows (RFC 4180): fields with a comma, quote or line break are quoted,
// quotes doubled. Reading accepts a UTF-8 byte-order mark, CRLF or LF, and a last line
// without a break; blank lines are skipped.
QByteArray CsvLine(const QStringList& fields);
// False with a message on an unterminated quoted field or a stray quote. `rowLines` (when
// given) gets the file line each row begins on, blank lines and quoted breaks counted.
bool ParseCsv(const QByteArray& utf8, QList<QStringList>& rows, QString& error,
              QList<int>* rowLines = nullptr);
