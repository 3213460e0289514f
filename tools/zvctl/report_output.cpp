#include "report_output.h"

#include "command_line.h"

#include <QJsonDocument>

namespace {

constexpr int KeyCount = 8;
constexpr int OutputCount = 4;

} // namespace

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
    o[QStringLiteral("zvsn")] = status.ZVsn();
    o[QStringLiteral("valid")] = status.ValidData();
    return o;
}

QJsonObject RemoteJson(const TpilotClass& remote) {
    QJsonObject o;
    o[QStringLiteral("idx")] = remote.idx();
    o[QStringLiteral("sn")] = qint64(remote.sn());
    o[QStringLiteral("name")] = remote.nazwa();
    QJsonArray keys;
    for (int k = 0; k < KeyCount; ++k)
        keys.append(remote.KeyMask(k));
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
    QStringList lines{QStringLiteral("name: %1").arg(cfg.nazwa())};
    if (showPassword)
        lines.append(QStringLiteral("password: %1").arg(cfg.haslo()));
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
            QStringLiteral("zvsn: %1").arg(status.ZVsn()),
            QStringLiteral("valid: %1").arg(status.ValidData() ? "yes" : "no")};
}

QStringList RemoteLines(const PltList& remotes) {
    QStringList lines{QStringLiteral("remotes: %1").arg(remotes.size())};
    for (const TpilotClass& remote : remotes.Items()) {
        QStringList keys;
        for (int k = 0; k < KeyCount; ++k)
            keys.append(remote.GetKeyStr(k).isEmpty() ? QStringLiteral("-") : remote.GetKeyStr(k));
        lines.append(QStringLiteral("%1 %2 %3 [%4]")
                         .arg(remote.idx(), 4)
                         .arg(remote.sn(), 10)
                         .arg(remote.nazwa(), -16)
                         .arg(keys.join(QLatin1Char(' '))));
    }
    return lines;
}

void PrintJson(const QJsonObject& object) {
    PrintLine(QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Indented)).trimmed());
}
