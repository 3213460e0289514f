#pragma once

#include <QDialog>
#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class TDialogPage;
class QLineEdit;
class QRadioButton;
class QTimer;
class TMyBitBtn;
struct AccessKeys;

// The settings window: three pages each shown alone through ShowPanelDialog — program
// configuration (Panel_Konf), the serial port (Panel_RS) and the controller's
// communication password (Panel_Pass), which the link asks for.
class TFormKONF : public QDialog {
    Q_OBJECT
public:
    // Asks for a folder; tests answer without a dialog.
    using FolderQuestion = std::function<QString(QWidget*, const QString& start)>;
    // Confirms a new access password (Label_TMP text, Edit_pss loop of the password dialog).
    using PasswordConfirmation = std::function<bool(const QString& newPassword)>;

    TFormKONF(AccessKeys& keys, QWidget* parent = nullptr);

    void SetFolderQuestion(FolderQuestion question) { chooseFolder_ = std::move(question); }
    void SetPasswordConfirmation(PasswordConfirmation confirm) { confirm_ = std::move(confirm); }

    void KonfInit();
    void RSInit();
    // The configuration page, filled from the settings; applies what the user confirms.
    void ShowSettings();
    // The port page starting at `current` (`kept`: ports offered whether or not the system
    // lists them); the port chosen, `current` when the page was closed without a change.
    QString ChoosePort(const QString& current, const QStringList& kept);
    // The communication password page with an empty field; the password typed (trimmed),
    // or nothing when it was closed.
    std::optional<QString> AskCommPassword();
    // Refills the port list when adapters were plugged or pulled, keeping the choice.
    void RefreshPorts();
    // ApplyUpssFpss: confirms a new password, stores both, re-encrypts the data folder.
    bool ApplyUpssFpss(const QString& np, const QString& nk);

    QString CommDeviceName;
    // Ports offered whether or not the system lists them (the one given at start).
    QStringList KeptPorts;

private:
    void BuildKonfPage();
    void BuildPortPage();
    void BuildPassPage();
    void UpdateFolderChoice();
    void MBB_KonfOkClick();
    void MBB_RSokClick();

    TDialogPage* Panel_Konf = nullptr;
    QLineEdit* EditUpss = nullptr;
    QLineEdit* EditFpss = nullptr;
    TMyBitBtn* MBB_ShowUpss = nullptr;
    TMyBitBtn* MBB_ShowFpss = nullptr;
    QRadioButton* RB_def = nullptr;
    QRadioButton* RB_dtpath = nullptr;
    QLineEdit* Edit_dir = nullptr;
    TMyBitBtn* MyBitBtn_SelDir = nullptr;
    TMyBitBtn* MBB_KonfOk = nullptr;
    TMyBitBtn* MBB_KonfCancel = nullptr;
    QCheckBox* CB_backupRead = nullptr;
    QCheckBox* CB_showChanges = nullptr;
    QCheckBox* CB_verifyWrites = nullptr;

    TDialogPage* Panel_RS = nullptr;
    QComboBox* CB_COMM = nullptr;
    TMyBitBtn* MBB_RSok = nullptr;
    TMyBitBtn* MBB_RScancel = nullptr;
    QTimer* TimerPorts = nullptr; // runs only while the port page is shown

    TDialogPage* Panel_Pass = nullptr;
    QLineEdit* Edit_pass = nullptr;
    TMyBitBtn* MBB_PassOk = nullptr;
    TMyBitBtn* MBB_PassCancel = nullptr;

    AccessKeys& keys_;
    FolderQuestion chooseFolder_;
    PasswordConfirmation confirm_;
};

// Shows or hides the typed characters of a password field.
void ToggleShown(QLineEdit* edit);
