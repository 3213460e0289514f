// Undo and redo of the person's changes: the menu entries and their keys take the project's
// steps back and forth; the pages show the result as the project says it changed.
#include "controls/my_panel.h"
#include "lang/formatted_text.h"
#include "lang/text_case.h"
#include "lang/text_ids.h"
#include "lang/text_table.h"
#include "main_window.h"

namespace {

// "COFNIJ: USUNIĘCIE PILOTA 3100000", or the bare command for a step without a name.
QString StepCaption(int bare, int named, const QString& step) {
    if (step.isEmpty())
        return UpperCase(ResourceText(bare));
    return UpperCase(FormattedText(named, step));
}

} // namespace

void TForm1::MP_UndoClick() {
    CloseMenuFor(MP_Undo);
    if (!RefusedDuringTransfer())
        project_.UndoStack().undo();
}

void TForm1::MP_RedoClick() {
    CloseMenuFor(MP_Redo);
    if (!RefusedDuringTransfer())
        project_.UndoStack().redo();
}

void TForm1::RefreshUndoEntries() {
    const QUndoStack& steps = project_.UndoStack();
    MP_Undo->SetCaption(StepCaption(Text::Undo, Text::UndoNamed, steps.undoText()));
    MP_Undo->setEnabled(steps.canUndo());
    MP_Redo->SetCaption(StepCaption(Text::Redo, Text::RedoNamed, steps.redoText()));
    MP_Redo->setEnabled(steps.canRedo());
}
