#pragma once

#include <QColor>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>

class PltList;
class Project;
class QByteArray;
class QImage;
class QLabel;
class QVBoxLayout;
class TCfgClass;
class TEdit;
class TMyBitBtn;
class TMyCheckBox;
class TMySpinEdit;
class TStatClass;
class TStatusIndicator;
enum class ProjectChange;
enum class ProjectPart;

// The settings page of the main window: the controller's name, communication password,
// output times and programming lock, each edit made through the project as an undo step and
// marked while it differs from the saved copy; below, the live status indicators, the last
// received remote and, with the service switch, the raw status and configuration. It shows
// the project again whenever the project says its configuration changed otherwise.
class ConfigPage : public QWidget {
    Q_OBJECT
public:
    static constexpr int NameLength = 24;
    static constexpr int PasswordLength = 8;
    static inline const QColor EditedColour{255, 128, 128};
    static inline const QString NoRemote = QStringLiteral("---------");

    ConfigPage(Project& project, bool serviceMode, QWidget* parent = nullptr);

    // Fills the fields from the configuration, fits the page to the controller type and
    // recomputes every edited colour.
    void Reload();
    // While a transfer runs the configuration holds still: its fields take no edits.
    void SetHeld(bool held);
    // The outputs the controller type has, with their mode labels, from the status.
    void RefreshOutputTypes();
    // Indicator colours and contact captions from the status; silver once it is lost.
    void RefreshIndicators();
    // The last received remote, while the status is fresh.
    void RefreshLastRemote();
    // Raw lines of the service switch: the last status answer, the last configuration
    // answer, and the configuration record as written (shown after a blank).
    void SetRawStatus(const QByteArray& answer);
    void SetRawConfig(const QByteArray& answer);
    void SetRawConfigWritten(const QByteArray& record);

    // Change handlers: each writes its control's value into the record and colours it.
    void Edit_ZVnameChange();
    void Edit_ZVpassChange();
    void MSE_o1Change() { OutputTimeChange(1); }
    void MSE_o2Change() { OutputTimeChange(2); }
    void MSE_o3Change() { OutputTimeChange(3); }
    void MSE_o4Change() { OutputTimeChange(4); }
    void CB_blockClick();
    void MBB_SEEClick();
    // The picture of the show-password button (the window's "eye" icon).
    void SetSeeIcon(const QImage& icon, const QImage& hoverIcon);

protected:
    // Tab goes round the page's fields, the outputs of the controller type only.
    bool focusNextPrevChild(bool next) override;

private:
    void BuildForm(QVBoxLayout* page);
    void BuildOutputs(QVBoxLayout* page);
    void BuildStatusPanel(QVBoxLayout* page);
    void SetTexts();
    void ConnectHandlers();
    void OutputTimeChange(int output);
    void AdaptToType(uint8_t type);
    void RunChangeHandlers();
    void ProjectChanged(ProjectChange why, ProjectPart part);
    // A field's change, made through the project as a step named by its caption (`typed`:
    // the keystrokes typed into one field make one step); while the page reloads, the record
    // only takes back what the fields show.
    void Change(const QString& caption, bool typed, const std::function<void(TCfgClass&)>& change);
    // List index of the remote at a controller position, trying the remembered hit first.
    int FindRemote(int position, int& remembered) const;

    QLabel* NameCaption = nullptr;
    TEdit* Edit_ZVname = nullptr;
    QLabel* PasswordCaption = nullptr;
    TEdit* Edit_ZVpass = nullptr;
    TMyBitBtn* MBB_SEE = nullptr;
    std::array<QLabel*, 4> OutputTitle{};  // Label1, Label7, Label12, Label22
    std::array<QLabel*, 4> TypeCaption{};  // Label3, Label8, Label13, Label23
    std::array<QLabel*, 4> Label_ot{};     // Label_ot1 .. Label_ot4
    std::array<QLabel*, 4> TimeCaption{};  // Label5, Label10, Label15, Label25
    std::array<TMySpinEdit*, 4> MSE_o{};   // MSE_o1 .. MSE_o4
    std::array<QLabel*, 4> SecondsLabel{}; // Label6, Label11, Label16, Label26
    TMyCheckBox* CB_block = nullptr;
    QWidget* Panel_ind = nullptr;
    QLabel* StateTitle = nullptr;
    // AS_0, AS_1, AS_2, AS_o1 .. AS_o4, AS_7 in IndicatorSlot order.
    std::array<TStatusIndicator*, 8> Indicators{};
    QLabel* Label_lastplt = nullptr;
    QLabel* Label_lplt = nullptr;
    TEdit* RawStatusEdit = nullptr;
    TEdit* RawConfigEdit = nullptr;

    Project& project_;
    const TCfgClass& cfg_;
    const TStatClass& status_;
    const PltList& remotes_;
    bool serviceMode_;
    bool loading_ = false;
    int nameHit_ = 0;
    int serialHit_ = 0;
};

// Whether a controller of the type has output 1..4: the type is its number of outputs, as
// the remotes' keys take it (TpilotClass::MxOuts); output 1 is always there.
bool OutputShown(int output, uint8_t type);
