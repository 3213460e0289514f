#pragma once

#include <QFrame>

// One page of a dialog window that holds several pages as direct children.
class TDialogPage : public QFrame {
    Q_OBJECT
public:
    explicit TDialogPage(QWidget* dialog = nullptr)
        : QFrame(dialog) {}

signals:
    void PageEnter(TDialogPage* sender); // before the page shows: fill in its texts here
};

class QDialog;

// Makes the page the only visible one of its parent QDialog, sizes the dialog to it and
// lets the page fill in its texts; the dialog itself stays hidden. nullptr when the page's
// parent is not a QDialog.
QDialog* PreparePanelDialog(TDialogPage* panel);

// Shows the page's parent QDialog modally with only this page visible, sized to the page,
// centred over the shaded main window; returns the modal result (1 for OK), 0 when the
// page's parent is not a QDialog.
quint16 ShowPanelDialog(TDialogPage* panel);
