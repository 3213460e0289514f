#pragma once

#include "model/remote_list.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The installers' spreadsheet form of a remote list: a header line, then one row per remote
// with position, serial number, name and the output lists of keys 1 to 8.
struct CsvRemote {
    int line = 0; // the file line the row begins on
    int position = 0;
    uint32_t sn = 0;
    QString name;
    QStringList keys;  // eight output lists such as "1,3"
    QString shortened; // the name as the file had it when it was longer than a record holds
};

// Why a CSV file was refused and where, as a numbered text; text 0 when it was taken.
struct CsvRefusal {
    int text = 0;
    int line = 0;    // 0 for the whole file
    QString message; // in the language in force
};

struct CsvRead {
    QList<CsvRemote> remotes;
    CsvRefusal refusal;
};

namespace RemoteCsv {
// A list never needs more: 1024 remotes of short rows, with room for deleted and repeated ones.
constexpr qint64 MaxFileMegabytes = 4;
constexpr int MaxRows = 2 * PltList::MaxRemotes;
} // namespace RemoteCsv

enum class CsvBom { Without, With };

QStringList RemoteCsvHeader();
// UTF-8; with the byte-order mark a spreadsheet on a Polish PC shows the Polish letters.
QByteArray RemotesToCsv(const PltList& remotes, CsvBom bom = CsvBom::Without);
// The same columns with tabs between them, header first, for the list indexes `rows`: what a
// spreadsheet pastes as columns.
QString RemoteRowsText(const PltList& remotes, const QList<int>& rows);
// The rows of a CSV file, or the first thing in it that was not understood or that a record
// cannot hold as it stands (a character outside the code page, a control character). A name
// longer than a record holds is cut, the whole name kept in `shortened`: the caller refuses
// it or reports it.
CsvRead RemotesFromCsv(const QByteArray& bytes);
// The same from a file; a file larger than a list can need is refused before it is read.
CsvRead ReadRemoteCsvFile(const QString& fileName);
// Rows pasted from the clipboard: tab-separated (a spreadsheet's cells, RemoteRowsText) or
// comma-separated, the header line optional, under the rules and limits of a file.
CsvRead RemotesFromText(const QString& text);
// The refusal of a row whose name was cut.
CsvRefusal LongNameRefusal(const CsvRemote& row);
// The question whether to add rows with their names cut, naming their lines; empty when no
// name was cut.
QString ShortenQuestionText(const QList<CsvRemote>& rows);

struct CsvAdded {
    int added = 0;
    int duplicates = 0; // serial number already in the list, or earlier in the rows
    int zeroSerial = 0; // serial number 0, which no remote has
    int full = 0;       // no free position was left
};
// Adds the rows whose serial numbers the list lacks (0 skipped) while it has room: at the
// row's position when that is free, else at the lowest free one.
CsvAdded AddCsvRemotes(const QList<CsvRemote>& rows, PltList& remotes);
