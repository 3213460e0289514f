/*
 * Computes the grid's display rules from the remote list, the controller status and two slot
 * bitmaps, with no widget involved. Columns are addressed by PltGrid::Column and rows by list
 * index; HoldsRemote bounds each per-row lookup, so rows past the list give empty text and, beyond
 * the row after the last remote, a grey fill. SearchStep keeps its state between presses in the
 * caller's SearchMemory, and RemoteRows turns a selection into sorted, unique indexes of remotes
 * not marked deleted.
 */
#include "plt_grid_rules.h"

#include "controls/shade_color.h"
#include "device/slot_bits.h"
#include "device/status_record.h"
#include "lang/list_texts.h"
#include "lang/text_ids.h"
#include "lang/text_table.h"
#include "model/remote_list.h"

#include <QLocale>
#include <algorithm>

namespace PltGrid {

namespace {

// Pixel widths by column index, ColNo to ColRecord; ColumnWidth gives 0 outside that range.
constexpr int Widths[ColumnCount] = {64, 89, 120, 45, 45, 45, 45, 45, 45, 38, 37, 121, 69, 126};
// How far the last-key fill is shaded when the status says reception is off.
constexpr int LastKeyLightening = 50;

bool IsKey(int column) {
    return column >= ColKey1 && column <= ColKey6;
}

bool SerialHolds(const TpilotClass& remote, const QString& text) {
    return remote.SnStr().contains(text);
}

bool NameHolds(const TpilotClass& remote, const QString& upperText) {
    return remote.nazwa().toUpper().contains(upperText);
}

} // namespace

QString FirstUpper(const QString& text) {
    // Only the first character goes through the locale's upper case: "numer" becomes "Numer".
    return text.isEmpty() ? text : QLocale().toUpper(text.left(1)) + text.mid(1);
}

int ColumnWidth(int column) {
    return column >= 0 && column < ColumnCount ? Widths[column] : 0;
}

int VisibleColumns(bool serviceMode) {
    return serviceMode ? ColumnCount : BasicColumnCount;
}

QString HeaderText(int column) {
    switch (column) {
    case ColNo: {
        const QString text = ResourceText(Text::RowNumber);
        // An empty table text falls back to "No." so the first header is never blank.
        return text.isEmpty() ? QStringLiteral("No.") : text;
    }
    case ColSn:
        return FirstUpper(ResourceText(Text::Serial));
    case ColName:
        return ResourceText(Text::Name);
    case ColBattery:
        return ResourceText(Text::BatteryColumn);
    case ColPattern:
        return ResourceText(Text::PatternColumn);
    default:
        return QString();
    }
}

int SortColumn(const QString& sortType) {
    if (sortType == QLatin1String("sn"))
        return ColSn;
    if (sortType == QLatin1String("name"))
        return ColName;
    return ColNo;
}

QString SortTypeOf(int column) {
    if (column == ColSn)
        return QStringLiteral("sn");
    if (column == ColName)
        return QStringLiteral("name");
    return QString();
}

// Only the first four key columns have bars, listed top slot first: key 1 fills all three slots,
// key 2 the top two, keys 3 and 4 only the top one.
QList<QColor> HeaderBars(int column) {
    switch (column) {
    case ColKey1:
        return {BarYellow, BarGreen, BarRed};
    case ColKey1 + 1:
        return {BarBlue, BarRed};
    case ColKey1 + 2:
        return {BarGreen};
    case ColKey1 + 3:
        return {BarRed};
    default:
        return {};
    }
}

QString SpokenHeaderText(int column) {
    return IsKey(column) ? ListTexts::KeyTitle(column - ColKey1 + 1) : HeaderText(column);
}

QString Hint(int column) {
    // The full stop after a number says the position is taken in the controller.
    if (column == ColNo)
        return ResourceText(Text::PositionUsedHint);
    if (column == ColSn)
        return ResourceText(Text::Serial);
    if (IsKey(column))
        return ResourceText(Text::RemoteOutputs);
    if (column == ColBattery)
        return ResourceText(Text::BatteryDisconnected);
    if (column == ColPattern)
        return ResourceText(Text::DefaultConfig);
    return QString();
}

bool Editable(int column) {
    // The serial number, the name and the six keys, columns 1 to 8; the number column and
    // everything from ColBattery on are read-only.
    return column >= ColSn && column <= ColKey6;
}

QString EditPattern(int column) {
    if (column == ColSn)
        return QStringLiteral("[0-9]{0,9}");
    if (IsKey(column))
        return QStringLiteral("[0-9A-Za-z, ]{0,7}");
    if (column == ColName)
        return QStringLiteral(".*");
    return QString();
}

bool Selectable(const PltList& list, int row) {
    // The row may equal list.size(), the empty row after the last remote: with 5 remotes rows 0 to
    // 5 qualify. The DataRows bound keeps row 1024 out when the list is full.
    return row >= 0 && row <= list.size() && row < DataRows;
}

bool HoldsRemote(const PltList& list, int row) {
    return row >= 0 && row < list.size();
}

QString CellText(const Sources& s, int row, int column) {
    if (!HoldsRemote(s.list, row))
        return QString();
    const TpilotClass& remote = s.list[row];
    switch (column) {
    case ColNo: {
        // The number is right-aligned in four characters; the full stop is added only when the
        // slot bitmap has exactly ListBytes bytes and the remote's bit is set.
        QString text = QString::asprintf("%4d", ListTexts::ShownPosition(remote.idx()));
        if (s.slotBits.size() == SlotBits::ListBytes && SlotBits::Test(s.slotBits, remote.idx()))
            text += QLatin1Char('.');
        return text;
    }
    case ColSn:
        return remote.SnStr();
    case ColName:
        return remote.nazwa();
    case ColBattery:
        return BatteryMark(s, row) ? QStringLiteral("!") : QString();
    case ColPattern:
        // The pattern mark compares the list index with Defidx, not the remote's own position.
        return row == s.list.Defidx ? QStringLiteral("*") : QString();
    case ColPosition:
        // The position column shows the raw idx, while ColNo shows ShownPosition of it.
        return QString::asprintf("%4d", remote.idx());
    case ColRecord:
        return remote.StrData();
    default:
        return IsKey(column) ? remote.GetKeyStr(column - ColKey1) : QString();
    }
}

bool BatteryMark(const Sources& s, int row) {
    return HoldsRemote(s.list, row) && SlotBits::Test(s.lvBits, s.list[row].idx());
}

QColor CellBackground(const Sources& s, int row, int column) {
    // Rows past the one after the last remote are filled BeyondList; that row itself and rows
    // before the list's start are white.
    if (row > s.list.size())
        return BeyondList;
    if (!HoldsRemote(s.list, row))
        return Qt::white;
    const TpilotClass& remote = s.list[row];
    // The last key pressed is lit only with valid status, a matching position and LastKey counted
    // from 1 equal to this key; with reception off it is lightened by 50.
    if (IsKey(column) && s.status.ValidData() && remote.idx() == s.status.LastIDX() &&
        s.status.LastKey() == column - ColKey1 + 1)
        return s.status.Rx_on() ? LastKey : ShadeColor(LastKey, LastKeyLightening);
    const bool edited = (column == ColSn && remote.SnEdited()) ||
                        (column == ColName && remote.NameEdited()) ||
                        (IsKey(column) && remote.KeyEdited(column - ColKey1));
    return edited ? Edited : QColor(Qt::white);
}

QColor CellInk(const Sources& s, int row) {
    return HoldsRemote(s.list, row) && s.list[row].sn() == 0 ? DeletedInk : QColor();
}

uint32_t ParseTypedSerial(const QString& text) {
    bool ok = false;
    const qulonglong value = text.trimmed().toULongLong(&ok);
    // A non-number or a value above 0x0FFFFFFF gives 0, the same as no serial: "268435456" is
    // 0x10000000 and yields 0.
    return ok && value <= MaxTypedSerial ? uint32_t(value) : 0;
}

QString MissingOutputs(const QString& text, int outputs) {
    QStringList missing;
    // Non-digits such as commas, spaces and letters are skipped, and a 0 is below 1, so "1590"
    // with 4 outputs gives "5, 9, 0".
    for (const QChar c : text) {
        const int output = c.digitValue();
        const QString number(c);
        if (c.isDigit() && (output < 1 || output > outputs) && !missing.contains(number))
            missing.append(number);
    }
    return missing.join(QStringLiteral(", "));
}

QString OutputRange(int outputs) {
    // 4 outputs give "1–4"; 0 or 1 give "1".
    return outputs <= 1 ? QStringLiteral("1") : QStringLiteral("1\u2013%1").arg(outputs);
}

bool Matches(const PltList& list, int row, const QString& text) {
    return HoldsRemote(list, row) &&
           (SerialHolds(list[row], text) || NameHolds(list[row], text.toUpper()));
}

SearchHit SearchStep(const PltList& list, const QString& text, int selectedRow, int currentColumn,
                     SearchMemory& memory) {
    SearchHit hit;
    const int count = list.size();
    // The search starts at the selected row, 0 when none. When the last press found a name at this
    // same row, it starts one row on and clears the memory, so each press moves past that hit.
    int start = std::max(selectedRow, 0);
    if (selectedRow == memory.lastIndex && memory.column == ColName) {
        start = selectedRow + 1;
        memory.column = -1;
    }
    int i = start;
    const QString upper = text.toUpper();
    for (int n = 0; n < count; ++n) {
        i = (start + n) % count;
        // Only the first row looked at can skip its serial, when the memory holds ColSn; that
        // sends a second press to the same row's name. The memory is cleared right after, so every
        // later row checks both.
        if (memory.column != ColSn && SerialHolds(list[i], text)) {
            hit = {i, ColSn};
            break;
        }
        memory.column = -1;
        if (NameHolds(list[i], upper)) {
            hit = {i, ColName};
            break;
        }
    }
    // With no match, lastIndex is the last row looked at and the memory's column takes
    // currentColumn.
    memory.lastIndex = i;
    memory.column = hit.row >= 0 ? hit.column : currentColumn;
    return hit;
}

int RowAfterDelete(const PltList& list, int row) {
    // The last data row keeps the selection where it is.
    if (row + 1 >= DataRows)
        return row;
    // The next row is chosen if it holds a remote with a serial text; otherwise the previous row,
    // and row 0 stays put.
    if (HoldsRemote(list, row + 1) && !list[row + 1].SnStr().isEmpty())
        return row + 1;
    return row > 0 ? row - 1 : row;
}

QList<int> RemoteRows(const PltList& list, QList<int> rows) {
    // Sorting and de-duplicating before the filter yields list order with each row once; rows
    // outside the list and remotes with serial 0 are then dropped.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    rows.removeIf([&list](int row) { return !HoldsRemote(list, row) || list[row].sn() == 0; });
    return rows;
}

} // namespace PltGrid
