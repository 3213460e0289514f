#pragma once

#include <QString>

// Link trace lines: time stamp first, as every link line begins.
namespace LinkLog {
void Stamped(const QString& line);
void Plain(const QString& line);
// "Rx %2x, waiting for %2x": a reply whose code is not the one asked for.
void WrongCode(char got, char wanted);
} // namespace LinkLog
