#pragma once

#include <QString>

// "1.0.1.0" -> "1.01.000": major, then minor and release run together, then the build
// zero-padded to three digits. Anything unreadable gives "x.xx.xxx".
QString VersionText(const QString& fileVersion);
// The running program's version text and the time its file was linked ("yyyy-mm-dd
// hh:mm:ss", local time; empty when the file cannot be read).
QString ProgramVersionText();
QString BuildDateText();
// "DE zozi v" + version text.
QString MainWindowTitle();
