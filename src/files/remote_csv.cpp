#include "remote_csv.h"

#include "csv_table.h"
#include "device/ansi_text.h"
#include "device/remote_record.h"
#include "lang/formatted_text.h"
#include "lang/text_ids.h"
#include "lang/text_table.h"

#include <QFile>
#include <algorithm>
#include <vector>

using namespace RemoteCsv;

namespace {

constexpr int KeyCount = 8;
constexpr int FixedColumns = 3;
constexpr uint32_t MaxSerial = 0x0FFFFFFF; // the grid's limit
constexpr int MaxPosition = 0xFFFF;        // a record's 16-bit position
constexpr int NameColumn = 2;
const QByteArray Utf8Bom("\xEF\xBB\xBF");

// The texts take printf conversions, so that a translation is checked against them.
template <typename... Args> CsvRefusal Refusal(int text, int line, Args... args) {
    if constexpr (sizeof...(Args) == 0)
        return {text, line, ResourceText(text)};
    else
        return {text, line, FormattedText(text, args...)};
}

CsvRefusal ValueRefusal(int line, int column, const QString& value, const QString& allowed) {
    return Refusal(Text::CsvValue, line, line, RemoteCsvHeader()[column], value, allowed);
}

// A spreadsheet runs a field that begins with one of these as a formula, also after a tab
// or carriage return, which it skips.
bool FormulaStart(const QString& text, int i) {
    while (i < text.size() && (text[i] == QLatin1Char('\t') || text[i] == QLatin1Char('\r')))
        ++i;
    if (i >= text.size())
        return false;
    const QChar c = text[i];
    return c == QLatin1Char('=') || c == QLatin1Char('+') || c == QLatin1Char('-') ||
           c == QLatin1Char('@');
}

// Apostrophes followed by a formula start: export adds one apostrophe in front, import
// takes one away, so every name comes back as it was.
bool QuotedFormula(const QString& text) {
    int i = 0;
    while (i < text.size() && text[i] == QLatin1Char('\''))
        ++i;
    return FormulaStart(text, i);
}

QString NeutralisedName(const QString& name) {
    return QuotedFormula(name) ? QLatin1Char('\'') + name : name;
}

QString RestoredName(const QString& field) {
    return field.startsWith(QLatin1Char('\'')) && QuotedFormula(field) ? field.mid(1) : field;
}

// The first character of the name that a record cannot hold: a control character or one
// outside the code page, as "Ж (U+0416)" or "U+0009"; empty when all are held.
QString UnheldCharacter(const QString& name) {
    if (AnsiHolds(name) && std::none_of(name.begin(), name.end(), [](QChar c) {
            return c.category() == QChar::Other_Control;
        }))
        return QString();
    for (const char32_t c : name.toUcs4()) {
        const QString one = QString::fromUcs4(&c, 1);
        const QString code = QString::asprintf("U+%04X", unsigned(c));
        if (QChar::category(c) == QChar::Other_Control)
            return code;
        if (!AnsiHolds(one))
            return one + QStringLiteral(" (") + code + QLatin1Char(')');
    }
    return QString();
}

// Output digits 1 to 8 and separators only.
bool ValidOutputList(const QString& text) {
    for (const QChar c : text)
        if (!(c >= QLatin1Char('1') && c <= QLatin1Char('8')) && c != QLatin1Char(',') &&
            c != QLatin1Char(' '))
            return false;
    return true;
}

CsvRefusal FieldsRefusal(int line) {
    return Refusal(Text::CsvFields, line, line, RemoteCsvHeader().join(QLatin1Char(',')));
}

CsvRefusal ParseRow(const QStringList& row, int line, CsvRemote& out) {
    if (row.size() != FixedColumns + KeyCount)
        return FieldsRefusal(line);
    out.line = line;
    bool ok = false;
    // Any position a record holds, as an export writes it; one beyond the list's range goes
    // to the lowest free position.
    out.position = row[0].trimmed().toInt(&ok);
    if (!ok || out.position < 0 || out.position > MaxPosition)
        return ValueRefusal(line, 0, row[0], QStringLiteral("0–%1").arg(MaxPosition));
    out.sn = row[1].trimmed().toUInt(&ok);
    if (!ok || out.sn > MaxSerial)
        return ValueRefusal(line, 1, row[1], QStringLiteral("0–%1").arg(MaxSerial));
    out.name = RestoredName(row[NameColumn]);
    const QString unheld = UnheldCharacter(out.name);
    if (!unheld.isEmpty())
        return Refusal(Text::CsvCharacter, line, line, unheld);
    if (out.name.size() > TpilotClass::NameSize) {
        out.shortened = out.name;
        out.name.truncate(TpilotClass::NameSize);
    }
    out.keys = row.mid(FixedColumns);
    for (int k = 0; k < KeyCount; ++k)
        if (!ValidOutputList(out.keys[k]))
            return ValueRefusal(line, FixedColumns + k, out.keys[k], QStringLiteral("1–8"));
    return CsvRefusal();
}

bool HeaderMatches(const QStringList& row) {
    return QStringList(row)
               .replaceInStrings(QStringLiteral(" "), QString())
               .join(QLatin1Char(','))
               .compare(RemoteCsvHeader().join(QLatin1Char(',')), Qt::CaseInsensitive) == 0;
}

QStringList RowFields(const TpilotClass& remote) {
    QStringList row{QString::number(remote.idx()), QString::number(remote.sn()),
                    NeutralisedName(remote.nazwa())};
    for (int k = 0; k < KeyCount; ++k)
        row.append(remote.GetKeyStr(k));
    return row;
}

CsvRefusal SizeRefusal() {
    return Refusal(Text::CsvSize, 0, int(MaxFileMegabytes), MaxRows);
}

enum class HeaderLine { Required, Optional };

CsvRead ReadRows(const QByteArray& bytes, QChar separator, HeaderLine header) {
    CsvRead read;
    // One row more than the list may hold: the header.
    const CsvTable table = ParseCsv(bytes, MaxRows + 1, separator);
    switch (table.fault) {
    case CsvFault::None:
        break;
    case CsvFault::Encoding:
        read.refusal = Refusal(Text::CsvEncoding, 0);
        return read;
    case CsvFault::TooManyRows:
        read.refusal = SizeRefusal();
        return read;
    case CsvFault::Quote:
        read.refusal = Refusal(Text::CsvQuote, table.faultLine, table.faultLine);
        return read;
    }
    const bool headed = !table.rows.isEmpty() && HeaderMatches(table.rows[0]);
    if (!headed && header == HeaderLine::Required) {
        read.refusal = FieldsRefusal(table.lines.value(0, 1));
        return read;
    }
    if (!headed && table.rows.size() > MaxRows) {
        read.refusal = SizeRefusal();
        return read;
    }
    for (int i = headed ? 1 : 0; i < table.rows.size(); ++i) {
        CsvRemote remote;
        read.refusal = ParseRow(table.rows[i], table.lines[i], remote);
        if (read.refusal.text != 0) {
            read.remotes.clear();
            return read;
        }
        read.remotes.append(remote);
    }
    return read;
}

} // namespace

QStringList RemoteCsvHeader() {
    QStringList header{QStringLiteral("position"), QStringLiteral("serial"),
                       QStringLiteral("name")};
    for (int k = 1; k <= KeyCount; ++k)
        header.append(QStringLiteral("key%1").arg(k));
    return header;
}

QByteArray RemotesToCsv(const PltList& remotes, CsvBom bom) {
    QByteArray out = bom == CsvBom::With ? Utf8Bom : QByteArray();
    out += CsvLine(RemoteCsvHeader());
    for (const TpilotClass& remote : remotes.Items())
        out += CsvLine(RowFields(remote));
    return out;
}

QString RemoteRowsText(const PltList& remotes, const QList<int>& rows) {
    const QChar tab(QLatin1Char('\t'));
    QByteArray out = CsvLine(RemoteCsvHeader(), tab);
    for (const int row : rows)
        out += CsvLine(RowFields(remotes[row]), tab);
    return QString::fromUtf8(out);
}

CsvRead RemotesFromCsv(const QByteArray& bytes) {
    return ReadRows(bytes, QLatin1Char(','), HeaderLine::Required);
}

CsvRead RemotesFromText(const QString& text) {
    if (text.size() > MaxFileMegabytes * 1024 * 1024) {
        CsvRead read;
        read.refusal = SizeRefusal();
        return read;
    }
    const bool tabs = QStringView(text).left(text.indexOf(QLatin1Char('\n'))).contains(u'\t');
    return ReadRows(text.toUtf8(), tabs ? QLatin1Char('\t') : QLatin1Char(','),
                    HeaderLine::Optional);
}

CsvRead ReadRemoteCsvFile(const QString& fileName) {
    const qint64 maxBytes = MaxFileMegabytes * 1024 * 1024;
    CsvRead read;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        read.refusal = Refusal(Text::OpenFailed, 0);
        return read;
    }
    // The size is asked first; reading one byte past the limit catches a pipe or a file
    // that grows.
    const QByteArray bytes = file.size() > maxBytes ? QByteArray() : file.read(maxBytes + 1);
    if (file.size() > maxBytes || bytes.size() > maxBytes) {
        read.refusal = SizeRefusal();
        return read;
    }
    return RemotesFromCsv(bytes);
}

CsvRefusal LongNameRefusal(const CsvRemote& row) {
    return Refusal(Text::CsvLongName, row.line, row.line, row.shortened,
                   int(TpilotClass::NameSize));
}

QString ShortenQuestionText(const QList<CsvRemote>& rows) {
    QStringList lines;
    for (const CsvRemote& row : rows)
        if (!row.shortened.isEmpty())
            lines.append(QString::number(row.line));
    if (lines.isEmpty())
        return QString();
    // One line reads as one name, in a sentence of its own.
    const int question = lines.size() == 1 ? Text::ShortenQuestionOne : Text::ShortenQuestion;
    return FormattedText(question, lines.join(QStringLiteral(", ")), int(TpilotClass::NameSize),
                         int(TpilotClass::NameSize));
}

CsvAdded AddCsvRemotes(const QList<CsvRemote>& rows, PltList& remotes) {
    // Rows whose position is free take it first, so that a high position placed early
    // never makes a later row renumber the list; the others follow at free positions.
    QList<const CsvRemote*> later;
    CsvAdded counts;
    // The positions taken, kept as rows are added: asking the list for the lowest free one
    // row by row would cost a second for a few hundred rows.
    std::vector<bool> taken(PltList::MaxRemotes, false);
    for (const TpilotClass& remote : remotes.Items())
        if (remote.idx() < PltList::MaxRemotes)
            taken[remote.idx()] = true;
    int lowestFree = 0;
    const auto finish = [&](int i, const CsvRemote& row) {
        taken[remotes[i].idx()] = true;
        for (int k = 0; k < KeyCount; ++k)
            remotes[i].SetKeyStr(k, row.keys.value(k));
        ++counts.added;
    };
    const auto present = [&](const CsvRemote& row) {
        if (remotes.FindSerial(row.sn) == PltList::NotFound)
            return false;
        ++counts.duplicates;
        return true;
    };
    for (const CsvRemote& row : rows) {
        if (row.sn == 0) {
            ++counts.zeroSerial;
            continue;
        }
        if (present(row))
            continue;
        const int i = remotes.GenerateNewPltAt(row.position, row.sn, row.name);
        if (i >= 0)
            finish(i, row);
        else
            later.append(&row);
    }
    for (const CsvRemote* row : later) {
        if (present(*row))
            continue;
        // The lowest free position: renumbering would move rows already at their own.
        while (lowestFree < PltList::MaxRemotes && taken[lowestFree])
            ++lowestFree;
        const int i = remotes.GenerateNewPltAt(lowestFree, row->sn, row->name);
        if (i < 0)
            ++counts.full;
        else
            finish(i, *row);
    }
    return counts;
}
