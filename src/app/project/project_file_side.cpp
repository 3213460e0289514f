// The project's file: opening and saving it, the names it proposes and what its unsaved-work
// question says.
#include "files/project_file.h"
#include "lang/formatted_text.h"
#include "lang/text_ids.h"
#include "lang/text_table.h"
#include "project.h"

#include <QFileInfo>

namespace {

// Edits named by their steps ("usunięcie pilota 3100000"), so many and then "…".
constexpr int NamedSteps = 3;

QString CauseText(const UnsavedCause& cause, const QStringList& steps) {
    switch (cause.why) {
    case ProjectChange::Read:
        return ResourceText(Touches(cause.part, ProjectPart::List) ? Text::CauseListRead
                                                                   : Text::CauseConfigRead);
    case ProjectChange::Written:
        return ResourceText(Text::CauseWritten);
    default:
        if (steps.isEmpty())
            return ResourceText(Text::CauseEdited);
        if (steps.size() <= NamedSteps)
            return steps.join(QStringLiteral(", "));
        return steps.mid(0, NamedSteps).join(QStringLiteral(", ")) + QStringLiteral(", \u2026");
    }
}

} // namespace

Project::OpenResult Project::Open(const QString& fileName, const QString& key) {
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

bool Project::SaveTo(const QString& fileName, const QString& key, QString* error) {
    if (!SaveProject(fileName, key, ZVcfg, ZvStatus, PltList, FileAccess::UserUmask, error))
        return false;
    savedStamp_ = DiskStamp::Of(fileName);
    // The project is that file now: the title and the next proposals name it.
    ZVfilename = fileName;
    Changed(ProjectChange::Saved, ProjectPart::Whole);
    return true;
}

bool Project::ChangedOnDisk(const QString& fileName) const {
    return fileName == ZVfilename && QFileInfo::exists(fileName) &&
           DiskStamp::Of(fileName) != savedStamp_;
}

QString Project::DisplayName() const {
    return ZVfilename.isEmpty() ? ProposedProjectName(ZVcfg, ZvStatus)
                                : QFileInfo(ZVfilename).fileName();
}

QString Project::ExportFileName(const QString& fallback, const QString& suffix) const {
    // The proposed project name carries ".zv" too: an export replaces it.
    const QString base = QFileInfo(DisplayName()).completeBaseName();
    return (base.isEmpty() ? fallback : base) + QLatin1Char('.') + suffix;
}

QString Project::UnsavedWorkText() const {
    QStringList causes;
    const QStringList steps = UnsavedStepNames();
    for (const UnsavedCause& cause : UnsavedCauses()) {
        const QString text = CauseText(cause, steps);
        if (!causes.contains(text))
            causes.append(text);
    }
    const QString text = ResourceText(Text::NotSavedToDisk);
    if (causes.isEmpty())
        return text;
    return text + QLatin1Char('\n') +
           FormattedText(Text::UnsavedBecause, causes.join(QStringLiteral(", ")));
}
