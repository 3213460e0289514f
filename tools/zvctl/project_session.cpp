/*
 * Helpers that open, save and lock a project for zvctl commands. Each one turns a failure into one
 * printed error and a false return, so the caller only has to choose an exit code.
 */
#include "project_session.h"

#include "command_line.h"

#include <QFileInfo>

QString RemotesReadOfCounted(const ProjectDocument& project) {
    // A negative count means the file gives none: 5 remotes read with a count of -1 gives "5 of
    // ?", and with a count of 8 gives "5 of 8".
    const QString counted =
        project.PltListCounted < 0 ? QStringLiteral("?") : QString::number(project.PltListCounted);
    return QStringLiteral("%1 of %2").arg(QString::number(project.PltList.size()), counted);
}

bool OpenProject(ProjectDocument& project, const QString& fileName, const QString& keyText) {
    const QFileInfo info(fileName);
    // This check comes first, so a missing or unreadable file gets its own message instead of the
    // damaged-or-wrong-key one.
    if (!info.isFile() || !info.isReadable()) {
        PrintError(QStringLiteral("cannot open %1").arg(fileName));
        return false;
    }
    if (!project.Open(fileName, keyText).opened) {
        PrintError(QStringLiteral("%1 is damaged or needs another file key").arg(fileName));
        return false;
    }
    // Every command goes on with the whole remotes, but never without saying so.
    if (project.PltListDamaged)
        PrintError(QStringLiteral("%1 is damaged: %2 remotes read")
                       .arg(fileName, RemotesReadOfCounted(project)));
    return true;
}

bool OpenOrCreateProject(ProjectDocument& project, const QString& fileName,
                         const QString& keyText) {
    // A file that does not exist leaves the project as it is and succeeds; an existing but
    // unreadable one still fails through OpenProject.
    if (!QFileInfo::exists(fileName))
        return true;
    return OpenProject(project, fileName, keyText);
}

bool SaveProjectFile(ProjectDocument& project, const QString& fileName, const QString& keyText) {
    QString error;
    if (project.SaveTo(fileName, keyText, &error))
        return true;
    // The argument is the error text SaveTo filled in, not the file name.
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
