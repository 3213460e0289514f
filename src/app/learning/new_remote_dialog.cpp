/*
 * Shows the add-remotes window and drives it from NewRemoteSteps. While the window is visible,
 * StepTimer calls RunStep every 300 ms. Each call runs one step, then ShowSteps copies the steps'
 * view onto the controls: prompt text and colours, both fields, button states and a one-time focus
 * request. Typing and the retry and next buttons go to the steps object. OK adds the remote and
 * closes with 1; Abort or a full list closes with 2. AddRemotes resets the view, stores the
 * callbacks and shows the page; showEvent starts the steps and the timer, and hideEvent stops the
 * timer.
 */
#include "new_remote_dialog.h"

#include "app/page_parts/dialog_parts.h"
#include "controls/control_accessibility.h"
#include "controls/control_constants.h"
#include "controls/message_box.h"
#include "controls/my_bit_btn.h"
#include "controls/painted_controls.h"
#include "controls/panel_dialog.h"
#include "controls/window_drag.h"
#include "lang/text_ids.h"
#include "lang/text_table.h"

#include <QLabel>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <algorithm>

using namespace DialogParts;

namespace {

using namespace std::chrono_literals;

constexpr auto StepInterval = 300ms;
constexpr int PageWidth = 416;
constexpr int PageHeight = 282;
constexpr int PanelHeight = 259;
constexpr int ButtonWidth = 98;
constexpr int ButtonHeight = 31;
constexpr int InfoPixelSize = 32;
constexpr int SerialTypingLimit = 7;
constexpr int NameTypingLimit = 16;
constexpr int SerialDigits = 10; // the longest 32-bit number: a heard one is never cut

const QColor DiagnosticGrey(224, 224, 224);
const QColor WaitGrey(112, 112, 112);
const QColor Maroon(128, 0, 0);
const QColor Green(0, 128, 0);

void SetColours(QWidget* widget, const QColor& text, const QColor& background) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Window, background);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// Picks the prompt colours: white on the navigation tile colour for prompts, white on grey while
// waiting, yellow on maroon when refused, yellow on green when accepted.
void ShowInfoLook(QLabel* label, NewRemoteSteps::Look look) {
    switch (look) {
    case NewRemoteSteps::Look::Prompt:
        SetColours(label, Qt::white, ControlLook::NavigationTile());
        break;
    case NewRemoteSteps::Look::Wait:
        SetColours(label, Qt::white, WaitGrey);
        break;
    case NewRemoteSteps::Look::Refused:
        SetColours(label, Qt::yellow, Maroon);
        break;
    case NewRemoteSteps::Look::Accepted:
        SetColours(label, Qt::yellow, Green);
        break;
    }
}

// Sets a field's text only when it differs, so the caret of a field being typed in stays.
void ShowText(QLineEdit* edit, const QString& text) {
    if (edit->text() != text)
        edit->setText(text);
}

} // namespace

TForm_NewCz::TForm_NewCz(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("Form_NewCz"));
    BuildControls();
    StepTimer = new QTimer(this);
    StepTimer->setObjectName(QStringLiteral("T1"));
    StepTimer->setInterval(StepInterval);
    // RunStep restarts the timer only while the window is visible, so after a step that closes the
    // window no further tick follows.
    connect(StepTimer, &QTimer::timeout, this, &TForm_NewCz::RunStep);
    connect(BB_retr, &QAbstractButton::clicked, this, &TForm_NewCz::BB_retrClick);
    connect(BB_next, &QAbstractButton::clicked, this, &TForm_NewCz::BB_nextClick);
    connect(BB_OK, &QAbstractButton::clicked, this, &TForm_NewCz::BB_OKClick);
    connect(BB_end, &QAbstractButton::clicked, this, &TForm_NewCz::BB_endClick);
    connect(E_SN, &QLineEdit::textEdited, this, &TForm_NewCz::E_SNChange);
    // A name edit reaches the steps without a repaint; the next tick's ShowSteps leaves the text
    // alone because it already matches.
    connect(E_name, &QLineEdit::textEdited, this,
            [this](const QString& text) { steps_.NameEdited(text); });
    // Builds the first view before any showing: empty fields, the serial field enabled, the name
    // field disabled.
    ResetState();
}

void TForm_NewCz::BuildControls() {
    Panel_New = WhitePage(this, "Panel_New", PageWidth, PageHeight);
    Panel_steps = new QWidget(Panel_New);
    Panel_steps->setObjectName(QStringLiteral("Panel1"));
    Panel_steps->setGeometry(0, 0, PageWidth, PanelHeight);

    Label_title = Title(Panel_steps, "Label_title");
    Label_title->setGeometry(10, 6, 396, 32);
    Label_title->setText(ResourceText(Text::AddRemotesTitle));

    Label_info = new QLabel(Panel_steps);
    Label_info->setObjectName(QStringLiteral("Label_info"));
    Label_info->setGeometry(10, 40, 396, 116);
    Label_info->setAlignment(Qt::AlignCenter);
    Label_info->setWordWrap(true);
    Label_info->setTextFormat(Qt::PlainText);
    QFont large(QStringLiteral("Calibri"));
    large.setPixelSize(InfoPixelSize);
    Label_info->setFont(large);
    // The prompts and what was heard are spoken as they appear.
    MarkAnnounced(Label_info);

    Label_sn = Caption(Panel_steps, "Label1");
    Label_sn->setGeometry(10, 166, 100, 24);
    Label_sn->setText(WithColon(FirstLetterUp(ResourceText(Text::Serial))));
    // The typing limit is the field's own; its text limit leaves room for any 32-bit number.
    E_SN = static_cast<TEdit*>(Entry(Panel_steps, "E_SN", SerialDigits));
    E_SN->setGeometry(112, 163, 120, 28);
    E_SN->Fmaxlen = SerialTypingLimit;
    // Digits only. An empty text is still accepted, and the steps read it as serial 0, meaning no
    // serial.
    E_SN->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), E_SN));
    QFont bold = E_SN->font();
    bold.setBold(true);
    E_SN->setFont(bold);
    Label_sn->setBuddy(E_SN);

    Label_name = Caption(Panel_steps, "Label5");
    Label_name->setGeometry(10, 197, 100, 24);
    Label_name->setText(WithColon(ResourceText(Text::Name)));
    // The typing limit only: a proposed name is shown whole, the record keeps 16 characters.
    E_name = static_cast<TEdit*>(Entry(Panel_steps, "E_name", 32767));
    E_name->setGeometry(112, 194, 294, 28);
    E_name->Fmaxlen = NameTypingLimit;
    Label_name->setBuddy(E_name);

    // The fields keep their right edges when the caption column widens.
    const int widen = WidenCaptionColumn({Label_sn, Label_name});
    ShiftWidgets({E_SN, E_name}, widen, 0);
    // The serial field only moves. The name field also shrinks by the same amount, so its right
    // edge stays at 112 + 294 = 406 px, in line with the title.
    E_name->resize(E_name->width() - widen, E_name->height());

    const auto button = [this](const char* name, int text) {
        TMyBitBtn* b = TextButton(Panel_steps, name, ResourceText(text), 0);
        b->setFixedHeight(ButtonHeight);
        // Not auto-default, so a focused button does not become the dialog's default for the Enter
        // key.
        b->setAutoDefault(false);
        return b;
    };
    BB_retr = button("BB_retr", Text::Retry);
    BB_next = button("BB_next", Text::Next);
    BB_OK = button("BB_OK", Text::Ok);
    BB_end = button("BB_end", Text::Abort);
    BB_end->SetCancel(true);
    constexpr int gap = 4;
    // The row starts at x = 416 − 4 × (98 + 4) = 8 and y = 226. It is 4 × 98 + 3 × 4 = 404 px wide
    // and ends 4 px from the right edge.
    FitButtonRow({BB_retr, BB_next, BB_OK, BB_end}, PageWidth - 4 * (ButtonWidth + gap), 226,
                 4 * ButtonWidth + 3 * gap, gap);

    // The diagnostic line is written in the colour of its strip: it is for the service
    // technician who knows it is there, not for the installer.
    Label_diag = new QLabel(Panel_New);
    Label_diag->setObjectName(QStringLiteral("Label2"));
    // Fills the 23 px strip below the steps panel, from y 259 to the page bottom at 282.
    Label_diag->setGeometry(0, PanelHeight, PageWidth, PageHeight - PanelHeight);
    Label_diag->setTextFormat(Qt::PlainText);
    SetColours(Label_diag, DiagnosticGrey, DiagnosticGrey);

    DragWindowBy(Panel_steps);
    DragWindowBy(Label_info);
}

void TForm_NewCz::ResetState() {
    steps_.ResetState();
    ShowSteps();
}

void TForm_NewCz::AddRemotes(const NewRemoteCallbacks& callbacks) {
    // Resets first so a second use starts from empty fields, not from the last remote shown.
    ResetState();
    Callbacks = callbacks;
    ShowPanelDialog(Panel_New);
}

void TForm_NewCz::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Every showing restarts the steps and the timer; the first tick comes 300 ms after the window
    // appears.
    steps_.Start();
    StepTimer->start();
}

void TForm_NewCz::hideEvent(QHideEvent* event) {
    // Once the window is hidden no step runs, so the remote list is not asked anything while the
    // window is closed.
    StepTimer->stop();
    QDialog::hideEvent(event);
}

void TForm_NewCz::RunStep() {
    // The timer stays stopped while the step, its display and any message box run, so a slow step
    // is not entered twice.
    StepTimer->stop();
    const NewRemoteSteps::Outcome outcome = steps_.Step();
    ShowSteps();
    if (outcome == NewRemoteSteps::Outcome::ListFull)
        ShowListFull();
    if (isVisible())
        StepTimer->start();
}

void TForm_NewCz::ShowListFull() {
    ShowSuperMessage(ResourceText(Text::AddRemotesTitle), ResourceText(Text::NoRoomForRemote),
                     QString(), QString(), ResourceText(Text::Ok), 2);
    // Closes with the same result as Abort, 2.
    done(2);
}

void TForm_NewCz::ShowSteps() {
    const NewRemoteSteps::View& view = steps_.view();
    // Compared before the new text is set, so the prompt is announced only when it changes, not on
    // every 300 ms tick, and only while the window is visible.
    const bool newInfo = Label_info->text() != view.info;
    Label_info->setText(view.info);
    // A long translation takes a smaller letter rather than run out of the box.
    FitFontToBox(Label_info, InfoPixelSize);
    ShowInfoLook(Label_info, view.infoLook);
    if (newInfo && isVisible())
        Announce(Label_info);
    Label_diag->setText(view.diagnostic);
    ShowText(E_SN, view.serial);
    E_SN->setEnabled(view.serialEnabled);
    ShowText(E_name, view.name);
    E_name->setEnabled(view.nameEnabled);
    E_name->setReadOnly(!view.nameEnabled);
    E_name->SetColor(view.nameEnabled ? SystemColours::Window() : SystemColours::ButtonFace());
    BB_retr->setEnabled(view.retryEnabled);
    BB_next->setEnabled(view.nextEnabled);
    BB_OK->setEnabled(view.okEnabled);
    // TakeFocus clears the request, so focus moves once per request instead of being pulled back
    // on every tick while the user types.
    switch (steps_.TakeFocus()) {
    case NewRemoteSteps::Focus::Serial:
        E_SN->setFocus();
        break;
    case NewRemoteSteps::Focus::Retry:
        BB_retr->setFocus();
        break;
    case NewRemoteSteps::Focus::Next:
        BB_next->setFocus();
        break;
    case NewRemoteSteps::Focus::None:
        break;
    }
}

void TForm_NewCz::BB_retrClick() {
    // Retry does not repaint; the next tick shows its effect.
    steps_.Retry();
}

void TForm_NewCz::BB_nextClick() {
    steps_.Next();
    // Next adds the current remote and sets the steps to Reset. The fields are cleared by the
    // Reset step on a later tick, not by this ShowSteps.
    ShowSteps();
}

void TForm_NewCz::BB_OKClick() {
    // Stores the remote with the serial and name held by the steps, then closes with result 1.
    steps_.Add();
    done(1);
}

void TForm_NewCz::BB_endClick() {
    // Closes with 2 without adding anything.
    done(2);
}

void TForm_NewCz::E_SNChange(const QString& text) {
    // The typed serial is checked on the next tick by the waiting step.
    steps_.SerialEdited(text);
}
