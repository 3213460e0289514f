#pragma once

#include <QString>
#include <QStringList>

// Where the file dialogs start and which projects were used last, kept in the settings
// store so that they outlive the run.
enum class FileKind { Project, Csv, Pdf, KeyfobList, Log };

// The folder of the file last chosen in a dialog of the kind while it still exists; the
// user's documents folder otherwise. Never the data folder nor a folder in it: it holds the
// backups and the re-keyed projects, not the user's documents.
QString StartFolder(FileKind kind);
// Remembers the folder of a file the user chose in a dialog of the kind.
void RememberFolder(FileKind kind, const QString& chosenFile);

// The user's documents folder, or the home folder where there is none.
QString DocumentsFolder();

constexpr int RecentProjectsMax = 5;
// The projects opened or saved last, the newest first, as full paths.
QStringList RecentProjects();
// Puts the file first in the list (only once), keeping the newest RecentProjectsMax.
void AddRecentProject(const QString& file);
void DropRecentProject(const QString& file);
