#include "text_case.h"

#include "language_codes.h"
#include "language_module.h"

#include <QLocale>

namespace {

QLocale CurrentLocale() {
    return QLocale(LanguageCodes::LocaleName(CurrentLanguageIndex()));
}

} // namespace

QString FirstLetterUp(const QString& text) {
    if (text.isEmpty())
        return text;
    // A letter outside the basic plane takes two code units.
    const int first = text.at(0).isHighSurrogate() && text.size() > 1 ? 2 : 1;
    const QString letter = text.left(first);
    const QLocale locale = CurrentLocale();
    // Greek drops accents only in text written all in capitals: a capital starting a word
    // keeps its accent.
    const QString capital =
        locale.language() == QLocale::Greek ? letter.toUpper() : locale.toUpper(letter);
    return capital + text.mid(first);
}

QString UpperCase(const QString& text) {
    return CurrentLocale().toUpper(text);
}

const QCollator& NameCollator() {
    // Kept per thread and language: opening a collator takes longer than sorting a list.
    thread_local QCollator collator(QLocale::c());
    const QLocale locale = CurrentLocale();
    if (collator.locale() != locale) {
        collator = QCollator(locale);
        collator.setNumericMode(true);
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        collator.setIgnorePunctuation(true); // "Pilot    2" (a default name) before "Pilot 10"
    }
    return collator;
}
