#pragma once

#include <QDialog>
#include <optional>

class QLabel;
class TDialogPage;
class QLineEdit;
class TMyBitBtn;

// The access password question: a borderless window holding the page Panel_PSS. Callers
// clear Edit_pss, show the page with ShowPanelDialog (1 OK, 2 cancel) and read the text.
class TPSSForm : public QDialog {
    Q_OBJECT
public:
    explicit TPSSForm(QWidget* parent = nullptr);

    // The page's enter handler, run by the presenter before it shows the page.
    void Panel_PSSEnter();
    // Shows the page with an empty field; what was typed, or nothing when it was closed.
    std::optional<QString> AskPassword();

    TDialogPage* Panel_PSS = nullptr;
    QLabel* Label_PSS = nullptr;
    QLabel* Label_TMP = nullptr; // a replacement title, hidden
    QLineEdit* Edit_pss = nullptr;
    TMyBitBtn* MBB_PSS_OK = nullptr;
    TMyBitBtn* MBB_PSS_close = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
};
