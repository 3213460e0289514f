/*
 * Runs the add-remote sequence one tick at a time. Step moves a state machine through reset,
 * prompt, waiting for a remote press or a typed serial, a short pause, asking for a second press
 * and waiting for it, and then stays at Confirmed until the buttons act. Each step writes the view
 * that the dialog copies to its controls, and may request focus once through TakeFocus. The remote
 * list is reached only through the callbacks; without IsUniqueSN or Get_IDX_SN, Step does nothing.
 * A remote already listed is refused, and after a pause the sequence starts over.
 */
#include "new_remote_steps.h"

#include "device/default_remote_name.h"
#include "lang/text_ids.h"
#include "lang/text_table.h"

namespace {

constexpr uint16_t Unknown = 1024; // no such remote in the controller or the list
constexpr int DiagnosticTicks = 10;
constexpr int RefusedPauseTicks = 7;
constexpr int ConfirmPauseTicks = 3;
// The same remote already in a list must be heard this many more times in a row.
constexpr int KnownRemoteRepeats = 3;

// When Pause runs out, the sequence returns to Reset; when ConfirmPause runs out, it goes on to
// AskConfirmation.
constexpr int Pause = 0;
constexpr int ConfirmPause = 22;
constexpr int AskConfirmation = 23;
constexpr int ListFull = 255;

uint32_t SerialNumber(const QString& text) {
    bool ok = false;
    const uint32_t sn = text.toUInt(&ok);
    // Text that is not a number or does not fit 32 bits gives 0, which the steps treat as no
    // serial.
    return ok ? sn : 0;
}

QString Position(uint16_t index) {
    // Positions are shown counting from 1: index 0 gives "…:1".
    return QStringLiteral("%1:%2").arg(ResourceText(Text::Position), QString::number(index + 1));
}

} // namespace

void NewRemoteSteps::ResetState() {
    // Leaves retryEnabled, the diagnostic line and step_ as they are.
    view_.nextEnabled = false;
    view_.okEnabled = false;
    rxSN_ = 0;
    view_.serial.clear();
    view_.name.clear();
    view_.serialEnabled = true;
    view_.nameEnabled = false;
    view_.info.clear();
    view_.infoLook = Look::Prompt;
}

NewRemoteSteps::Focus NewRemoteSteps::TakeFocus() {
    const Focus focus = focus_;
    focus_ = Focus::None;
    return focus;
}

void NewRemoteSteps::SerialEdited(const QString& text) {
    view_.serial = text;
    // Goes straight back to waiting, dropping any pause in progress; the typed number is checked
    // on the next tick.
    step_ = WaitForRemote;
}

void NewRemoteSteps::Add() {
    // rxSN_ is the serial last read from the field or heard; without SetNewPlt nothing is added.
    if (callbacks_.SetNewPlt)
        callbacks_.SetNewPlt(rxSN_, view_.name);
}

void NewRemoteSteps::Next() {
    Add();
    step_ = Reset;
}

NewRemoteSteps::Outcome NewRemoteSteps::Step() {
    if (!callbacks_.IsUniqueSN || !callbacks_.Get_IDX_SN)
        return Outcome::Continue;
    RunDiagnosticHold();
    uint16_t index = Unknown;
    uint32_t sn = 0;
    switch (step_) {
    case Pause:
    case ConfirmPause:
        // Example: a refusal sets wait_ to 7. Seven ticks count it down, and the eighth switches
        // to Reset, which runs on the ninth tick.
        if (wait_ > 0)
            --wait_;
        else
            step_ = step_ == Pause ? Reset : AskConfirmation;
        break;
    case Reset:
        ResetState();
        callbacks_.Get_IDX_SN(index, sn, totalCnt_); // a notice from before is stale
        // A list of 1024 or more remotes has no room left; otherwise the prompt comes next.
        step_ = totalCnt_ >= Unknown ? ListFull : Prompt;
        break;
    case Prompt:
        ShowPrompt(ResourceText(Text::PressKeyOrEnterSerial));
        focus_ = Focus::Serial;
        step_ = WaitForRemote;
        repeats_ = 0;
        break;
    case WaitForRemote:
        WaitForRemoteStep();
        break;
    case AskConfirmation:
        // From now on a press counts: a user who pressed once is told to press again.
        ShowPrompt(ResourceText(heard_ ? Text::PressSameRemoteAgain : Text::PressAnyKey));
        view_.retryEnabled = true;
        callbacks_.Get_IDX_SN(index, sn, totalCnt_);
        step_ = WaitForSecondPress;
        break;
    case WaitForSecondPress:
        WaitForSecondPressStep();
        break;
    case ListFull:
        // The full-list outcome is reported once, then the sequence rests in Pause.
        step_ = Pause;
        return Outcome::ListFull;
    default:
        break; // confirmed: the buttons decide
    }
    return Outcome::Continue;
}

// A line set by Diagnose stays for 10 ticks. When the count runs out, the line is cleared and the
// count reloaded.
void NewRemoteSteps::RunDiagnosticHold() {
    if (diagnosticHold_ > 0) {
        --diagnosticHold_;
    } else {
        view_.diagnostic.clear();
        diagnosticHold_ = DiagnosticTicks;
    }
}

void NewRemoteSteps::Diagnose(const QString& line) {
    view_.diagnostic = line;
    diagnosticHold_ = DiagnosticTicks;
}

void NewRemoteSteps::ShowPrompt(const QString& message) {
    devMsg_ = message;
    view_.info = devMsg_;
    view_.infoLook = Look::Prompt;
}

void NewRemoteSteps::Refuse(const QString& message) {
    view_.info = message;
    view_.infoLook = Look::Refused;
    wait_ = RefusedPauseTicks;
    step_ = Pause;
}

uint16_t NewRemoteSteps::Locate(uint16_t index, uint32_t sn) const {
    // Uses the position from the notice when the controller placed the remote; otherwise the list
    // is searched by serial.
    return index == Unknown ? callbacks_.IsUniqueSN(sn) : index;
}

void NewRemoteSteps::WaitForRemoteStep() {
    uint16_t known = Unknown;
    bool heard = false;
    // The remote is listened for only while the serial field is empty, so a typed serial takes
    // precedence.
    if (view_.serial.isEmpty()) {
        uint16_t index = Unknown;
        uint32_t sn = 0;
        callbacks_.Get_IDX_SN(index, sn, totalCnt_);
        if (sn != 0) {
            index = Locate(index, sn);
            Diagnose(
                index < Unknown
                    ? QStringLiteral("Rx sn: %1, (%2)").arg(QString::number(sn), Position(index))
                    : QStringLiteral("Rx sn: %1 (%2)")
                          .arg(QString::number(sn), ResourceText(Text::NewMark)));
            // The count returns to 0 when a different serial is heard, so an already-listed remote
            // is taken only from the fifth notice in a row, and is then refused.
            repeats_ = sn == lastHeard_ ? repeats_ + 1 : 0;
            lastHeard_ = sn;
            if (index == Unknown || repeats_ > KnownRemoteRepeats) {
                view_.serial = QString::number(sn);
                heard = true;
                view_.retryEnabled = true;
                focus_ = Focus::Retry;
                known = index;
            }
        }
    }
    rxSN_ = SerialNumber(view_.serial);
    if (rxSN_ == 0)
        return;
    // A typed serial, or a heard one the notice did not place, is looked up in the list by serial.
    if (known == Unknown)
        known = callbacks_.IsUniqueSN(rxSN_);
    if (known < Unknown) {
        Refuse(
            QStringLiteral("%1 (%2)").arg(ResourceText(Text::RemoteAlreadyRead), Position(known)));
    } else {
        // Presses before the confirmation is asked for are not taken: the user lets go.
        heard_ = heard;
        // A heard remote is told to release the key; a typed serial keeps the prompt shown.
        view_.info = heard ? ResourceText(Text::ReleaseKeyAndWait) : devMsg_;
        view_.infoLook = heard ? Look::Wait : Look::Prompt;
        wait_ = ConfirmPauseTicks;
        step_ = ConfirmPause;
    }
}

void NewRemoteSteps::WaitForSecondPressStep() {
    uint16_t index = Unknown;
    uint32_t sn = 0;
    callbacks_.Get_IDX_SN(index, sn, totalCnt_);
    if (sn != 0) {
        index = Locate(index, sn);
        Diagnose(index < Unknown ? QStringLiteral("Rx: sn=%1, index=%2").arg(sn).arg(index + 1)
                                 : QStringLiteral("Rx: sn=%1 (nowy)").arg(sn));
    }
    if (sn == 0 || sn != rxSN_)
        return; // only the same remote confirms
    view_.retryEnabled = true;
    // The list decides again at the second press; a remote found there now is refused.
    if (index < Unknown) {
        Refuse(QStringLiteral("%1: %2 (%3)")
                   .arg(ResourceText(Text::RemoteAlreadyRead), QString::number(rxSN_),
                        QString::number(index + 1)));
        return;
    }
    view_.info = ResourceText(Text::RemoteLearned);
    view_.infoLook = Look::Accepted;
    view_.serialEnabled = false;
    // The proposed name is built from "sn:" and the serial; serial 1234567 gives "sn:1234567".
    view_.name = DefaultRemoteName(QStringLiteral("sn:") + QString::number(rxSN_));
    view_.nameEnabled = true;
    view_.nextEnabled = true;
    view_.okEnabled = true;
    focus_ = Focus::Next;
    // Confirmed has no case in Step, so ticks change nothing until Next, OK or an edited serial
    // moves on.
    step_ = Confirmed;
}
