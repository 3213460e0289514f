#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <csignal>

struct ZvctlResult {
    int code = -1;
    QByteArray out;
    QByteArray err;
};

// A tool starts as from a shell: SIGXFSZ at its default, whatever the test ignores.
inline void StartLikeFromAShell(QProcess& p) {
    p.setChildProcessModifier([] { std::signal(SIGXFSZ, SIG_DFL); });
}

// Runs the real zvctl executable; key is put into ZV_FILE_KEY when given, and the
// variables of extraEnv (name, value) into its environment. With appendOutputTo its standard
// output is that file, opened for appending as a shell's ">>" does (out is then empty). A run
// past `limitMs` counts as a crash (code -1).
inline ZvctlResult RunZvctl(const QStringList& args, const QString& envKey = QString(),
                            const QList<QPair<QString, QString>>& extraEnv = {},
                            const QString& appendOutputTo = QString(), int limitMs = 30000) {
    QProcess p;
    StartLikeFromAShell(p);
    if (!appendOutputTo.isEmpty())
        p.setStandardOutputFile(appendOutputTo, QIODevice::Append);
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
