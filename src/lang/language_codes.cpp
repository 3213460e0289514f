#include "language_codes.h"

namespace LanguageCodes {
namespace {

struct Language {
    const char* code;
    const char* flag;
    const char* locale;
};

// IE has a picture of its own although its flag name repeats Iceland's.
const Language table[Count] = {
    {"PL", "Poland", "pl"},   {"EN", "United_Kingdom", "en"},
    {"UA", "Ukraine", "uk"},  {"RU", "Russian_Federation", "ru"},
    {"DE", "Germany", "de"},  {"SK", "Slovakia", "sk"},
    {"IT", "Italy", "it"},    {"CZ", "Czech_Republic", "cs"},
    {"HU", "Hungary", "hu"},  {"NL", "Netherlands", "nl"},
    {"IE", "Iceland", "ga"},  {"NO", "Norway", "nb"},
    {"DK", "Denmark", "da"},  {"IS", "Iceland", "is"},
    {"GR", "Greece", "el"},   {"FR", "France", "fr"},
    {"ES", "Spain", "es"},    {"PT", "Portugal", "pt"},
    {"FI", "Finland", "fi"},  {"SI", "Slovenia", "sl"},
    {"SE", "Sweden", "sv"},   {"TR", "Turkey", "tr"},
    {"RO", "Romania", "ro"},  {"EE", "Estonia", "et"},
    {"BG", "Bulgaria", "bg"},
};

bool InTable(int index) {
    return index >= 0 && index < Count;
}

} // namespace

int LanguageIndex(const QString& code) {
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

} // namespace LanguageCodes
