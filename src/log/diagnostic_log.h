#pragma once

#include <QString>
#include <QStringList>

// The link trace: any thread appends lines; the log window drains them on its timer.
// Off at start, so an idle program pays one atomic load per line.
namespace DiagLog {

void Log(const QString& line);
void SetEnabled(bool on);
bool Enabled();

// Takes every pending line (oldest first) and empties the pending list.
QStringList TakePending();

} // namespace DiagLog
