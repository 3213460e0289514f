#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Names compared as people type them: letter case and accents do not count, so "LODZ",
// "łódź" and "Łódź" are the same text.
QChar FoldedChar(QChar c);
// Every character folded, combining marks (an accent typed on its own) left out.
QString FoldedText(const QString& text);

// Remote names folded once when a file is read, so that a search runs one byte scan over a
// file's names. Each byte of the 8-bit code page becomes the lowest byte that folds to the
// same character, and each name takes Stride bytes: the name field cut at its first NUL,
// NUL-padded, then a NUL.
namespace FoldedNames {
constexpr int Stride = 17;
// Appends the folded form of a remote record's name field (size bytes at name).
void Append(const char* name, int size, QByteArray& names);
} // namespace FoldedNames

// A text looked for in folded names.
class NameMatcher {
public:
    explicit NameMatcher(const QString& text);

    // False for a text that folds to nothing: it would be found in every name.
    bool Valid() const { return valid; }
    // Appends the indexes of the names that hold the text.
    void FindIn(const QByteArray& names, QList<int>& found) const;

private:
    bool valid = false;
    QByteArray needle; // the folded text in the names' bytes; empty when no name can hold it
};
