/*
 * Fits painted captions into a width, measured by a function the caller passes in. ShortenCaption
 * cuts overlong lines and appends dots, and WrapCaption breaks one line at a blank.
 * ExpandLineBreaks turns the escaped backslash-r pair into real line breaks.
 */
#include "caption_shortening.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

bool IsBlankOrControl(QChar c) {
    // Code points up to 32, the control characters and the space, count as trimmable.
    return c.unicode() <= 32;
}

QString TrimBlanksAndControls(const QString& text) {
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && IsBlankOrControl(text.at(start)))
        ++start;
    while (end > start && IsBlankOrControl(text.at(end - 1)))
        --end;
    return text.mid(start, end - start);
}

} // namespace

QString ShortenCaption(const QString& text, int maxWidth, const TextWidthFn& width) {
    const QString dots = QStringLiteral("...");
    if (width(dots) >= maxWidth)
        return text;
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    QStringList lines = text.split(lineBreak);
    for (QString& line : lines) {
        if (width(line) <= maxWidth)
            continue;
        QString cut = line;
        // Drops one character at a time until the cut plus dots fits; a line that never fits
        // becomes the dots alone.
        while (!cut.isEmpty() && width(cut + dots) > maxWidth)
            cut.chop(1);
        line = cut + dots;
    }
    return TrimBlanksAndControls(lines.join(QStringLiteral("\r\n")));
}

QString WrapCaption(const QString& text, int maxWidth, const TextWidthFn& width) {
    if (width(text) <= maxWidth || text.contains(QLatin1Char('\n')))
        return text;
    // Tries blanks from the last one backward; a blank at index 0 is not tried, so the first line
    // is never empty.
    for (qsizetype blank = text.lastIndexOf(QLatin1Char(' ')); blank > 0;
         blank = text.lastIndexOf(QLatin1Char(' '), blank - 1)) {
        if (width(text.left(blank)) <= maxWidth)
            return text.left(blank) + QLatin1Char('\n') + text.mid(blank + 1);
    }
    return text;
}

QString ExpandLineBreaks(const QString& caption) {
    QString out = caption;
    out.replace(QStringLiteral("\\r"), QStringLiteral("\n"));
    return out;
}
