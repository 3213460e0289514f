#pragma once

#include "new_remote_steps.h"

#include <QDialog>

class QLabel;
class QTimer;
class TDialogPage;
class TEdit;
class TMyBitBtn;

// The add-remotes window. The owner puts the link into learning, calls AddRemotes and ends
// the learning when that returns. While the window shows, StepTimer runs one step of
// NewRemoteSteps every 300 ms and the controls show what the steps say.
class TForm_NewCz : public QDialog {
    Q_OBJECT
public:
    explicit TForm_NewCz(QWidget* parent = nullptr);

    void ResetState();
    // Shows the window from its first step until it is closed, the remote list answering
    // through `callbacks`.
    void AddRemotes(const NewRemoteCallbacks& callbacks);
    NewRemoteSteps& Steps() { return steps_; }
    // The remote list's side, given before each showing.
    NewRemoteCallbacks Callbacks;

    // Handlers with the names the design gives them.
    void RunStep();
    void BB_retrClick();
    void BB_nextClick();
    void BB_OKClick();
    void BB_endClick();
    void E_SNChange(const QString& text);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void BuildControls();
    // Copies the steps' view onto the controls.
    void ShowSteps();
    void ShowListFull();

    TDialogPage* Panel_New = nullptr; // the page: Panel_steps above the diagnostic strip
    QWidget* Panel_steps = nullptr;
    QLabel* Label_title = nullptr;
    QLabel* Label_info = nullptr;
    QLabel* Label_sn = nullptr;
    TEdit* E_SN = nullptr;
    QLabel* Label_name = nullptr;
    TEdit* E_name = nullptr;
    QLabel* Label_diag = nullptr;
    TMyBitBtn* BB_retr = nullptr;
    TMyBitBtn* BB_next = nullptr;
    TMyBitBtn* BB_OK = nullptr;
    TMyBitBtn* BB_end = nullptr;
    QTimer* StepTimer = nullptr;

    NewRemoteSteps steps_{Callbacks};
};
