#pragma once

#include <QDialog>
#include <optional>

class QLabel;
class TDialogPage;
class QLineEdit;
class TMyBitBtn;

// The access password question: a borderless window holding the page Panel_PSS, asked
// through AskPassword.
class TPSSForm : public QDialog {
    Q_OBJECT
public:
    explicit TPSSForm(QWidget* parent = nullptr);

    // The page's enter handler, run by the presenter before it shows the page.
    void Panel_PSSEnter();
    // Shows the page with an empty field under `question`, or under the program password's
    // own question when it is empty; what was typed, or nothing when it was closed.
    std::optional<QString> AskPassword(const QString& question = QString());

protected:
    void showEvent(QShowEvent* event) override;

private:
    TDialogPage* Panel_PSS = nullptr;
    QLabel* Label_PSS = nullptr;
    QLabel* Label_TMP = nullptr; // a replacement title, hidden
    QLineEdit* Edit_pss = nullptr;
    TMyBitBtn* MBB_PSS_OK = nullptr;
    TMyBitBtn* MBB_PSS_close = nullptr;
};
