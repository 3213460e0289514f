#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <cstdint>

class PltList;
class TStatClass;
class QByteArray;

// The rules of the remote grid that need no display: columns, cell texts and colours,
// which rows may be selected, the search step, the selection after a delete and the
// typed serial number. Rows here are list indexes (data row r of the grid is index r - 1);
// "Lp." shows a remote's position as people count it (ListTexts::ShownPosition).
namespace PltGrid {

enum Column : int {
    ColNo = 0,
    ColSn = 1,
    ColName = 2,
    ColKey1 = 3,
    ColKey6 = 8,
    ColBattery = 9,
    ColPattern = 10,
    ColSpare = 11,
    ColPosition = 12,
    ColRecord = 13,
};

constexpr int ColumnCount = 14;
constexpr int BasicColumnCount = 11; // without the service switch
constexpr int DataRows = 1024;
constexpr int HeaderHeight = 38;
constexpr int RowHeight = 18;
constexpr uint32_t MaxTypedSerial = 0x0FFFFFFF;

inline const QColor Edited{255, 128, 128};
inline const QColor BeyondList{239, 239, 239};
inline const QColor DeletedInk{192, 192, 192};
inline const QColor LastKey{255, 128, 64};
inline const QColor HeaderFill{255, 251, 240};
inline const QColor BarYellow{255, 223, 0};
inline const QColor BarGreen{0, 128, 0};
inline const QColor BarRed{255, 0, 0};
inline const QColor BarBlue{0, 0, 255};

// What the cells are computed from besides the list.
struct Sources {
    const PltList& list;
    const TStatClass& status;
    const QByteArray& slotBits; // PltBitList
    const QByteArray& lvBits;   // Plt_LV_List
};

// The text with its first letter in upper case (captions made of table texts).
QString FirstUpper(const QString& text);

int ColumnWidth(int column);
int VisibleColumns(bool serviceMode);
QString HeaderText(int column);
// The header as a screen reader reads it: the key columns show pictures, so their names.
QString SpokenHeaderText(int column);
// The column that shows the order: 0 position, 1 "sn", 2 "name".
int SortColumn(const QString& sortType);
QString SortTypeOf(int column);
// Colour bars of a header cell, top slot first (an invalid colour leaves a slot empty).
QList<QColor> HeaderBars(int column);
QString Hint(int column);

bool Editable(int column);
// The characters an editor of the column takes (the serial number: up to 9 digits; a key:
// up to 7 characters); empty for columns that are not edited.
QString EditPattern(int column);

// A row may be selected up to the one after the last remote.
bool Selectable(const PltList& list, int row);
bool HoldsRemote(const PltList& list, int row);
QString CellText(const Sources& s, int row, int column);
// The remote's position is marked in the LV list.
bool BatteryMark(const Sources& s, int row);
QColor CellBackground(const Sources& s, int row, int column);
// Silver for a deleted remote (serial number 0), else invalid (the grid's own ink).
QColor CellInk(const Sources& s, int row);

// A number typed into the serial number column; 0 for no number or one above the limit.
uint32_t ParseTypedSerial(const QString& text);

// The outputs a key's text names that a controller with `outputs` outputs lacks, as typed
// and once each ("5, 9" for "59" on a ZV-4); empty when it has them all.
QString MissingOutputs(const QString& text, int outputs);
// The outputs a controller has: "1" or "1–n".
QString OutputRange(int outputs);

// The remote at `row` holds the text in its serial number, or in its name in any letter
// case: what the search finds and what the filter keeps showing.
bool Matches(const PltList& list, int row, const QString& text);

// The two search memories of the page.
struct SearchMemory {
    int lastIndex = 0;
    int column = 0;
};
struct SearchHit {
    int row = -1; // list index; -1 when nothing matched
    int column = 0;
};
// One press of the search button from the selected list index; the memory moves on.
// currentColumn is the grid's column, remembered when nothing matched.
SearchHit SearchStep(const PltList& list, const QString& text, int selectedRow, int currentColumn,
                     SearchMemory& memory);

// The list index selected after the remote at `row` was deleted.
int RowAfterDelete(const PltList& list, int row);
// The rows, in list order and once each, that hold remotes not marked for deletion: what a
// selection of cells or rows deletes, copies or sets a key of.
QList<int> RemoteRows(const PltList& list, QList<int> rows);

} // namespace PltGrid
