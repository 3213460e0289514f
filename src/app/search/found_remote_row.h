#pragma once

#include "search/remote_finder.h"

#include <QString>
#include <QStringList>

// One row of the search window's list: what a remote found shows, column by column, and
// the longer texts of its tool tips.
namespace FoundRemoteRow {

enum Column {
    FileColumn,
    ControllerColumn,
    PositionColumn,
    SerialColumn,
    NameColumn,
    KeysColumn,
    DateColumn,
    ColumnCount
};

// The column captions in the language in force.
QStringList Headers();
// A project shows its file name, a backup says it is one and when it was made.
QStringList Cells(const RemoteHit& hit);
// The file's full path, the controller and every key with its outputs (empty for none).
QString Tip(const RemoteHit& hit, int column);

} // namespace FoundRemoteRow
