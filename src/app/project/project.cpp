#include "project.h"

void Project::Changed(ProjectChange why, ProjectPart part, bool differs) {
    const bool before = needsave_;
    switch (why) {
    case ProjectChange::Opened:
    case ProjectChange::Saved:
        needsave_ = false;
        break;
    case ProjectChange::Edited:
        needsave_ = true;
        break;
    case ProjectChange::Read:
    case ProjectChange::Written:
        // What the link brought or sent is not on disk yet.
        needsave_ = needsave_ || differs;
        break;
    case ProjectChange::Reading:
    case ProjectChange::Arranged:
    case ProjectChange::Marks:
        break;
    }
    emit changed(why, part);
    if (needsave_ != before)
        emit needsaveChanged(needsave_);
}
