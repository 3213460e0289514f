#include "remote_csv.h"

#include "csv_table.h"

namespace {

constexpr int KeyCount = 8;
constexpr int FixedColumns = 3;
constexpr uint32_t MaxSerial = 0x0FFFFFFF; // the grid's limit
constexpr int NameColumn = 2;

// A spreadsheet runs a field that begins with one of these as a formula.
bool FormulaStart(QChar c) {
    return c == QLatin1Char('=') || c == QLatin1Char('+') || c == QLatin1Char('-') ||
           c == QLatin1Char('@');
}

// Apostrophes followed by a formula character: export adds one apostrophe in front, import
// takes one away, so every name comes back as it was.
bool QuotedFormula(const QString& text) {
    int i = 0;
    while (i < text.size() && text[i] == QLatin1Char('\''))
        ++i;
    return i < text.size() && FormulaStart(text[i]);
}

QString NeutralisedName(const QString& name) {
    return QuotedFormula(name) ? QLatin1Char('\'') + name : name;
}

QString RestoredName(const QString& field) {
    return field.startsWith(QLatin1Char('\'')) && QuotedFormula(field) ? field.mid(1) : field;
}

int LowestFreePosition(const PltList& remotes) {
    for (int p = 0; p < PltList::MaxRemotes; ++p)
        if (!remotes.PositionTaken(p))
            return p;
    return -1;
}

// Output digits 1 to 8 and separators only.
bool ValidOutputList(const QString& text) {
    for (const QChar c : text)
        if (!(c >= QLatin1Char('1') && c <= QLatin1Char('8')) && c != QLatin1Char(',') &&
            c != QLatin1Char(' '))
            return false;
    return true;
}

bool ParseRow(const QStringList& row, CsvRemote& out, QString& problem) {
    if (row.size() != FixedColumns + KeyCount) {
        problem = QStringLiteral("expected %1 fields, found %2")
                      .arg(FixedColumns + KeyCount)
                      .arg(row.size());
        return false;
    }
    bool ok = false;
    out.position = row[0].trimmed().toInt(&ok);
    if (!ok || out.position < 0 || out.position >= PltList::MaxRemotes) {
        problem = QStringLiteral("position must be 0 to %1").arg(PltList::MaxRemotes - 1);
        return false;
    }
    out.sn = row[1].trimmed().toUInt(&ok);
    if (!ok) {
        problem = QStringLiteral("serial number is not a number");
        return false;
    }
    if (out.sn > MaxSerial) {
        problem = QStringLiteral("serial number must be 0 to %1").arg(MaxSerial);
        return false;
    }
    out.name = RestoredName(row[NameColumn]);
    out.keys = row.mid(FixedColumns);
    for (const QString& key : out.keys)
        if (!ValidOutputList(key)) {
            problem = QStringLiteral("key outputs must be digits 1 to 8");
            return false;
        }
    return true;
}

} // namespace

QStringList RemoteCsvHeader() {
    QStringList header{QStringLiteral("position"), QStringLiteral("serial"),
                       QStringLiteral("name")};
    for (int k = 1; k <= KeyCount; ++k)
        header.append(QStringLiteral("key%1").arg(k));
    return header;
}

QByteArray RemotesToCsv(const PltList& remotes) {
    QByteArray out = CsvLine(RemoteCsvHeader());
    for (const TpilotClass& remote : remotes.Items()) {
        QStringList row{QString::number(remote.idx()), QString::number(remote.sn()),
                        NeutralisedName(remote.nazwa())};
        for (int k = 0; k < KeyCount; ++k)
            row.append(remote.GetKeyStr(k));
        out += CsvLine(row);
    }
    return out;
}

bool RemotesFromCsv(const QByteArray& utf8, QList<CsvRemote>& remotes, QString& error) {
    remotes.clear();
    QList<QStringList> rows;
    QList<int> lines;
    if (!ParseCsv(utf8, rows, error, &lines))
        return false;
    if (rows.isEmpty() || rows[0].size() != RemoteCsvHeader().size() ||
        QStringList(rows[0])
                .replaceInStrings(QStringLiteral(" "), QString())
                .join(QLatin1Char(','))
                .compare(RemoteCsvHeader().join(QLatin1Char(',')), Qt::CaseInsensitive) != 0) {
        error = QStringLiteral("the first line must be: %1")
                    .arg(RemoteCsvHeader().join(QLatin1Char(',')));
        return false;
    }
    for (int i = 1; i < rows.size(); ++i) {
        CsvRemote remote;
        QString problem;
        if (!ParseRow(rows[i], remote, problem)) {
            error = QStringLiteral("line %1: %2").arg(QString::number(lines[i]), problem);
            return false;
        }
        remotes.append(remote);
    }
    return true;
}

int AddCsvRemotes(const QList<CsvRemote>& rows, PltList& remotes) {
    // Rows whose position is free take it first, so that a high position placed early
    // never makes a later row renumber the list; the others follow at free positions.
    QList<const CsvRemote*> later;
    int added = 0;
    const auto finish = [&](int i, const CsvRemote& row) {
        for (int k = 0; k < KeyCount; ++k)
            remotes[i].SetKeyStr(k, row.keys.value(k));
        ++added;
    };
    for (const CsvRemote& row : rows) {
        if (remotes.FindSerial(row.sn) != PltList::NotFound)
            continue;
        const int i = remotes.GenerateNewPltAt(row.position, row.sn, row.name);
        if (i >= 0)
            finish(i, row);
        else
            later.append(&row);
    }
    for (const CsvRemote* row : later) {
        if (remotes.FindSerial(row->sn) != PltList::NotFound)
            continue;
        // The lowest free position: renumbering would move rows already at their own.
        const int i = remotes.GenerateNewPltAt(LowestFreePosition(remotes), row->sn, row->name);
        if (i < 0)
            break;
        finish(i, *row);
    }
    return added;
}
