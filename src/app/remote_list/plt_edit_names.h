#pragma once

#include <QString>
#include <cstdint>

// The names the remote list's changes carry on the undo list ("usunięcie pilota 3100000").
// Remotes are named by the position the grid shows (from 1), a deleted or heard one by its
// serial number.
namespace PltEditNames {

// A cell of the serial number, name or key columns (PltGrid::Column) of the remote at a
// list position (0..1023).
QString CellEdit(int column, int position);
QString Deleted(uint32_t sn);
QString Pattern(int position);
// A remote added with the serial number the controller heard, or without one (0) at its
// position.
QString Added(uint32_t sn, int position);
// Remotes imported from a keyfob list or a project file.
QString Imported(int count);

} // namespace PltEditNames
