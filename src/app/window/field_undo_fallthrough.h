#pragma once

#include <QObject>

class QAction;

// Ctrl+Z in a text field undoes its typing; with nothing typed there to undo, the key goes on
// to the project's own undo, as the menu entry showing it would. The same holds for redo.
class FieldUndoFallThrough : public QObject {
public:
    FieldUndoFallThrough(QAction* undo, QAction* redo, QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAction* undo_;
    QAction* redo_;
};
