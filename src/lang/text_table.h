#pragma once

#include <QString>

class QTranslator;

// The numbered texts of the program (context "Teksty"). The built-in texts are Polish; a
// loaded translation replaces them by number, the number being the disambiguation.
namespace Teksty {

// The built-in Polish text under a number; empty when the number is not in the table.
QString BuiltinText(int number);

// Every number of the table, ascending.
QList<int> Numbers();

// The text under a number as one translation has it (a count text with %n escaped, as
// ResourceText); empty when it lacks the number or its printf conversions do not match the
// built-in text's.
QString TextFrom(const QTranslator& translator, int number);

} // namespace Teksty

// The text under a number from the current language, the built-in text when the language
// lacks it or its printf conversions do not match the built-in ones. A count text comes with
// its %n escaped ("%%n"), so that no printf of it can write through %n.
QString ResourceText(int number);

// A count text for the count n in the form the current language gives n, %n replaced by n;
// the built-in Polish form when the language lacks the text or the form's printf conversions
// do not match the built-in ones. Count texts are read only this way: %n is no printf.
QString CountText(int number, int n);
