/*
 * Formats key sequences in the platform's native text. WithKeys appends them to a hint as a
 * comma-separated list in parentheses.
 */
#include "key_hint.h"

#include <QStringList>

namespace KeyHint {

QString KeyName(const QKeySequence& key) {
    return key.toString(QKeySequence::NativeText);
}

QString WithKeys(const QString& text, const QList<QKeySequence>& keys) {
    QStringList names;
    for (const QKeySequence& key : keys)
        names.append(KeyName(key));
    return text + QStringLiteral(" (") + names.join(QStringLiteral(", ")) + QLatin1Char(')');
}

} // namespace KeyHint
