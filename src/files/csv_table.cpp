/*
 * Turns rows into CSV lines and parses CSV bytes back into rows. Parsing first decodes the whole
 * buffer, trying UTF-8 (with an optional byte-order mark) and then windows-1250. It then walks the
 * text one character at a time with a quoted flag, collecting fields into rows and recording the
 * file line each row starts on. A parse stops at the first fault and returns the table with the
 * fault and its line; the rows gathered before it stay in the table.
 */
#include "csv_table.h"

#include <QStringDecoder>
#include <algorithm>

namespace {

const QByteArray Utf8Bom("\xEF\xBB\xBF");

QString QuotedIfNeeded(const QString& field, QChar separator) {
    if (!field.contains(separator) && !field.contains(QLatin1Char('"')) &&
        !field.contains(QLatin1Char('\n')) && !field.contains(QLatin1Char('\r')))
        return field;
    QString quoted = field;
    // For example, the field a"b,c becomes "a""b,c" with a comma separator.
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

bool IsBlankRow(const QStringList& row) {
    // A line holding only a break gives one empty field and is skipped; a line of just a separator
    // gives two fields and is kept.
    return row.size() == 1 && row[0].isEmpty();
}

bool Decoded(const QByteArray& bytes, const char* encoding, QString& text) {
    // hasError reports any malformed sequence, which is how text that is not valid UTF-8 is
    // rejected.
    QStringDecoder decoder(encoding, QStringDecoder::Flag::Stateless);
    if (!decoder.isValid())
        return false;
    text = decoder.decode(bytes);
    return !decoder.hasError();
}

// The five bytes windows-1250 leaves undefined come out as replacement characters or C1
// controls, depending on the decoder; no defined byte gives either.
bool UndefinedIn1250(QChar c) {
    return c == QChar::ReplacementCharacter || (c.unicode() >= 0x80 && c.unicode() <= 0x9F);
}

bool DecodedText(const QByteArray& bytes, QString& text) {
    // The byte-order mark is dropped only for the UTF-8 attempt; windows-1250 decodes almost any
    // byte, so the second test rejects text that came out with undefined bytes.
    if (Decoded(bytes.startsWith(Utf8Bom) ? bytes.mid(3) : bytes, "UTF-8", text))
        return true;
    return Decoded(bytes, "windows-1250", text) &&
           std::none_of(text.begin(), text.end(), UndefinedIn1250);
}

} // namespace

QByteArray CsvLine(const QStringList& fields, QChar separator) {
    QStringList out;
    for (const QString& field : fields)
        out.append(QuotedIfNeeded(field, separator));
    return out.join(separator).toUtf8() + "\r\n";
}

CsvTable ParseCsv(const QByteArray& bytes, int maxRows, QChar separator) {
    CsvTable table;
    QString text;
    if (!DecodedText(bytes, text)) {
        table.fault = CsvFault::Encoding;
        return table;
    }
    QStringList row;
    QString field;
    bool quoted = false;
    bool wasQuoted = false;
    int line = 1;
    int rowStart = 1;
    int quoteStart = 1;
    // fail returns a copy of the table, so rows read before the fault are kept in the result.
    const auto fail = [&](CsvFault fault, int at) {
        table.fault = fault;
        table.faultLine = at;
        return table;
    };
    auto endRow = [&] {
        row.append(field);
        if (!IsBlankRow(row)) {
            table.rows.append(row);
            table.lines.append(rowStart);
        }
        row.clear();
        field.clear();
        wasQuoted = false;
    };
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == QLatin1Char('"')) {
                // Inside quotes, a doubled quote is one literal quote and the second is consumed;
                // a single quote closes the field.
                if (i + 1 < text.size() && text[i + 1] == QLatin1Char('"')) {
                    field.append(c);
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                if (c == QLatin1Char('\n'))
                    ++line;
                field.append(c);
            }
            continue;
        }
        if (c == QLatin1Char('"')) {
            // A quote may only open a field; after text or after a closed quoted field it is a
            // fault.
            if (!field.isEmpty() || wasQuoted)
                return fail(CsvFault::Quote, line);
            quoted = true;
            wasQuoted = true;
            quoteStart = line;
        } else if (c == separator) {
            row.append(field);
            field.clear();
            wasQuoted = false;
        } else if (c == QLatin1Char('\n')) {
            endRow();
            // Checked after each row, so a large file stops at maxRows + 1 rows.
            if (table.rows.size() > maxRows)
                return fail(CsvFault::TooManyRows, line);
            // The next row begins on the line after this break.
            rowStart = ++line;
        } else if (c != QLatin1Char('\r') ||
                   (i + 1 < text.size() && text[i + 1] != QLatin1Char('\n'))) {
            // A carriage return ends a line only before a line feed; elsewhere it is text.
            if (wasQuoted)
                return fail(CsvFault::Quote, line);
            field.append(c);
        }
    }
    // An unterminated field names the line its quote opened on.
    if (quoted)
        return fail(CsvFault::Quote, quoteStart);
    // A last line without a break still ends its row; wasQuoted keeps a row whose last field was
    // quoted.
    if (!field.isEmpty() || !row.isEmpty() || wasQuoted)
        endRow();
    if (table.rows.size() > maxRows)
        return fail(CsvFault::TooManyRows, line);
    return table;
}
