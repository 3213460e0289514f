#include "name_folding.h"

#include "device/ansi_text.h"

#include <array>

namespace {

// Each character of the code page folded; U+FFFF for a byte that is no single character.
struct CodePage {
    std::array<char16_t, 256> folded{};
    std::array<char, 256> lowestAlike{}; // the lowest byte whose folded character is the same

    CodePage() {
        for (int b = 0; b < 256; ++b) {
            const QString c = AnsiToText(QByteArray(1, char(b)));
            folded[b] = c.size() == 1 ? FoldedChar(c[0]).unicode() : char16_t(0xFFFF);
        }
        for (int b = 0; b < 256; ++b) {
            int alike = 0;
            while (folded[alike] != folded[b])
                ++alike;
            lowestAlike[b] = char(alike);
        }
    }

    // The lowest byte that folds to the character; NUL, which ends a name, when none does.
    char ByteOf(char16_t c) const {
        for (int b = 1; b < 256; ++b)
            if (folded[b] == c)
                return char(b);
        return '\0';
    }
};

const CodePage& TheCodePage() {
    static const CodePage codePage;
    return codePage;
}

} // namespace

QChar FoldedChar(QChar c) {
    // The letters with a stroke have no decomposition to strip.
    switch (c.unicode()) {
    case u'ł':
    case u'Ł':
        return QLatin1Char('l');
    case u'đ':
    case u'Đ':
        return QLatin1Char('d');
    default:
        break;
    }
    const QString decomposed = QString(c).normalized(QString::NormalizationForm_D);
    return (decomposed.isEmpty() ? c : decomposed[0]).toCaseFolded();
}

QString FoldedText(const QString& text) {
    QString out;
    for (const QChar c : text.normalized(QString::NormalizationForm_D))
        if (!c.isMark())
            out.append(FoldedChar(c));
    return out;
}

void FoldedNames::Append(const char* name, int size, QByteArray& names) {
    const CodePage& codePage = TheCodePage();
    char folded[Stride] = {};
    for (int i = 0; i < size && i < Stride - 1 && name[i] != '\0'; ++i)
        folded[i] = codePage.lowestAlike[uint8_t(name[i])];
    names.append(folded, Stride);
}

NameMatcher::NameMatcher(const QString& text) {
    const QString folded = FoldedText(text);
    valid = !folded.isEmpty();
    const CodePage& codePage = TheCodePage();
    for (const QChar c : folded) {
        const char b = codePage.ByteOf(c.unicode());
        if (b == '\0') {
            needle.clear(); // no name can hold this character
            return;
        }
        needle.append(b);
    }
}

void NameMatcher::FindIn(const QByteArray& names, QList<int>& found) const {
    if (needle.isEmpty())
        return;
    for (qsizetype at = 0; (at = names.indexOf(needle, at)) >= 0;) {
        const int index = int(at / FoldedNames::Stride);
        found.append(index);
        at = qsizetype(index + 1) * FoldedNames::Stride;
    }
}
