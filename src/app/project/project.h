#pragma once

#include "project/project_document.h"

#include <QString>
#include <QStringList>
#include <QUndoStack>
#include <functional>
#include <optional>

// A change that left the project with something to save.
struct UnsavedCause {
    ProjectChange why;
    ProjectPart part;
    bool operator==(const UnsavedCause& other) const {
        return why == other.why && part == other.part;
    }
};

// The document the window works on: the project as zvctl knows it, and the person's edits.
// An edit goes through EditList or EditConfig, which make it and record it as one undo step;
// the pages and the window observe `changed` instead of being told by hand.
class Project : public ProjectDocument {
    Q_OBJECT
public:
    explicit Project(QObject* parent = nullptr);

    // A person's change: `change` makes it and names it for the undo list ("usunięcie pilota
    // 3100000"), which records it as one step; it names nothing when there is no step to
    // record (nothing changed, or a page only took back what its fields show).
    // `continued`: it goes on the latest step when that step has the same name and nothing
    // was saved since (the keystrokes typed into one field).
    void EditList(const std::function<QString(::PltList&)>& change, bool continued = false);
    void EditConfig(const std::function<QString(TCfgClass&)>& change, bool continued = false);

    // The unsaved-work question: what is not on disk and why, the edits by their steps' names.
    QString UnsavedWorkText() const;

    // Not saved to disk since it was opened or saved: a step away from the saved one on the
    // undo stack, or what a transfer brought or the steps it cleared.
    bool needsave() const { return unsavedBeyondSteps_ || !undo_.isClean(); }
    // What left something to save since the project was opened or saved, the latest first,
    // each once: the unsaved-work question names them.
    QList<UnsavedCause> UnsavedCauses() const;
    // The named steps that make up the unsaved edits, latest first, each once.
    QStringList UnsavedStepNames() const;

    // Records a change, and with it the unsaved mark and where the undo steps start anew.
    void Changed(ProjectChange why, ProjectPart part, bool differs = true) override;
    // The password the person gave when connecting is the controller's, not an edit: it goes
    // into the configuration and into every step's image of it, so no undo or redo puts the
    // old one back and a later write sends the one given.
    void TakePassword(const QString& password);

    // The person's changes as steps to undo and redo. Transfers and opening a file start
    // anew; saving marks the clean step.
    QUndoStack& UndoStack() { return undo_; }
    const QUndoStack& UndoStack() const { return undo_; }

    // What a person can change: the list (records, pattern) and the configuration. A step
    // holds only the parts it touched, so it can put back nothing else.
    struct EditState {
        std::optional<::PltList> list;
        std::optional<TCfgClass> cfg;
    };

private:
    friend class EditStep;

    // Records the person's change just made as one undo step.
    void Edited(ProjectPart part, const QString& action, bool continued);

    EditState Present() const { return {PltList, ZVcfg}; }
    // Puts back the parts a step held; the list keeps the order it is shown in now.
    void Restore(const EditState& state);
    // A change no step can undo: what is unsaved stays so, and the steps start anew.
    void StartSteps(bool unsaved);
    void NoteCause(ProjectChange why, ProjectPart part);

    QUndoStack undo_;
    // The state as of the latest step: the next step's "before".
    EditState recorded_;
    // Unsaved work the undo stack does not hold: a transfer's, or steps it cleared.
    bool unsavedBeyondSteps_ = false;
    // The parts steps put back, said once the stack stands at its new step.
    std::optional<ProjectPart> restored_;
    QList<UnsavedCause> unsavedCauses_;
};
