/*
 * Turns controller configuration, status and remote records into JSON objects for --json or into
 * text lines for people. Each JSON builder and its line builder read the same fields from the same
 * record. Strings from records pass through Printable before they become lines, while JSON relies
 * on the encoder's escaping. RemotesJson and RemoteLines both walk the list in Items order.
 */
#include "report_output.h"

#include "command_line.h"

#include <QJsonDocument>

namespace {

// Number of key columns in a remote line; GetKeyStr is indexed 0 to 7.
constexpr int KeyCount = 8;
// Output times are read with Tmn numbered 1 to 4, not 0 to 3.
constexpr int OutputCount = 4;

} // namespace

// Text from a file for a terminal: a control character (ESC and the like) never reaches it.
QString Printable(QString text) {
    // Each control character is replaced in place by '?', so the length stays the same and padding
    // computed afterwards still lines up; tab and newline count as control characters too.
    for (QChar& c : text)
        if (c.category() == QChar::Other_Control)
            c = QLatin1Char('?');
    return text;
}

QJsonObject ConfigJson(const TCfgClass& cfg, bool showPassword) {
    QJsonObject o;
    o[QStringLiteral("name")] = cfg.nazwa();
    if (showPassword)
        o[QStringLiteral("password")] = cfg.haslo();
    QJsonArray times;
    for (int nr = 1; nr <= OutputCount; ++nr)
        times.append(cfg.Tmn(nr));
    o[QStringLiteral("times")] = times;
    o[QStringLiteral("lock")] = cfg.block();
    return o;
}

QJsonObject StatusJson(const TStatClass& status) {
    QJsonObject o;
    o[QStringLiteral("type")] = status.Typ();
    o[QStringLiteral("verdate")] = status.verdate();
    o[QStringLiteral("zvsn")] = status.ShownZVsn();
    o[QStringLiteral("valid")] = status.ValidData();
    return o;
}

QJsonObject RemoteJson(const TpilotClass& remote) {
    return RemoteFactsJson(ProjectDiff::RemoteFacts::Of(remote));
}

QJsonObject RemoteFactsJson(const ProjectDiff::RemoteFacts& remote) {
    QJsonObject o;
    o[QStringLiteral("idx")] = remote.position;
    // Cast to qint64, the widest integer QJsonValue takes, so the serial is stored as a whole
    // number.
    o[QStringLiteral("sn")] = qint64(remote.sn);
    o[QStringLiteral("name")] = remote.name;
    QJsonArray keys;
    // JSON keeps each key's raw mask number, whereas RemoteLine prints the GetKeyStr text.
    for (uint8_t mask : remote.keys)
        keys.append(mask);
    o[QStringLiteral("keys")] = keys;
    return o;
}

QJsonArray RemotesJson(const PltList& remotes) {
    QJsonArray out;
    for (const TpilotClass& remote : remotes.Items())
        out.append(RemoteJson(remote));
    return out;
}

QStringList ConfigLines(const TCfgClass& cfg, bool showPassword) {
    QStringList lines{QStringLiteral("name: ") + Printable(cfg.nazwa())};
    if (showPassword)
        lines.append(QStringLiteral("password: ") + Printable(cfg.haslo()));
    QStringList times;
    for (int nr = 1; nr <= OutputCount; ++nr)
        times.append(QString::number(cfg.Tmn(nr)));
    lines.append(QStringLiteral("times: %1 s").arg(times.join(QLatin1Char(' '))));
    lines.append(QStringLiteral("lock: %1").arg(cfg.block() ? "on" : "off"));
    return lines;
}

QStringList StatusLines(const TStatClass& status) {
    return {QStringLiteral("type: %1").arg(status.Typstr()),
            QStringLiteral("verdate: %1").arg(status.verdate()),
            QStringLiteral("zvsn: ") + Printable(status.ShownZVsn()),
            QStringLiteral("valid: %1").arg(status.ValidData() ? "yes" : "no")};
}

QString RemoteLine(const TpilotClass& remote) {
    QStringList keys;
    for (int k = 0; k < KeyCount; ++k)
        keys.append(remote.GetKeyStr(k).isEmpty() ? QStringLiteral("-") : remote.GetKeyStr(k));
    // One multi-argument arg: a name holding "%1" is never substituted into.
    return QStringLiteral("%1 %2 %3 [%4]")
        .arg(QStringLiteral("%1").arg(remote.idx(), 4), QStringLiteral("%1").arg(remote.sn(), 10),
             Printable(remote.nazwa()).leftJustified(16), keys.join(QLatin1Char(' ')));
}

QStringList RemoteLines(const PltList& remotes) {
    // The count line comes first even for an empty list, so the output is never blank.
    QStringList lines{QStringLiteral("remotes: %1").arg(remotes.size())};
    for (const TpilotClass& remote : remotes.Items())
        lines.append(RemoteLine(remote));
    return lines;
}

void PrintJson(const QJsonObject& object) {
    // trimmed removes the newline that toJson appends after the closing brace.
    PrintLine(QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Indented)).trimmed());
}

void PrintJsonArray(const QJsonArray& array) {
    PrintLine(QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Indented)).trimmed());
}
