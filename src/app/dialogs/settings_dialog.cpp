/*
 * One borderless dialog holds three pages, each shown through ShowPanelDialog. The settings page
 * (ShowSettings) covers the program password, the file key, the data folder and three write
 * options. The port page (ChoosePort) picks a serial port, and the controller password page
 * (AskCommPassword) asks for the controller's password. KonfInit fills the settings page from
 * keys_ and the install settings; OK writes them back, and ApplyUpssFpss confirms a new password,
 * stores the new key pair and reports data files left unconverted. keys_ refers to the caller's
 * AccessKeys. While open, the port page rebuilds its list every second through ComPortList,
 * keeping what the user has typed.
 */
#include "settings_dialog.h"
#include "controls/panel_dialog.h"

#include "access_keys.h"
#include "app/page_parts/dialog_parts.h"
#include "app/page_parts/field_rules.h"
#include "app/resources/app_icons.h"
#include "controls/message_box.h"
#include "controls/my_bit_btn.h"
#include "controls/painted_controls.h"
#include "files/key_store.h"
#include "files/settings_keys.h"
#include "files/settings_store.h"
#include "lang/text_ids.h"
#include "lang/text_table.h"
#include "link/comm64.h"
#include "link/port_list.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>
#include <algorithm>
#include <chrono>

using namespace DialogParts;

namespace {

// How often the open port page looks for adapters plugged or pulled.
constexpr std::chrono::milliseconds PortRefreshInterval{1000};

// The click toggles the field between hidden and shown; NoFocus keeps Tab moving between the
// entries instead of stopping on the button.
TMyBitBtn* EyeButton(QWidget* page, const char* name, QLineEdit* field) {
    auto* button = new TMyBitBtn(page);
    button->setObjectName(QLatin1String(name));
    ApplyHeaderIconStyle(button, AppIcon(QStringLiteral("eye"), QColor(128, 128, 128), 20),
                         AppIcon(QStringLiteral("eye"), QColor(0, 0, 128), 20), Qt::white);
    button->setFocusPolicy(Qt::NoFocus);
    QObject::connect(button, &QPushButton::clicked, field, [field] { ToggleShown(field); });
    return button;
}

// A label, a hidden-text entry of 16 characters and the button that shows it, in one row.
QLabel* SecretRow(QWidget* page, const char* labelName, const QString& caption,
                  const char* editName, const char* eyeName, int y, QLineEdit*& edit,
                  TMyBitBtn*& eye) {
    auto* label = Title(page, labelName, 19);
    label->setText(WithColon(caption));
    label->setGeometry(20, y, 300, 25);
    edit = Entry(page, editName, 16, 17);
    UseBulletMask(edit);
    // The caption spans x 20 to 320, the entry 330 to 485 and the eye button 490 to 515, all on
    // one 25 px row.
    edit->setGeometry(330, y, 155, 25);
    eye = EyeButton(page, eyeName, edit);
    eye->setGeometry(490, y, 25, 25);
    // The buddy sends the caption's keyboard shortcut to the entry.
    label->setBuddy(edit);
    return label;
}

QString ChooseFolderDialog(QWidget* parent, const QString& start) {
    // Returns an empty string when the user cancels; the caller then keeps the folder already
    // typed.
    return QFileDialog::getExistingDirectory(parent, QStringLiteral("Select Directory"), start);
}

// "domyślny (folder)", the folder shortened in the middle where the button is too narrow
// (the whole folder in the hint).
void ShowDefaultFolder(QRadioButton* button, const QString& folder) {
    const QString word = ResourceText(Text::DefaultFolder);
    button->setText(word);
    const QString wrap = QStringLiteral(" ()");
    // room is the width left for the folder once the bare word and " ()" are counted: with a 400
    // px button, a 120 px hint for the word and 12 px for " ()", room is 268.
    int room = button->width() - button->sizeHint().width() -
               button->fontMetrics().horizontalAdvance(wrap);
    // The parts measured alone may round a pixel short of the whole line: it is measured again.
    do {
        // The loop runs at least once, and each further pass elides to one pixel less, until the
        // line fits or room reaches 0.
        button->setText(word + QStringLiteral(" (") +
                        button->fontMetrics().elidedText(folder, Qt::ElideMiddle, room) +
                        QLatin1Char(')'));
    } while (button->sizeHint().width() > button->width() && --room > 0);
    button->setToolTip(folder);
}

// Enough names to find the files; the box stays on the screen.
constexpr int NamedFilesMax = 10;

// A file left under the old key no longer opens once the new key is stored, nor does one under
// a key of its own: the user is told which, to save them again or restore the old key.
void SayFilesNotConverted(int lead, const QStringList& files) {
    QString text = ResourceText(lead);
    // At most ten names are listed; with 14 files, ten names follow the lead and then the count 4
    // of those not named.
    for (const QString& file : files.mid(0, NamedFilesMax))
        text += QLatin1Char('\n') + QDir::toNativeSeparators(file);
    if (files.size() > NamedFilesMax)
        text += QLatin1Char('\n') + CountText(Text::MoreFiles, int(files.size() - NamedFilesMax));
    ShowOkMessage(ResourceText(Text::KeyChangeTitle), text);
}

} // namespace

// Any echo mode other than Password switches to Password.
void ToggleShown(QLineEdit* edit) {
    edit->setEchoMode(edit->echoMode() == QLineEdit::Password ? QLineEdit::Normal
                                                              : QLineEdit::Password);
}

TFormKONF::TFormKONF(AccessKeys& keys, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , keys_(keys)
    , chooseFolder_(ChooseFolderDialog) {
    setObjectName(QStringLiteral("FormKONF"));
    setWindowTitle(ResourceText(Text::ConnectionTitle));
    BuildKonfPage();
    BuildPortPage();
    BuildPassPage();
    // Qt keeps one default button per window: each page makes its own OK the default.
    for (auto [page, ok] : {std::pair{Panel_Konf, MBB_KonfOk}, std::pair{Panel_RS, MBB_RSok},
                            std::pair{Panel_Pass, MBB_PassOk}})
        connect(page, &TDialogPage::PageEnter, ok, [ok = ok] { ok->setDefault(true); });
}

void TFormKONF::BuildKonfPage() {
    Panel_Konf = WhitePage(this, "Panel_Konf", 553, 311);
    // The two secret rows sit at y 16 and 52.
    QLabel* label8 = SecretRow(Panel_Konf, "Label8", ResourceText(Text::ProgramPassword),
                               "EditUpss", "MyBitBtn11", 16, EditUpss, MBB_ShowUpss);
    QLabel* label9 = SecretRow(Panel_Konf, "Label9", ResourceText(Text::FileKey), "EditFpss",
                               "MyBitBtn12", 52, EditFpss, MBB_ShowFpss);
    // The page widens with the caption column.
    const int widen = WidenCaptionColumn({label8, label9});
    Panel_Konf->setFixedWidth(Panel_Konf->width() + widen);
    ShiftWidgets({EditUpss, MBB_ShowUpss, EditFpss, MBB_ShowFpss}, widen, 0);

    auto* label15 = Title(Panel_Konf, "Label15", 19);
    label15->setText(WithColon(ResourceText(Text::DataFolder)));
    label15->setGeometry(20, 92, 300, 25);
    RB_def = new QRadioButton(ResourceText(Text::DefaultFolder), Panel_Konf);
    RB_def->setObjectName(QStringLiteral("RB_def"));
    // ShowDefaultFolder later fits the text into this width, so the width must be set before
    // KonfInit runs.
    RB_def->setGeometry(40, 120, Panel_Konf->width() - 60, 22);
    RB_dtpath = new QRadioButton(Panel_Konf);
    RB_dtpath->setObjectName(QStringLiteral("RB_dtpath"));
    RB_dtpath->setGeometry(40, 148, 22, 22);
    // 32767 is QLineEdit's largest length, so a path of any practical length fits.
    Edit_dir = Entry(Panel_Konf, "Edit_dir", 32767, 15);
    Edit_dir->setGeometry(66, 148, 276, 21);
    MyBitBtn_SelDir = new TMyBitBtn(Panel_Konf);
    MyBitBtn_SelDir->setObjectName(QStringLiteral("MyBitBtn_SelDir"));
    ApplyHeaderIconStyle(MyBitBtn_SelDir,
                         AppIcon(QStringLiteral("toolbar_open"), QColor(128, 128, 128), 20),
                         AppIcon(QStringLiteral("toolbar_open"), QColor(0, 0, 128), 20), Qt::white);
    MyBitBtn_SelDir->setGeometry(346, 146, 25, 25);
    // The radio button and the folder button have no caption of their own.
    label15->setBuddy(Edit_dir);
    RB_dtpath->setAccessibleName(ResourceText(Text::DataFolder));
    MyBitBtn_SelDir->setAccessibleName(ResourceText(Text::DataFolder));
    connect(RB_def, &QRadioButton::clicked, this, &TFormKONF::UpdateFolderChoice);
    connect(RB_dtpath, &QRadioButton::clicked, this, &TFormKONF::UpdateFolderChoice);
    connect(MyBitBtn_SelDir, &QPushButton::clicked, this, [this] {
        // The dialog opens at the folder already typed; a cancelled dialog leaves the field as it
        // was.
        const QString folder = chooseFolder_(this, Edit_dir->text());
        if (!folder.isEmpty())
            Edit_dir->setText(folder);
    });

    // Around "Wyślij dane": the list read into the backup, the page of changes, the read-back.
    QFont boxFont(QStringLiteral("Calibri"));
    boxFont.setPixelSize(16);
    const auto box = [&](const char* name, int text, int y) {
        auto* check = new QCheckBox(ResourceText(text), Panel_Konf);
        check->setObjectName(QLatin1String(name));
        check->setGeometry(20, y, 500, 22);
        check->setFont(boxFont);
        return check;
    };
    // The three options sit 26 px apart, below the folder row.
    CB_backupRead = box("CB_backupRead", Text::ReadBeforeWrite, 184);
    CB_showChanges = box("CB_showChanges", Text::ShowChangesBeforeWrite, 210);
    CB_verifyWrites = box("CB_verifyWrites", Text::VerifyWrites, 236);

    // Given result 0, OK does not end the page by itself; MBB_KonfOkClick calls done(1) only once
    // the keys are applied.
    MBB_KonfOk = TextButton(Panel_Konf, "MyBitBtn2", ResourceText(Text::Ok), 0);
    MBB_KonfOk->setDefault(true);
    MBB_KonfCancel = TextButton(Panel_Konf, "MyBitBtn1", ResourceText(Text::Cancel), 2);
    PlaceOkCancel(Panel_Konf, MBB_KonfOk, MBB_KonfCancel);
    connect(MBB_KonfOk, &QPushButton::clicked, this, &TFormKONF::MBB_KonfOkClick);
}

void TFormKONF::BuildPortPage() {
    Panel_RS = WhitePage(this, "Panel_RS", 414, 113);
    auto* label3 = Title(Panel_RS, "Label3");
    label3->setText(WithColon(ResourceText(Text::ConnectionTitle)));
    label3->setGeometry(20, 12, 380, 30);
    auto* label1 = Caption(Panel_RS, "Label1", 17);
    label1->setText(WithColon(ResourceText(Text::SerialPort)));
    label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label1->setGeometry(20, 48, 170, 24);
    CB_COMM = new TMyComboBox(Panel_RS);
    CB_COMM->setObjectName(QStringLiteral("CB_COMM"));
    // A port the system does not list (a link, a pseudo-terminal) is typed as a device path.
    CB_COMM->setEditable(true);
    // Typed text is never added to the list, which RefreshPorts relies on when it compares lists.
    CB_COMM->setInsertPolicy(QComboBox::NoInsert);
    CB_COMM->setToolTip(ResourceText(Text::PortChoiceHint));
    CB_COMM->setGeometry(198, 48, 196, 24);
    label1->setBuddy(CB_COMM);
    // As on the settings page, OK does not end the page itself; MBB_RSokClick stores the port and
    // then calls done(1).
    MBB_RSok = TextButton(Panel_RS, "MBB_RSok", ResourceText(Text::Ok), 0);
    MBB_RSok->setDefault(true);
    MBB_RScancel = TextButton(Panel_RS, "MBB_RScancel", ResourceText(Text::Cancel), 2);
    PlaceOkCancel(Panel_RS, MBB_RSok, MBB_RScancel);
    TimerPorts = new QTimer(this);
    TimerPorts->setInterval(PortRefreshInterval);
    connect(TimerPorts, &QTimer::timeout, this, &TFormKONF::RefreshPorts);
    // The timer, started by RSInit, stops whenever the dialog finishes, however it ends.
    connect(this, &QDialog::finished, TimerPorts, &QTimer::stop);
    connect(MBB_RSok, &QPushButton::clicked, this, &TFormKONF::MBB_RSokClick);
}

void TFormKONF::BuildPassPage() {
    Panel_Pass = WhitePage(this, "Panel_Pass", 593, 169);
    auto* label10 = Title(Panel_Pass, "Label10");
    label10->setText(ResourceText(Text::ControllerHasPassword));
    label10->setGeometry(20, 16, 553, 32);
    auto* label12 = Caption(Panel_Pass, "Label12", 22);
    label12->setText(WithColon(ResourceText(Text::EnterPasswordToConnect)));
    label12->setGeometry(20, 56, 400, 56);
    // The controller password is limited to 8 characters.
    Edit_pass = Entry(Panel_Pass, "Edit_pass", 8);
    UseBulletMask(Edit_pass);
    Edit_pass->setGeometry(427, 62, 146, 29);
    label12->setBuddy(Edit_pass);
    // Result 1 ends the page at once; AskCommPassword checks for that value.
    MBB_PassOk = TextButton(Panel_Pass, "MyBitBtn14", ResourceText(Text::Ok), 1);
    MBB_PassOk->setDefault(true);
    MBB_PassCancel = TextButton(Panel_Pass, "MyBitBtn13", ResourceText(Text::Cancel), 2);
    PlaceOkCancel(Panel_Pass, MBB_PassOk, MBB_PassCancel);
}

void TFormKONF::ShowSettings() {
    KonfInit();
    ShowPanelDialog(Panel_Konf);
}

QString TFormKONF::ChoosePort(const QString& current, const QStringList& kept) {
    CommDeviceName = current;
    // An empty list keeps the ports kept from an earlier call.
    if (!kept.isEmpty())
        KeptPorts = kept;
    RSInit();
    ShowPanelDialog(Panel_RS);
    // Only MBB_RSokClick changes CommDeviceName, so Cancel returns the port passed in.
    return CommDeviceName;
}

std::optional<QString> TFormKONF::AskCommPassword() {
    Edit_pass->clear();
    if (ShowPanelDialog(Panel_Pass) != 1)
        return std::nullopt;
    // Spaces around the password are dropped; Cancel gives no value at all.
    return Edit_pass->text().trimmed();
}

void TFormKONF::KonfInit() {
    EditUpss->setEchoMode(QLineEdit::Password);
    // The default password is shown as an empty field, so it never appears on screen.
    EditUpss->setText(keys_.Upss == DefaultUpss() ? QString() : keys_.Upss);
    EditFpss->setEchoMode(QLineEdit::Password);
    EditFpss->setText(keys_.Fpss);
    Edit_dir->setText(RegReadStr(InstallKey(), QLatin1String(SettingsKeys::DataFilePath)));
    QString folder = DefaultDataFilePath();
    folder.chop(1); // the trailing separator
    ShowDefaultFolder(RB_def, folder);
    // An empty stored path means the default folder.
    RB_dtpath->setChecked(!Edit_dir->text().isEmpty());
    RB_def->setChecked(Edit_dir->text().isEmpty());
    UpdateFolderChoice();
    for (auto [check, key] : {std::pair{CB_backupRead, SettingsKeys::BackupListRead},
                              std::pair{CB_showChanges, SettingsKeys::ShowChanges},
                              std::pair{CB_verifyWrites, SettingsKeys::VerifyWrites}})
        check->setChecked(RegReadStr(InstallKey(), QLatin1String(key)) != QLatin1String("0"));
}

void TFormKONF::UpdateFolderChoice() {
    Edit_dir->setEnabled(RB_dtpath->isChecked());
    MyBitBtn_SelDir->setEnabled(RB_dtpath->isChecked());
}

void TFormKONF::MBB_KonfOkClick() {
    // With neither button checked, the stored folder is left unchanged.
    if (RB_def->isChecked())
        RegWriteStr(InstallKey(), QLatin1String(SettingsKeys::DataFilePath), QString());
    else if (RB_dtpath->isChecked())
        RegWriteStr(InstallKey(), QLatin1String(SettingsKeys::DataFilePath), Edit_dir->text());
    const auto onOff = [](const QCheckBox* box) {
        return box->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    };
    RegWriteStr(InstallKey(), QLatin1String(SettingsKeys::BackupListRead), onOff(CB_backupRead));
    RegWriteStr(InstallKey(), QLatin1String(SettingsKeys::ShowChanges), onOff(CB_showChanges));
    RegWriteStr(InstallKey(), QLatin1String(SettingsKeys::VerifyWrites), onOff(CB_verifyWrites));
    // The keys are applied last, so a refused key still saves the folder and options but keeps the
    // page open.
    if (ApplyUpssFpss(EditUpss->text(), EditFpss->text()))
        done(1);
}

bool TFormKONF::ApplyUpssFpss(const QString& np, const QString& nk) {
    // Only a changed password that is neither empty nor the default needs confirming; if confirm_
    // is not set, such a change is refused.
    if (np != keys_.Upss && !np.isEmpty() && np != DefaultUpss() && !(confirm_ && confirm_(np)))
        return false;
    const ApplyResult result = ApplyUpssFpssStore(keys_.Upss, keys_.Fpss, np, nk);
    if (!result.applied) {
        // The key texts stay out of the message: they are secrets.
        ShowSuperMessage(QStringLiteral("Problem..."), QStringLiteral("Cannot save new key!"),
                         QStringLiteral(" "), QStringLiteral(" "), QStringLiteral("I understand"),
                         2);
        return false;
    }
    // Files left under the old key and files under keys of their own are reported in two separate
    // messages, each with its own lead text.
    if (!result.filesFailed.isEmpty())
        SayFilesNotConverted(Text::UnderOldKey, result.filesFailed);
    if (!result.filesLeft.isEmpty())
        SayFilesNotConverted(Text::LeftAsTheyAre, result.filesLeft);
    return true;
}

void TFormKONF::RSInit() {
    CB_COMM->clear();
    CB_COMM->addItems(ComPortList(CommDeviceName, KeptPorts));
    // The match ignores case; when the port is not listed, the index is -1 and no item is current.
    CB_COMM->setCurrentIndex(
        CB_COMM->findText(CommDeviceName, Qt::MatchFixedString)); // without case
    // Refreshing starts only now, so each tick compares against the list just shown.
    TimerPorts->start();
}

void TFormKONF::RefreshPorts() {
    // The list holds what the system offers plus the port in use; what the user is typing
    // stays in the box, never in the list.
    const QStringList ports = ComPortList(CommDeviceName, KeptPorts);
    QStringList shown;
    for (int i = 0; i < CB_COMM->count(); ++i)
        shown.append(CB_COMM->itemText(i));
    // An unchanged list is not rebuilt, so typing and the cursor are left undisturbed.
    if (ports == shown)
        return;
    const QString typed = CB_COMM->currentText();
    const int cursor = CB_COMM->lineEdit()->cursorPosition();
    CB_COMM->clear();
    CB_COMM->addItems(ports);
    // indexOf gives -1 when the typed text is not a listed port; setEditText then puts the text
    // back either way.
    CB_COMM->setCurrentIndex(ports.indexOf(typed));
    CB_COMM->setEditText(typed);
    // The cursor returns to where it was, so typing can continue mid-word.
    CB_COMM->lineEdit()->setCursorPosition(cursor);
}

void TFormKONF::MBB_RSokClick() {
    // A device path becomes the port name Qt opens it by ("/dev/ttyUSB0": "ttyUSB0").
    CommDeviceName = TComm64::PortNameOf(CB_COMM->currentText().trimmed());
    // Done only after the port name is stored, since ChoosePort returns CommDeviceName once the
    // page closes.
    done(1);
}
