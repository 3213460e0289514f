#pragma once

#include "files/project_lock.h"
#include "project/project_document.h"

#include <QString>

// "N of M" for a damaged project's remotes, M "?" when the file names no count.
QString RemotesReadOfCounted(const ProjectDocument& project);
// Opens a project with the window's rules; prints why on failure (exit code 3).
bool OpenProject(ProjectDocument& project, const QString& fileName, const QString& keyText);
// Opens a project, or starts an empty one when the file does not exist.
bool OpenOrCreateProject(ProjectDocument& project, const QString& fileName, const QString& keyText);
// Saves the project to the file; prints why on failure (exit code 3), the old file kept.
bool SaveProjectFile(ProjectDocument& project, const QString& fileName, const QString& keyText);
// Takes the project's lock, held from reading the project to the rename of its save; false
// after saying who holds it (exit code 3).
bool LockProject(ProjectLock& lock);
