/*
 * Holds a fixed table of the supported languages in index order and answers lookups both ways.
 * LanguageIndex maps a two-letter code to its row by a linear search, and the other functions
 * return one column of the row at an index. Every index lookup is range-checked, so negative
 * indexes and Unknown yield empty strings.
 */
#include "language_codes.h"

namespace LanguageCodes {
namespace {

// One row: the code LanguageIndex matches, the flag picture's name, the Qt locale name and the
// UTF-8 name.
struct Language {
    const char* code;
    const char* flag;
    const char* locale;
    const char* name; // the language's own name, UTF-8
};

// IE has a picture of its own although its flag name repeats Iceland's.
const Language table[Count] = {
    {"PL", "Poland", "pl", "Polski"},      {"EN", "United_Kingdom", "en", "English"},
    {"UA", "Ukraine", "uk", "Українська"}, {"RU", "Russian_Federation", "ru", "Русский"},
    {"DE", "Germany", "de", "Deutsch"},    {"SK", "Slovakia", "sk", "Slovenčina"},
    {"IT", "Italy", "it", "Italiano"},     {"CZ", "Czech_Republic", "cs", "Čeština"},
    {"HU", "Hungary", "hu", "Magyar"},     {"NL", "Netherlands", "nl", "Nederlands"},
    {"IE", "Iceland", "ga", "Gaeilge"},    {"NO", "Norway", "nb", "Norsk bokmål"},
    {"DK", "Denmark", "da", "Dansk"},      {"IS", "Iceland", "is", "Íslenska"},
    {"GR", "Greece", "el", "Ελληνικά"},    {"FR", "France", "fr", "Français"},
    {"ES", "Spain", "es", "Español"},      {"PT", "Portugal", "pt", "Português"},
    {"FI", "Finland", "fi", "Suomi"},      {"SI", "Slovenia", "sl", "Slovenščina"},
    {"SE", "Sweden", "sv", "Svenska"},     {"TR", "Turkey", "tr", "Türkçe"},
    {"RO", "Romania", "ro", "Română"},     {"EE", "Estonia", "et", "Eesti"},
    {"BG", "Bulgaria", "bg", "Български"},
};

// Unknown (255) is at least Count (25), so it is outside the table.
bool InTable(int index) {
    return index >= 0 && index < Count;
}

} // namespace

int LanguageIndex(const QString& code) {
    // Input is upper-cased to match the upper-case codes: "de" gives 4. The code is not the
    // locale, so "UA" gives 2 while "UK" gives Unknown.
    const QString upper = code.toUpper();
    for (int i = 0; i < Count; ++i)
        if (upper == QLatin1String(table[i].code))
            return i;
    return Unknown;
}

QString LanguageCode(int index) {
    return InTable(index) ? QString::fromLatin1(table[index].code) : QString();
}

QString FlagName(int index) {
    return InTable(index) ? QString::fromLatin1(table[index].flag) : QString();
}

QString LocaleName(int index) {
    return InTable(index) ? QString::fromLatin1(table[index].locale) : QString();
}

QString LanguageName(int index) {
    // The name is the only UTF-8 column; the other columns are ASCII.
    return InTable(index) ? QString::fromUtf8(table[index].name) : QString();
}

} // namespace LanguageCodes
