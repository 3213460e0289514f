#pragma once

#include <QDialog>

class TDialogPage;

// The language choice window; its page Panel_Lang is shown through ShowPanelDialog.
class TFormLANG : public QDialog {
    Q_OBJECT
public:
    explicit TFormLANG(QWidget* parent = nullptr);

    // Fills the page before it is shown.
    void Lang_init();

    TDialogPage* Panel_Lang = nullptr;
};
