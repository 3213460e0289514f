// What the window tells the user about the link and the project: the connection button's
// state and hint, the strip under the top bar, the title and the unsaved-work question.
#include "app/page_parts/status_strip.h"
#include "app/startup/version_info.h"
#include "controls/my_bit_btn.h"
#include "lang/formatted_text.h"
#include "lang/text_ids.h"
#include "lang/text_table.h"
#include "link/comm64.h"
#include "main_window.h"

#include <QFileInfo>

// Only a valid answer changes the state, and only when not already Connected, which spares the
// button a needless refresh.
void TForm1::NoteStatusAnswer(bool valid) {
    if (valid && linkState_ != ConnShown::Connected)
        SetLinkState(ConnShown::Connected);
}

void TForm1::NoteLinkFailure(bool dropped) {
    // Failures reported while the port is closed are ignored.
    if (!Port()->Enabled())
        return;
    const QString noAnswer = PortText(Text::NoAnswer);
    if (dropped)
        Label_status->Say(noAnswer + QLatin1Char(' ') + ResourceText(Text::RequestDropped),
                          StatusStrip::Tone::Failed);
    SetLinkState(ConnShown::NoAnswer);
    // The standing text keeps the no-answer line after the dropped-request message is replaced.
    Label_status->SetStanding(noAnswer);
}

void TForm1::SetLinkState(ConnShown state) {
    linkState_ = state;
    RefreshConnButton();
}

QString TForm1::PortText(int text) const {
    return FormattedText(text, Port()->DeviceName());
}

QString TForm1::ConnHint() const {
    // A port failure text is the default detail; the connecting and no-answer states replace it.
    QString detail = portFailure_;
    if (connTag_ == ConnShown::Connecting)
        detail = PortText(Text::Connecting);
    else if (connTag_ == ConnShown::NoAnswer)
        detail = PortText(Text::NoAnswer);
    const QString hint = ResourceText(Text::ConnectHint);
    return detail.isEmpty() ? hint : hint + QLatin1Char('\n') + detail;
}

void TForm1::SayQueuedUntilAnswer(int waitText) {
    // Nothing is said unless the link is connecting or silent; a silent link uses the failed tone.
    if (connTag_ != ConnShown::Connecting && connTag_ != ConnShown::NoAnswer)
        return;
    const bool silent = connTag_ == ConnShown::NoAnswer;
    Label_status->Say(PortText(silent ? Text::NoAnswer : Text::Connecting) + QLatin1Char(' ') +
                          ResourceText(waitText),
                      silent ? StatusStrip::Tone::Failed : StatusStrip::Tone::Waiting);
}

void TForm1::SayTransferProgress(Conversation::Transfer transfer, int done, int total) {
    // The list-read text is the default for any other transfer kind.
    int text = Text::ListReadProgress;
    if (transfer == Conversation::Transfer::BackupRead)
        text = Text::BackupReadProgress;
    else if (transfer == Conversation::Transfer::ListWrite)
        text = Text::ListWriteProgress;
    else if (transfer == Conversation::Transfer::Check)
        text = Text::CheckProgress;
    const QString line = FormattedText(text, done, total);
    // Repeated reports of the same numbers, e.g. 10 of 50 twice, do not say the line again.
    if (Label_status->text() != line)
        Label_status->Say(line, StatusStrip::Tone::Waiting);
}

void TForm1::SayCut(int text, int button, const QString& more) {
    const QString cut = FormattedText(text, ResourceText(button));
    Label_status->Say(more.isEmpty() ? cut : cut + QLatin1Char(' ') + more,
                      StatusStrip::Tone::Failed);
}

void TForm1::SayFileResult(const QString& fileName, bool saved) {
    Label_status->Say(
        FormattedText(saved ? Text::FileSaved : Text::FileNotSaved, QFileInfo(fileName).fileName()),
        saved ? StatusStrip::Tone::Done : StatusStrip::Tone::Failed);
}

void TForm1::RefreshTitle() {
    const QString name = project_.DisplayName();
    const QString dash = QStringLiteral(" \u2013 ");
    // With unsaved work and a partial list, e.g. "*Name – window title – partial mark"; without a
    // name the window title alone starts it.
    QString title = name.isEmpty() ? MainWindowTitle() : name + dash + MainWindowTitle();
    // As editors mark it: a star before the name.
    if (project_.needsave())
        title.prepend(QLatin1Char('*'));
    if (listPartial_)
        title += dash + ResourceText(Text::PartialListMark);
    setWindowTitle(title);
}
