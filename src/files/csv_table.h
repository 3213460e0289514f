#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Comma-separated rows (RFC 4180): fields with the separator, a quote or a line break are
// quoted, quotes doubled. Reading accepts a UTF-8 byte-order mark, CRLF or LF, and a last line
// without a break; blank lines are skipped. A spreadsheet's clipboard has the same form with
// tabs between the fields.
QByteArray CsvLine(const QStringList& fields, QChar separator = QLatin1Char(','));

enum class CsvFault {
    None,
    Encoding,    // neither UTF-8 nor windows-1250
    Quote,       // an unterminated quoted field, a stray quote or text after a quoted field
    TooManyRows, // more rows than the caller would ever need
};

struct CsvTable {
    QList<QStringList> rows;
    QList<int> lines; // the file line each row begins on, blank lines and quoted breaks counted
    CsvFault fault = CsvFault::None;
    int faultLine = 0;
};

// Text that is not valid UTF-8 is read as windows-1250 (what a spreadsheet on a Polish PC
// saves) when that decodes every byte. Reading stops at the first fault, or as soon as
// there are more than maxRows rows, so a huge file never becomes a huge list.
CsvTable ParseCsv(const QByteArray& bytes, int maxRows, QChar separator = QLatin1Char(','));
