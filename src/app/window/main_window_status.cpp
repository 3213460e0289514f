// What the window tells the user about the link and the project: the connection button's
// state and hint, the strip under the top bar, the title and the unsaved-work question.
#include "comm64.h"
#include "main_window.h"
#include "my_bit_btn.h"
#include "project_file.h"
#include "status_strip.h"
#include "status_texts.h"
#include "text_table.h"
#include "version_info.h"

#include <QFileInfo>

namespace {

constexpr int ConnHintText = 64824;
constexpr int UnsavedText = 64768;
constexpr int PartialListText = 64928;
constexpr int BackupReadProgressText = 65152; // %d of %d
constexpr int ListReadProgressText = 65153;
constexpr int ListWriteProgressText = 65154;
constexpr int CheckProgressText = 65155;

// Edits named by their steps ("usunięcie pilota 3100000"), so many and then "…".
constexpr int NamedSteps = 3;

QString CauseText(const UnsavedCause& cause, const QStringList& steps) {
    switch (cause.why) {
    case ProjectChange::Read:
        return ResourceText(Touches(cause.part, ProjectPart::List) ? StatusText::CauseListRead
                                                                   : StatusText::CauseConfigRead);
    case ProjectChange::Written:
        return ResourceText(StatusText::CauseWritten);
    default:
        if (steps.isEmpty())
            return ResourceText(StatusText::CauseEdited);
        if (steps.size() <= NamedSteps)
            return steps.join(QStringLiteral(", "));
        return steps.mid(0, NamedSteps).join(QStringLiteral(", ")) + QStringLiteral(", \u2026");
    }
}

} // namespace

void TForm1::NoteStatusAnswer(bool valid) {
    if (valid && linkState_ != ConnShown::Connected)
        SetLinkState(ConnShown::Connected);
}

void TForm1::NoteLinkFailure(bool dropped) {
    if (!Port()->Enabled())
        return;
    const QString noAnswer = PortText(StatusText::NoAnswer);
    if (dropped)
        Label_status->Say(noAnswer + QLatin1Char(' ') + ResourceText(StatusText::RequestDropped),
                          StatusStrip::Tone::Failed);
    SetLinkState(ConnShown::NoAnswer);
    Label_status->SetStanding(noAnswer);
}

void TForm1::SetLinkState(ConnShown state) {
    linkState_ = state;
    Timer1Timer();
}

QString TForm1::PortText(int text) const {
    return QString::asprintf(qUtf8Printable(ResourceText(text)),
                             qUtf8Printable(Port()->DeviceName()));
}

QString TForm1::ConnHint() const {
    QString detail = portFailure_;
    if (connTag_ == ConnShown::Connecting)
        detail = PortText(StatusText::Connecting);
    else if (connTag_ == ConnShown::NoAnswer)
        detail = PortText(StatusText::NoAnswer);
    const QString hint = ResourceText(ConnHintText);
    return detail.isEmpty() ? hint : hint + QLatin1Char('\n') + detail;
}

void TForm1::SayQueuedUntilAnswer(int waitText) {
    if (connTag_ != ConnShown::Connecting && connTag_ != ConnShown::NoAnswer)
        return;
    const bool silent = connTag_ == ConnShown::NoAnswer;
    Label_status->Say(PortText(silent ? StatusText::NoAnswer : StatusText::Connecting) +
                          QLatin1Char(' ') + ResourceText(waitText),
                      silent ? StatusStrip::Tone::Failed : StatusStrip::Tone::Waiting);
}

void TForm1::SayTransferProgress(Conversation::Transfer transfer, int done, int total) {
    int text = ListReadProgressText;
    if (transfer == Conversation::Transfer::BackupRead)
        text = BackupReadProgressText;
    else if (transfer == Conversation::Transfer::ListWrite)
        text = ListWriteProgressText;
    else if (transfer == Conversation::Transfer::Check)
        text = CheckProgressText;
    const QString line = QString::asprintf(qUtf8Printable(ResourceText(text)), done, total);
    if (Label_status->text() != line)
        Label_status->Say(line, StatusStrip::Tone::Waiting);
}

void TForm1::SayCut(int text, int button, const QString& more) {
    const QString cut =
        QString::asprintf(qUtf8Printable(ResourceText(text)), qUtf8Printable(ResourceText(button)));
    Label_status->Say(more.isEmpty() ? cut : cut + QLatin1Char(' ') + more,
                      StatusStrip::Tone::Failed);
}

void TForm1::SayFileResult(const QString& fileName, bool saved) {
    Label_status->Say(
        QString::asprintf(
            qUtf8Printable(ResourceText(saved ? StatusText::FileSaved : StatusText::FileNotSaved)),
            qUtf8Printable(QFileInfo(fileName).fileName())),
        saved ? StatusStrip::Tone::Done : StatusStrip::Tone::Failed);
}

void TForm1::RefreshTitle() {
    const QString name = project_.ZVfilename.isEmpty()
                             ? ProposedProjectName(project_.ZVcfg, project_.ZvStatus)
                             : QFileInfo(project_.ZVfilename).fileName();
    const QString dash = QStringLiteral(" \u2013 ");
    QString title = name.isEmpty() ? MainWindowTitle() : name + dash + MainWindowTitle();
    // As editors mark it: a star before the name.
    if (project_.needsave())
        title.prepend(QLatin1Char('*'));
    if (listPartial_)
        title += dash + ResourceText(PartialListText);
    setWindowTitle(title);
}

QString TForm1::UnsavedWorkText() const {
    QStringList causes;
    const QStringList steps = project_.UnsavedStepNames();
    for (const UnsavedCause& cause : project_.UnsavedCauses()) {
        const QString text = CauseText(cause, steps);
        if (!causes.contains(text))
            causes.append(text);
    }
    const QString text = ResourceText(UnsavedText);
    if (causes.isEmpty())
        return text;
    return text + QLatin1Char('\n') +
           QString::asprintf(qUtf8Printable(ResourceText(StatusText::UnsavedBecause)),
                             qUtf8Printable(causes.join(QStringLiteral(", "))));
}
