#pragma once

#include "device/config_record.h"
#include "device/status_record.h"
#include "files/project_lock.h"
#include "model/remote_list.h"

#include <QString>

// What zvctl holds of one controller: configuration, status and remotes, the remotes
// taking their controller type from the status.
struct ProjectSession {
    TCfgClass cfg;
    TStatClass status;
    PltList remotes{[this] { return status.Typ(); }};
    // Set by OpenProject when the remote records could not be read whole: remotes holds the
    // whole ones before the damage, of remotesCounted the file names (-1: none named).
    bool remotesDamaged = false;
    int remotesCounted = -1;

    ProjectSession() = default;
    ProjectSession(const ProjectSession&) = delete;
    ProjectSession& operator=(const ProjectSession&) = delete;
};

// "N of M" for a damaged project's remotes, M "?" when the file names no count.
QString RemotesReadOfCounted(const ProjectSession& session);
// Opens a project with the window's rules; prints why on failure (exit code 3).
bool OpenProject(ProjectSession& session, const QString& fileName, const QString& keyText);
// Opens a project, or starts an empty one when the file does not exist.
bool OpenOrCreateProject(ProjectSession& session, const QString& fileName, const QString& keyText);
bool SaveProjectSession(const ProjectSession& session, const QString& fileName,
                        const QString& keyText);
// Takes the project's lock, held from reading the project to the rename of its save; false
// after saying who holds it (exit code 3).
bool LockProject(ProjectLock& lock);
