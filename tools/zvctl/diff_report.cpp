/*
 * Turns a ProjectDiff::Comparison into the two forms zvctl prints: text lines or one JSON object.
 * Both begin with the four counts (added, removed, changed, config). The entries then follow in
 * that same order: added remotes marked "+", removed ones marked "-", changed ones marked "~", and
 * configuration changes last. A password change never shows its values in either form. The text
 * says only that it changed, and the JSON entry carries the field name alone.
 */
#include "diff_report.h"

#include "report_output.h"

#include <QJsonArray>

using namespace ProjectDiff;

namespace {

// Each remote has eight keys. Bit k of changedKeys (k = 0..7) stands for the key printed as key
// k+1, and that key's outputs are at index k of before.keys and after.keys.
constexpr int KeyCount = 8;

// Position, serial number and name in columns. One multi-argument arg throughout: a name
// holding "%1" is never substituted into.
QString RemoteColumns(const RemoteFacts& r) {
    // The position is right-aligned in 4 columns, the serial number in 10, and the name is
    // left-padded to 16, so rows line up. For example, position 7, serial 12345 and name "Gate"
    // give "   7      12345 Gate" followed by 12 spaces.
    return QStringLiteral("%1 %2 %3")
        .arg(QStringLiteral("%1").arg(r.position, 4), QStringLiteral("%1").arg(r.sn, 10),
             Printable(r.name).leftJustified(16));
}

// Each of the remote's key masks goes through OutputsText, and the results are joined with spaces
// inside brackets after the mark and columns.
QString RemoteLine(QChar mark, const RemoteFacts& r) {
    QStringList keys;
    for (uint8_t mask : r.keys)
        keys.append(OutputsText(mask));
    return QStringLiteral("%1 %2 [%3]")
        .arg(QString(mark), RemoteColumns(r), keys.join(QLatin1Char(' ')));
}

// The order (position, name, keys) matches the parts of ChangeLine. These names fill only the JSON
// "fields" array.
QStringList FieldNames(const RemoteChange& c) {
    QStringList names;
    if (c.fields & PositionField)
        names.append(QStringLiteral("position"));
    if (c.fields & NameField)
        names.append(QStringLiteral("name"));
    if (c.fields & KeysField)
        names.append(QStringLiteral("keys"));
    return names;
}

// Only the facts flagged in fields, and only the keys whose changedKeys bit is set, become parts.
// The columns come from the after state, so a moved remote is shown at its new position. For
// example, changedKeys 0x05 adds parts for key1 and key3 only.
QString ChangeLine(const RemoteChange& c) {
    QStringList parts;
    if (c.fields & PositionField)
        parts.append(
            QStringLiteral("position %1 -> %2")
                .arg(QString::number(c.before.position), QString::number(c.after.position)));
    if (c.fields & NameField)
        parts.append(QStringLiteral("name \"%1\" -> \"%2\"")
                         .arg(Printable(c.before.name), Printable(c.after.name)));
    for (int k = 0; k < KeyCount; ++k)
        if (c.changedKeys & (1u << k))
            parts.append(QStringLiteral("key%1 %2 -> %3")
                             .arg(QString::number(k + 1), OutputsText(c.before.keys[size_t(k)]),
                                  OutputsText(c.after.keys[size_t(k)])));
    return QStringLiteral("~ %1: %2").arg(RemoteColumns(c.after), parts.join(QStringLiteral("; ")));
}

// A password change is reported without before or after, so the password never reaches the output.
QString ConfigLine(const ConfigChange& c) {
    if (c.field == ConfigField::Password)
        return QStringLiteral("config password: changed");
    return QStringLiteral("config %1: %2 -> %3")
        .arg(FieldKey(c.field), Printable(c.before), Printable(c.after));
}

QJsonArray FactsArray(const QList<RemoteFacts>& facts) {
    QJsonArray out;
    for (const RemoteFacts& f : facts)
        out.append(RemoteFactsJson(f));
    return out;
}

} // namespace

// In "keys", each changed key is the 1-based number also used in the text (bit 2 becomes 3). A
// password entry holds only "field".
QJsonObject ComparisonJson(const Comparison& comparison) {
    QJsonArray changed;
    for (const RemoteChange& c : comparison.changed) {
        QJsonArray keys;
        for (int k = 0; k < KeyCount; ++k)
            if (c.changedKeys & (1u << k))
                keys.append(k + 1);
        changed.append(
            QJsonObject{{QStringLiteral("before"), RemoteFactsJson(c.before)},
                        {QStringLiteral("after"), RemoteFactsJson(c.after)},
                        {QStringLiteral("fields"), QJsonArray::fromStringList(FieldNames(c))},
                        {QStringLiteral("keys"), keys}});
    }
    QJsonArray config;
    for (const ConfigChange& c : comparison.config) {
        QJsonObject o{{QStringLiteral("field"), FieldKey(c.field)}};
        if (c.field != ConfigField::Password) {
            o[QStringLiteral("before")] = c.before;
            o[QStringLiteral("after")] = c.after;
        }
        config.append(o);
    }
    // The counts are the sizes of the same four lists that follow, so they always agree with the
    // entries.
    return {{QStringLiteral("counts"),
             QJsonObject{{QStringLiteral("added"), comparison.added.size()},
                         {QStringLiteral("removed"), comparison.removed.size()},
                         {QStringLiteral("changed"), comparison.changed.size()},
                         {QStringLiteral("config"), comparison.config.size()}}},
            {QStringLiteral("added"), FactsArray(comparison.added)},
            {QStringLiteral("removed"), FactsArray(comparison.removed)},
            {QStringLiteral("changed"), changed},
            {QStringLiteral("config"), config}};
}

// The four count lines come first, so a reader or script can stop after them. Entries follow in
// the order added, removed, changed, config.
QStringList ComparisonLines(const Comparison& comparison) {
    QStringList lines{QStringLiteral("added: %1").arg(comparison.added.size()),
                      QStringLiteral("removed: %1").arg(comparison.removed.size()),
                      QStringLiteral("changed: %1").arg(comparison.changed.size()),
                      QStringLiteral("config: %1").arg(comparison.config.size())};
    for (const RemoteFacts& r : comparison.added)
        lines.append(RemoteLine(u'+', r));
    for (const RemoteFacts& r : comparison.removed)
        lines.append(RemoteLine(u'-', r));
    for (const RemoteChange& c : comparison.changed)
        lines.append(ChangeLine(c));
    for (const ConfigChange& c : comparison.config)
        lines.append(ConfigLine(c));
    return lines;
}
