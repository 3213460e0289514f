#pragma once

#include <QCollator>
#include <QString>

// Case rules of the language in force (Turkish "i" becomes "İ", not "I").
QString FirstLetterUp(const QString& text);
QString UpperCase(const QString& text);
// The order of names in the language in force, whatever the system's locale: its alphabet,
// letters without case, digit runs as numbers ("Pilot 2" before "Pilot 10").
const QCollator& NameCollator();
