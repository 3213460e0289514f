#include "project.h"

void Project::Changed(ProjectChange why, ProjectPart part, bool differs) {
    bool marks = false;
    switch (why) {
    case ProjectChange::Opened:
    case ProjectChange::Saved:
        needsave_ = false;
        unsavedCauses_.clear();
        break;
    case ProjectChange::Edited:
        marks = true;
        break;
    case ProjectChange::Read:
    case ProjectChange::Written:
        // What the link brought or sent is not on disk yet.
        marks = differs;
        break;
    case ProjectChange::Reading:
    case ProjectChange::Arranged:
    case ProjectChange::Marks:
        break;
    }
    if (marks) {
        needsave_ = true;
        const UnsavedCause cause{why, part};
        unsavedCauses_.removeAll(cause);
        unsavedCauses_.prepend(cause);
    }
    emit changed(why, part);
}

void Project::Edited(ProjectPart part, const QString& action) {
    Q_UNUSED(action);
    Changed(ProjectChange::Edited, part);
}
