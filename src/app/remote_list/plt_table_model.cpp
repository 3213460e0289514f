/*
 * Presents the project's remote list as a QAbstractTableModel. Reads go through PltGrid's rule
 * functions on the shared Sources. Every write goes through Project::EditList, so each one becomes
 * a single undo step, and list_ only reads that same PltList. The row count is fixed at DataRows,
 * so rows past the last remote appear as empty cells. Typing a serial number there can create a
 * remote. Refusals and typed serials leave as signals, so the page can show its messages outside
 * the editor.
 */
#include "plt_table_model.h"

#include "app/project/project.h"

#include "lang/formatted_text.h"
#include "lang/text_ids.h"
#include "lang/text_table.h"
#include "model/remote_list.h"
#include "plt_edit_names.h"

#include <QBrush>

using namespace PltGrid;

namespace {

constexpr int MaxShortString = 255;

} // namespace

PltTableModel::PltTableModel(const Sources& sources, Project& project, bool serviceMode,
                             QObject* parent)
    : QAbstractTableModel(parent)
    , sources_(sources)
    , project_(project)
    , list_(project.PltList)
    , serviceMode_(serviceMode) {}

int PltTableModel::rowCount(const QModelIndex& parent) const {
    // Table model: children of a valid index have no rows or columns.
    return parent.isValid() ? 0 : DataRows;
}

int PltTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : VisibleColumns(serviceMode_);
}

QVariant PltTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return QVariant();
    const int row = index.row();
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return CellText(sources_, row, column);
    case Qt::BackgroundRole:
        return QBrush(CellBackground(sources_, row, column));
    case Qt::ForegroundRole: {
        // An invalid colour returns an empty QVariant, so the view keeps its default text colour.
        const QColor ink = CellInk(sources_, row);
        return ink.isValid() ? QVariant(QBrush(ink)) : QVariant();
    }
    case Qt::ToolTipRole: {
        const QString hint = Hint(column);
        return hint.isEmpty() ? QVariant() : QVariant(hint);
    }
    case BatteryRole:
        // BatteryRole is true only in ColBattery for a row that BatteryMark marks. PatternRole is
        // true only in ColPattern on the row equal to Defidx.
        return column == ColBattery && BatteryMark(sources_, row);
    case PatternRole:
        return column == ColPattern && HoldsRemote(list_, row) && row == list_.Defidx;
    default:
        return QVariant();
    }
}

QVariant PltTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal)
        return QVariant();
    if (role == Qt::DisplayRole)
        return HeaderText(section);
    if (role == Qt::AccessibleTextRole)
        return SpokenHeaderText(section);
    if (role == Qt::ToolTipRole) {
        const QString hint = Hint(section);
        return hint.isEmpty() ? QVariant() : QVariant(hint);
    }
    return QVariant();
}

Qt::ItemFlags PltTableModel::flags(const QModelIndex& index) const {
    const int row = index.row();
    // Rows that Selectable rejects get no flags at all, so the view neither selects nor edits
    // them.
    if (!index.isValid() || !Selectable(list_, row))
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const int column = index.column();
    // Outside the remotes, only the serial number column takes an edit; this is how a new remote
    // is started from the grid.
    if (!readOnly_ && Editable(column) && (HoldsRemote(list_, row) || column == ColSn))
        f |= Qt::ItemIsEditable;
    return f;
}

bool PltTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (readOnly_ || role != Qt::EditRole || !index.isValid() || !Editable(index.column()))
        return false;
    const int row = index.row();
    const int column = index.column();
    const QString text = value.toString();
    // Creation is decided before the edit. A serial that parses to 0 is refused, so an empty or
    // unreadable text creates nothing.
    const bool creates = column == ColSn && row >= list_.size();
    if (creates && ParseTypedSerial(text) == 0)
        return false;
    if (!creates && !HoldsRemote(list_, row))
        return false;
    // For key columns, the key index is the column minus ColKey1; output checking needs an
    // existing remote's MxOuts.
    if (!creates && column >= ColKey1) {
        const int outputs = list_[row].MxOuts();
        const QString missing = MissingOutputs(text, outputs);
        if (!missing.isEmpty()) {
            emit KeyRefused(missing, outputs);
            return false;
        }
        // KeyRows is optional. When it is unset, or returns one row, the key goes only to the
        // edited row through the single-record path below.
        const QList<int> rows = KeyRows ? KeyRows(row) : QList<int>();
        if (rows.size() > 1)
            return SetKeyOfRows(rows, column - ColKey1, text);
    }
    bool taken = false;
    project_.EditList([&](PltList& list) {
        // If no remote could be generated, or the new one did not land on the edited row, taken
        // stays false and setData returns false.
        if (creates && (list.GenerateNewPlt() < 0 || !HoldsRemote(list, row)))
            return QString();
        taken = true;
        TpilotClass& remote = list[row];
        // The record's bytes from before the edit, compared below to decide whether a step name is
        // returned.
        const QByteArray before = remote.GetData();
        if (column == ColSn)
            remote.setSn(ParseTypedSerial(text));
        else if (column == ColName)
            remote.setNazwa(text.left(MaxShortString));
        else
            remote.SetKeyStr(column - ColKey1, text);
        // An editor closed on the text it opened with changed nothing: no step to undo.
        return creates || remote.GetData() != before ? PltEditNames::CellEdit(column, remote.idx())
                                                     : QString();
    });
    if (!taken)
        return false;
    // A typed serial is logged and stored 1-based in EditRow before SerialTyped is emitted (row 4
    // sets EditRow to 5). This lets the page's queued duplicate check confirm the call belongs to
    // this typing.
    if (column == ColSn) {
        emit MemoLine(QStringLiteral("SetEditText: ") + text);
        EditRow = row + 1;
        emit SerialTyped(row);
    }
    return true;
}

bool PltTableModel::SetKeyOfRows(const QList<int>& rows, int key, const QString& text) {
    project_.EditList([&](PltList& list) {
        for (const int row : rows)
            list[row].SetKeyStr(key, text);
        // One step covers all the rows. Its name gives the row count and the 1-based key: three
        // rows on key index 0 give 3 and 1.
        return FormattedCountText(Text::KeyForManyStep, int(rows.size()), key + 1);
    });
    return true;
}

void PltTableModel::Repaint() {
    // The grid's row count never changes, so one dataChanged over every cell and one
    // headerDataChanged are enough.
    emit dataChanged(index(0, 0), index(DataRows - 1, columnCount() - 1));
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}
