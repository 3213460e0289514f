/*
 * Implements an undo step as two partial images of the project, before and after a change, keeping
 * only the parts the step touched. Undo and redo hand an image to Project::Restore. MergeWith
 * collapses a run of continued edits with the same name and part into one step.
 */
#include "edit_step.h"

namespace {

// The parts of a state that a step touched.
Project::EditState PartsOf(const Project::EditState& state, ProjectPart part) {
    Project::EditState parts;
    if (Touches(part, ProjectPart::List))
        parts.list = state.list;
    if (Touches(part, ProjectPart::Config))
        parts.cfg = state.cfg;
    return parts;
}

bool SameList(const PltList& a, const PltList& b) {
    if (a.Defidx != b.Defidx || a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i)
        if (a[i].GetData() != b[i].GetData())
            return false;
    return true;
}

// Both images of one step hold the same parts.
bool SameState(const Project::EditState& a, const Project::EditState& b) {
    // A part absent from a counts as equal. b must hold the same parts, since both images pass
    // through PartsOf with the same part.
    return (!a.cfg || a.cfg->GetData() == b.cfg->GetData()) &&
           (!a.list || SameList(*a.list, *b.list));
}

} // namespace

EditStep::EditStep(Project& project, ProjectPart part, const QString& action, bool continued,
                   const Project::EditState& before, const Project::EditState& after)
    : QUndoCommand(action)
    , project_(project)
    , part_(part)
    , continued_(continued)
    , before_(PartsOf(before, part))
    , after_(PartsOf(after, part)) {}

void EditStep::undo() {
    project_.Restore(before_);
}

void EditStep::redo() {
    // The push's own redo: the change is already made.
    if (done_) {
        done_ = false;
        return;
    }
    project_.Restore(after_);
}

bool EditStep::mergeWith(const QUndoCommand* other) {
    const auto* next = static_cast<const EditStep*>(other);
    // A merge keeps this step's before and takes the later step's after. If the two now match, the
    // step is marked obsolete and the stack drops it.
    if (!next->continued_ || next->part_ != part_ || next->text() != text())
        return false;
    after_ = next->after_;
    setObsolete(SameState(before_, after_));
    return true;
}

void EditStep::ChangeConfig(const std::function<void(TCfgClass&)>& change) {
    if (before_.cfg)
        change(*before_.cfg);
    if (after_.cfg)
        change(*after_.cfg);
}
