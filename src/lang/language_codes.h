#pragma once

#include <QString>

// The language code table: index, two-letter code, flag picture, Qt locale name and the
// language's own name. The
// index orders the flag pictures of the language dialog; index 0 is the built-in Polish.
namespace LanguageCodes {

constexpr int Count = 25;
constexpr int Unknown = 255;
constexpr int Polish = 0;

// Index of a code (compared in upper case); Unknown when the table lacks it.
int LanguageIndex(const QString& code);
// Code of an index; empty outside the table.
QString LanguageCode(int index);
// Name of the flag picture ("Poland", "United_Kingdom" ...); empty outside the table.
QString FlagName(int index);
// Qt's locale name for the language ("uk" for UA, "el" for GR ...); empty outside the table.
QString LocaleName(int index);
// The language's name in that language ("Deutsch", "Українська" ...), the same whatever
// language the program speaks; empty outside the table.
QString LanguageName(int index);

} // namespace LanguageCodes
