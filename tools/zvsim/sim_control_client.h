#pragma once

#include <QString>

// Sends one line to a running emulator's control socket and returns its one-line answer;
// empty when the socket cannot be reached.
QString SendControlLine(const QString& socketPath, const QString& line);
