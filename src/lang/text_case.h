#pragma once

#include <QString>

// Case rules of the language in force (Turkish "i" becomes "İ", not "I").
QString FirstLetterUp(const QString& text);
QString UpperCase(const QString& text);
