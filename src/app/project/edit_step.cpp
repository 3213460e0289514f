#include "edit_step.h"

namespace {

bool SameState(const Project::EditState& a, const Project::EditState& b) {
    if (a.cfg.GetData() != b.cfg.GetData() || a.list.Defidx != b.list.Defidx ||
        a.list.size() != b.list.size())
        return false;
    for (int i = 0; i < a.list.size(); ++i)
        if (a.list[i].GetData() != b.list[i].GetData())
            return false;
    return true;
}

} // namespace

EditStep::EditStep(Project& project, ProjectPart part, const QString& action, bool continued,
                   const Project::EditState& before, const Project::EditState& after)
    : QUndoCommand(action)
    , project_(project)
    , part_(part)
    , continued_(continued)
    , before_(before)
    , after_(after) {}

void EditStep::undo() {
    project_.Restore(before_, part_);
}

void EditStep::redo() {
    // The push's own redo: the change is already made.
    if (done_) {
        done_ = false;
        return;
    }
    project_.Restore(after_, part_);
}

bool EditStep::mergeWith(const QUndoCommand* other) {
    const auto* next = static_cast<const EditStep*>(other);
    if (!next->continued_ || next->part_ != part_ || next->text() != text())
        return false;
    after_ = next->after_;
    setObsolete(SameState(before_, after_));
    return true;
}
