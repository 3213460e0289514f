#include "project.h"

#include "edit_step.h"

#include <algorithm>

namespace {

// Steps kept to undo; the oldest go first.
constexpr int UndoLimit = 200;

} // namespace

Project::Project(QObject* parent)
    : ProjectDocument(parent)
    , recorded_(Present()) {
    undo_.setUndoLimit(UndoLimit);
    // A step's own undo or redo runs before the stack moves: the news waits for the move,
    // so that whoever hears it finds the unsaved mark and the next steps as they now are.
    connect(&undo_, &QUndoStack::indexChanged, this, [this] {
        if (!restored_)
            return;
        const ProjectPart part = *restored_;
        restored_.reset();
        emit changed(ProjectChange::Undone, part);
    });
}

void Project::Changed(ProjectChange why, ProjectPart part, bool differs) {
    PutReplacedListInPositionOrder(why, part);
    switch (why) {
    case ProjectChange::Opened:
        StartSteps(false);
        unsavedBeyondSteps_ = false;
        unsavedCauses_.clear();
        break;
    case ProjectChange::Saved:
        unsavedBeyondSteps_ = false;
        unsavedCauses_.clear();
        undo_.setClean();
        recorded_ = Present();
        break;
    case ProjectChange::Edited:
        Edited(part, QString(), false);
        return;
    case ProjectChange::Read:
    case ProjectChange::Written:
        // What the link brought or sent is not on disk yet.
        if (differs)
            NoteCause(why, part);
        StartSteps(differs);
        break;
    case ProjectChange::Reading:
    case ProjectChange::Arranged:
        StartSteps(false);
        break;
    case ProjectChange::Marks:
    case ProjectChange::Undone:
        break;
    }
    emit changed(why, part);
}

void Project::EditList(const std::function<QString(::PltList&)>& change, bool continued) {
    const QString action = change(PltList);
    if (!action.isEmpty())
        Edited(ProjectPart::List, action, continued);
}

void Project::EditConfig(const std::function<QString(TCfgClass&)>& change, bool continued) {
    const QString action = change(ZVcfg);
    if (!action.isEmpty())
        Edited(ProjectPart::Config, action, continued);
}

void Project::Edited(ProjectPart part, const QString& action, bool continued) {
    const EditState after = Present();
    undo_.push(new EditStep(*this, part, action, continued, recorded_, after));
    recorded_ = after;
    NoteCause(ProjectChange::Edited, part);
    emit changed(ProjectChange::Edited, part);
}

void Project::TakePassword(const QString& password) {
    const auto give = [&password](TCfgClass& cfg) { cfg.setHaslo(password); };
    give(ZVcfg);
    give(*recorded_.cfg);
    // The stack hands its steps out read-only; every one of them is this project's own.
    for (int i = 0; i < undo_.count(); ++i)
        const_cast<EditStep*>(static_cast<const EditStep*>(undo_.command(i)))->ChangeConfig(give);
}

QList<UnsavedCause> Project::UnsavedCauses() const {
    if (!undo_.isClean())
        return unsavedCauses_;
    // Back at the saved step: the edits the stack still holds left nothing to save.
    QList<UnsavedCause> causes;
    for (const UnsavedCause& cause : unsavedCauses_)
        if (cause.why != ProjectChange::Edited || unsavedBeyondSteps_)
            causes.append(cause);
    return causes;
}

QStringList Project::UnsavedStepNames() const {
    // Between the saved step and the present, either way; with the saved step gone (undone
    // and replaced) every step up to the present.
    const int clean = undo_.cleanIndex();
    const int now = undo_.index();
    const int from = clean < 0 ? 0 : std::min(clean, now);
    const int to = clean < 0 ? now : std::max(clean, now);
    QStringList names;
    for (int i = to - 1; i >= from; --i) {
        const QString name = undo_.text(i);
        if (!name.isEmpty() && !names.contains(name))
            names.append(name);
    }
    return names;
}

void Project::Restore(const EditState& state) {
    if (state.list) {
        const QString sortType = PltList.sortType;
        const bool descending = PltList.sortDescending;
        PltList = *state.list;
        if (sortType != PltList.sortType || descending != PltList.sortDescending)
            PltList.SortList(sortType, descending);
        PltList.sortType = sortType;
        PltList.sortDescending = descending;
    }
    if (state.cfg) {
        // Whether the configuration came from the controller is the link's, not the step's.
        const bool wasRead = ZVcfg.WasRead();
        ZVcfg = *state.cfg;
        ZVcfg.setWasRead(wasRead);
    }
    const ProjectPart part = ProjectPart((state.list ? int(ProjectPart::List) : 0) |
                                         (state.cfg ? int(ProjectPart::Config) : 0));
    recorded_ = Present();
    restored_ = ProjectPart(int(restored_.value_or(part)) | int(part));
}

void Project::StartSteps(bool unsaved) {
    unsavedBeyondSteps_ = unsavedBeyondSteps_ || unsaved || !undo_.isClean();
    undo_.clear();
    recorded_ = Present();
}

void Project::NoteCause(ProjectChange why, ProjectPart part) {
    const UnsavedCause cause{why, part};
    unsavedCauses_.removeAll(cause);
    unsavedCauses_.prepend(cause);
}
