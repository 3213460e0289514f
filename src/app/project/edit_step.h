#pragma once

#include "project.h"

#include <QUndoCommand>
#include <functional>

// One person's change of the project: the parts it touched as they were before it and after
// it, named for the undo list. Pushed once the change is made, so its first redo finds it done.
class EditStep : public QUndoCommand {
public:
    EditStep(Project& project, ProjectPart part, const QString& action, bool continued,
             const Project::EditState& before, const Project::EditState& after);

    void undo() override;
    void redo() override;
    int id() const override { return Id; }
    // A continued change of the same name takes this step further; one that brings the
    // project back to where the step began leaves no step.
    bool mergeWith(const QUndoCommand* other) override;
    // The link changed the configuration outside the steps: the step's images of it take the
    // same change, so neither its undo nor its redo puts the old value back.
    void ChangeConfig(const std::function<void(TCfgClass&)>& change);

private:
    static constexpr int Id = 1;

    Project& project_;
    ProjectPart part_;
    bool continued_;
    bool done_ = true;
    Project::EditState before_;
    Project::EditState after_;
};
