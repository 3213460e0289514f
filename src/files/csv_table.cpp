#include "csv_table.h"

namespace {

const QByteArray Utf8Bom("\xEF\xBB\xBF");

QString QuotedIfNeeded(const QString& field) {
    if (!field.contains(QLatin1Char(',')) && !field.contains(QLatin1Char('"')) &&
        !field.contains(QLatin1Char('\n')) && !field.contains(QLatin1Char('\r')))
        return field;
    QString quoted = field;
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

bool IsBlankRow(const QStringList& row) {
    return row.size() == 1 && row[0].isEmpty();
}

} // namespace

QByteArray CsvLine(const QStringList& fields) {
    QStringList out;
    for (const QString& field : fields)
        out.append(QuotedIfNeeded(field));
    return out.join(QLatin1Char(',')).toUtf8() + "\r\n";
}

bool ParseCsv(const QByteArray& utf8, QList<QStringList>& rows, QString& error,
              QList<int>* rowLines) {
    rows.clear();
    if (rowLines)
        rowLines->clear();
    const QString text = QString::fromUtf8(utf8.startsWith(Utf8Bom) ? utf8.mid(3) : utf8);
    QStringList row;
    QString field;
    bool quoted = false;
    bool wasQuoted = false;
    int line = 1;
    int rowStart = 1;
    auto endRow = [&] {
        row.append(field);
        if (!IsBlankRow(row)) {
            rows.append(row);
            if (rowLines)
                rowLines->append(rowStart);
        }
        row.clear();
        field.clear();
        wasQuoted = false;
    };
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == QLatin1Char('"')) {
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
            if (!field.isEmpty() || wasQuoted) {
                error = QStringLiteral("line %1: stray quote").arg(line);
                return false;
            }
            quoted = true;
            wasQuoted = true;
        } else if (c == QLatin1Char(',')) {
            row.append(field);
            field.clear();
            wasQuoted = false;
        } else if (c == QLatin1Char('\n')) {
            endRow();
            rowStart = ++line;
        } else if (c != QLatin1Char('\r')) {
            if (wasQuoted) {
                error = QStringLiteral("line %1: text after a quoted field").arg(line);
                return false;
            }
            field.append(c);
        }
    }
    if (quoted) {
        error = QStringLiteral("line %1: unterminated quoted field").arg(line);
        return false;
    }
    if (!field.isEmpty() || !row.isEmpty() || wasQuoted)
        endRow();
    return true;
}
