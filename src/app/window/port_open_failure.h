#pragma once

#include <QString>

// Why a serial device could not be opened, in the user's words: missing, not permitted
// (naming the group that owns it where the system has groups) or held by another program.
QString PortOpenFailureText(const QString& portName);
