#pragma once

#include <QByteArray>
#include <QString>

// Names and identification characters are 8-bit texts in the Windows ANSI code page of
// the PC that wrote them; outside Windows that is windows-1250 (Central European).
QString AnsiToText(const QByteArray& bytes);
QByteArray TextToAnsi(const QString& text);
// Every character of the text has a byte in the code page: it comes back unchanged.
bool AnsiHolds(const QString& text);
