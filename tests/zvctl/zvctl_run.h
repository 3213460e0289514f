#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

struct ZvctlResult {
    int code = -1;
    QByteArray out;
    QByteArray err;
};

// Runs the real zvctl executable; key is put into ZV_FILE_KEY when given, and the
// variables of extraEnv (name, value) into its environment. A run past `limitMs` counts as
// a crash (code -1).
inline ZvctlResult RunZvctl(const QStringList& args, const QString& envKey = QString(),
                            const QList<QPair<QString, QString>>& extraEnv = {},
                            int limitMs = 30000) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("ZV_FILE_KEY"));
    if (!envKey.isNull())
        env.insert(QStringLiteral("ZV_FILE_KEY"), envKey);
    for (const auto& variable : extraEnv)
        env.insert(variable.first, variable.second);
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(ZVCTL_EXE), args);
    ZvctlResult r;
    if (!p.waitForFinished(limitMs) || p.exitStatus() != QProcess::NormalExit)
        return r;
    r.code = p.exitCode();
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    return r;
}
