#include "project_session.h"

#include "command_line.h"
#include "project_file.h"

#include <QFileInfo>

bool OpenProject(ProjectSession& session, const QString& fileName, const QString& keyText) {
    const QFileInfo info(fileName);
    if (!info.isFile() || !info.isReadable()) {
        PrintError(QStringLiteral("cannot open %1").arg(fileName));
        return false;
    }
    if (!LoadProject(fileName, keyText, session.cfg, session.status, session.remotes,
                     &session.remotesDamaged)) {
        PrintError(QStringLiteral("%1 is damaged or needs another file key").arg(fileName));
        return false;
    }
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
