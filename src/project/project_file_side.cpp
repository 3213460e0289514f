// The project's file: opening and saving it and the names it proposes.
#include "files/project_file.h"
#include "project_document.h"

#include <QFileInfo>

ProjectDocument::OpenResult ProjectDocument::Open(const QString& fileName, const QString& key) {
    // The stamp is taken first, so a file replaced while it is read counts as changed.
    const DiskStamp stamp = DiskStamp::Of(fileName);
    TCfgClass cfg;
    TStatClass status;
    ::PltList remotes;
    OpenResult result;
    if (!LoadProject(fileName, key, cfg, status, remotes, &result.damaged, &result.counted))
        return {};
    result.opened = true;
    ZVfilename = fileName;
    savedStamp_ = stamp;
    ZVcfg = cfg;
    ZvStatus = status;
    TakeSourceFrom(status, cfg.nazwa());
    PltList.clear();
    for (const TpilotClass& remote : remotes.Items())
        PltList.Append(remote.GetData());
    PltListDamaged = result.damaged;
    PltListCounted = result.counted;
    PltListSync = false;
    Changed(ProjectChange::Opened, ProjectPart::Whole);
    return result;
}

bool ProjectDocument::SaveTo(const QString& fileName, const QString& key, QString* error) {
    if (!SaveProject(fileName, key, ZVcfg, ZvStatus, PltList, FileAccess::UserUmask, error))
        return false;
    savedStamp_ = DiskStamp::Of(fileName);
    // The project is that file now: the title and the next proposals name it.
    ZVfilename = fileName;
    Changed(ProjectChange::Saved, ProjectPart::Whole);
    return true;
}

bool ProjectDocument::ChangedOnDisk(const QString& fileName) const {
    return fileName == ZVfilename && QFileInfo::exists(fileName) &&
           DiskStamp::Of(fileName) != savedStamp_;
}

QString ProjectDocument::DisplayName() const {
    return ZVfilename.isEmpty() ? ProposedProjectName(ZVcfg, ZvStatus)
                                : QFileInfo(ZVfilename).fileName();
}

QString ProjectDocument::ExportFileName(const QString& fallback, const QString& suffix) const {
    // The proposed project name carries ".zv" too: an export replaces it.
    const QString base = QFileInfo(DisplayName()).completeBaseName();
    return (base.isEmpty() ? fallback : base) + QLatin1Char('.') + suffix;
}
