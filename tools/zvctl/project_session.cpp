#include "project_session.h"

#include "command_line.h"
#include "files/project_file.h"

#include <QFileInfo>

QString RemotesReadOfCounted(const ProjectSession& session) {
    const QString counted =
        session.remotesCounted < 0 ? QStringLiteral("?") : QString::number(session.remotesCounted);
    return QStringLiteral("%1 of %2").arg(QString::number(session.remotes.size()), counted);
}

bool OpenProject(ProjectSession& session, const QString& fileName, const QString& keyText) {
    const QFileInfo info(fileName);
    if (!info.isFile() || !info.isReadable()) {
        PrintError(QStringLiteral("cannot open %1").arg(fileName));
        return false;
    }
    if (!LoadProject(fileName, keyText, session.cfg, session.status, session.remotes,
                     &session.remotesDamaged, &session.remotesCounted)) {
        PrintError(QStringLiteral("%1 is damaged or needs another file key").arg(fileName));
        return false;
    }
    // Every command goes on with the whole remotes, but never without saying so.
    if (session.remotesDamaged)
        PrintError(QStringLiteral("%1 is damaged: %2 remotes read")
                       .arg(fileName, RemotesReadOfCounted(session)));
    return true;
}

bool OpenOrCreateProject(ProjectSession& session, const QString& fileName, const QString& keyText) {
    if (!QFileInfo::exists(fileName))
        return true;
    return OpenProject(session, fileName, keyText);
}

bool SaveProjectSession(const ProjectSession& session, const QString& fileName,
                        const QString& keyText) {
    QString error;
    if (SaveProject(fileName, keyText, session.cfg, session.status, session.remotes,
                    FileAccess::UserUmask, &error))
        return true;
    PrintError(QStringLiteral("cannot save %1; the previous file is unchanged").arg(error));
    return false;
}

bool LockProject(ProjectLock& lock) {
    QString refusal;
    if (lock.Lock(&refusal))
        return true;
    PrintError(refusal);
    return false;
}
