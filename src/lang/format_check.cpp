/*
 * Compares the printf conversion letters of two texts in order, so a translation may change flags,
 * widths and length modifiers but not the kinds or order of its conversions.
 */
#include "format_check.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

QStringList Conversions(const QString& text) {
    static const QRegularExpression conversion(QStringLiteral(
        "%(%|[-+ #0]*(?:\\d+|\\*)?(?:\\.(?:\\d+|\\*))?(?:hh|h|ll|l|L|q|j|z|t)?([a-zA-Z]))"));
    QStringList kinds;
    for (auto it = conversion.globalMatch(text); it.hasNext();) {
        const auto match = it.next();
        // "%%" adds nothing, and "%-5.2f" adds "f"; "%ld" and "%d" both add "d" and so count as
        // equal.
        if (match.captured(1) != QLatin1String("%"))
            kinds.append(match.captured(2));
    }
    return kinds;
}

} // namespace

bool SameFormatConversions(const QString& builtin, const QString& translated) {
    return Conversions(builtin) == Conversions(translated);
}
