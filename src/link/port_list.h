#pragma once

#include <QString>
#include <QStringList>

// The serial ports to offer: the system's ports plus the kept ones and the current one
// when missing (a pseudo-terminal, say, is not among the system's).
// Windows: COM1 to COM4 always, COM0..COM99 first in number order. Elsewhere: natural
// order (letters case-insensitive, digit runs as numbers).
QStringList ComPortList(const QString& current = QString(), const QStringList& kept = {});

// The port of a first start, when none is stored: on Windows COM3, elsewhere the first port
// the system lists in the order above (empty when there is none).
QString FirstStartPort();

// The ordering rules above, apart from the system query.
QStringList ArrangeWindowsPorts(const QStringList& names);
QStringList ArrangeNaturalPorts(const QStringList& names);
