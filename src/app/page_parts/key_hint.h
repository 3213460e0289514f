#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>

// Keys as hints and menu entries write them, in the system's own way ("Ctrl+O").
namespace KeyHint {

QString KeyName(const QKeySequence& key);
// "Pobierz dane (F5, Ctrl+R)": a hint with the keys that do the same.
QString WithKeys(const QString& text, const QList<QKeySequence>& keys);

} // namespace KeyHint
