#pragma once

#include "new_remote_callbacks.h"

#include <QDialog>

class TDialogPage;

// The add-remotes window; its page is shown through ShowPanelDialog.
class TForm_NewCz : public QDialog {
    Q_OBJECT
public:
    explicit TForm_NewCz(QWidget* parent = nullptr);

    TDialogPage* Panel_New = nullptr;
    // The remote list's side, given before each showing.
    NewRemoteCallbacks Callbacks;
};
