#include "field_undo_fallthrough.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

bool Holds(const QAction* action, const QKeyEvent* key) {
    return action->shortcuts().contains(QKeySequence(key->keyCombination()));
}

// A text field that could be typed in but has no step of its own that way.
bool NothingToStep(QObject* field, bool undo) {
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(field))
        field = spin->findChild<QLineEdit*>();
    if (auto* line = qobject_cast<QLineEdit*>(field))
        return !line->isReadOnly() && !(undo ? line->isUndoAvailable() : line->isRedoAvailable());
    const QTextDocument* text = nullptr;
    if (auto* edit = qobject_cast<QTextEdit*>(field); edit && !edit->isReadOnly())
        text = edit->document();
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(field); plain && !plain->isReadOnly())
        text = plain->document();
    return text && !(undo ? text->isUndoAvailable() : text->isRedoAvailable());
}

} // namespace

FieldUndoFallThrough::FieldUndoFallThrough(QAction* undo, QAction* redo, QObject* parent)
    : QObject(parent)
    , undo_(undo)
    , redo_(redo) {}

bool FieldUndoFallThrough::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ShortcutOverride)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool undo = Holds(undo_, key);
    if (!undo && !Holds(redo_, key))
        return false;
    // Taken here and left unanswered, the override lets the window's key command run.
    return NothingToStep(watched, undo);
}
