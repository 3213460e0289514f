// The window's side of the conversation with the controller: its buttons ask for what
// the controller is to do, and what the conversation reports goes to the pages and the strip.
#include "app/page_parts/status_strip.h"
#include "app/remote_list/remote_list_page.h"
#include "app/settings_page/config_page.h"
#include "controls/message_box.h"
#include "controls/my_bit_btn.h"
#include "lang/formatted_text.h"
#include "lang/text_ids.h"
#include "lang/text_table.h"
#include "link/comm64.h"
#include "link/write_check.h"
#include "main_window.h"
#include "main_window_style.h"
#include "port_open_failure.h"

#include <QLabel>
#include <QProgressBar>
#include <QTimer>

namespace {

using namespace std::chrono_literals;

// How long Label_ver stays yellow after a configuration answer before OnConfigAnswered turns it
// back to white.
constexpr auto AnswerHighlight = 100ms;
// The activity mark blinks at most this often.
constexpr auto ActivityBlink = 80ms;

// A numbered text with its one %s filled in.
void Say(int title, const QString& text) {
    // Shows an OK box whose title is the text with id title.
    ShowOkMessage(ResourceText(title), text);
}

void Say(int title, int text) {
    Say(title, ResourceText(text));
}

} // namespace

// Some Conversation signals go straight into project_ (MarksRead, ListReading, ListPlanned); the
// rest reach handlers here that update the pages, the status strip, the progress bar and the
// buttons.
void TForm1::BuildLink() {
    remotePage->SetLink(link_);
    Conversation* link = link_;
    connect(link, &Conversation::StatusRead, this, &TForm1::OnStatusRead);
    connect(link, &Conversation::Answering, this, [this] { NoteStatusAnswer(true); });
    connect(link, &Conversation::ConfigAnswered, this, &TForm1::OnConfigAnswered);
    connect(link, &Conversation::ConfigRead, this, &TForm1::OnConfigRead);
    // A refused password drops any configuration taken as read, so the connection button shows no
    // read state.
    connect(link, &Conversation::PasswordRefused, this, [this] {
        project_.ForgetConfigRead();
        RefreshConnButton();
    });
    connect(link, &Conversation::FirmwareRefused, this, &TForm1::OnFirmwareRefused);
    connect(link, &Conversation::MarksRead, &project_, &Project::TakeMarks);
    connect(link, &Conversation::ListReading, &project_, &Project::TakeListPart);
    connect(link, &Conversation::ListRead, this, &TForm1::OnListRead);
    connect(link, &Conversation::Progress, this, &TForm1::OnProgress);
    connect(link, &Conversation::ListPlanned, &project_, &Project::TakeArranged);
    connect(link, &Conversation::ConfigWritten, this, &TForm1::OnConfigWritten);
    connect(link, &Conversation::ListWritten, this, &TForm1::OnListWritten);
    connect(link, &Conversation::WriteResumed, this, &TForm1::OnWriteResumed);
    connect(link, &Conversation::NothingToWrite, this,
            [] { Say(Text::WriteTitle, Text::NoChanges); });
    connect(link, &Conversation::BackupSaved, this,
            [this](const QString& file) { writeBackup_ = file; });
    connect(link, &Conversation::BackupFailed, this, [this](const QString& error) {
        // Said once the link has settled, never from inside the conversation's step.
        const QString text = error.isEmpty()
                                 ? ResourceText(Text::BackupFailed)
                                 : ResourceText(Text::BackupFailed) + QLatin1Char('\n') + error;
        // singleShot with zero delay runs the box from the event loop after this signal's handler
        // has returned.
        QTimer::singleShot(0, this, [text] { Say(Text::WriteTitle, text); });
    });
    connect(link, &Conversation::Cut, this, &TForm1::OnCut);
    connect(link, &Conversation::NoAnswer, this, &TForm1::NoteLinkFailure);
    connect(link, &Conversation::LineLost, this, [this] {
        // A hang-up is a disconnect the user did not ask for.
        project_.ForgetConfigRead();
        ShowProgress(false);
        RefreshConnButton();
    });
    connect(link, &Conversation::RemoteHeard, this, &TForm1::NoteHeardOnTestPage);
    connect(link, &Conversation::TransferChanged, this, [this] {
        // Once no list transfer runs, the bar is hidden, which also enables the read and write
        // buttons again; FollowTransferHold then releases or holds the pages.
        if (!link_->ListTransferRunning())
            ShowProgress(false);
        FollowTransferHold();
    });
    connect(link, &Conversation::Activity, this, [this] {
        // Toggles at most once per 80 ms, e.g. Activity at 0, 50 and 90 ms toggles at 0 and 90. An
        // invalid timer, before the first toggle, always lets the toggle through.
        if (activityShown_.isValid() && activityShown_.elapsed() < ActivityBlink.count())
            return;
        activityShown_.start();
        ToggleActivityMark();
    });
    connect(MBB_conn, &QPushButton::clicked, this, &TForm1::MBB_connClick);
    connect(MBB_READ, &QPushButton::clicked, this, &TForm1::MBB_READClick);
    connect(MBB_WRITE, &QPushButton::clicked, this, &TForm1::MBB_WRITEClick);
}

TComm64* TForm1::Port() const {
    // Returns the port owned by link_; callers never delete it.
    return &link_->Port();
}

bool TForm1::TransferUnderWay() const {
    return link_->TransferUnderWay();
}

void TForm1::ShowProgress(bool shown) {
    progress_->setVisible(shown);
    // Hiding also resets the bar to 0, so the next transfer does not start from the old value.
    if (!shown)
        progress_->setValue(0);
    // The list buttons start transfers: usable exactly while none is shown running.
    MBB_READ->setEnabled(!shown);
    MBB_WRITE->setEnabled(!shown);
}

// Closes the link, hides the bar and re-checks the hold so the pages are released once no transfer
// is under way.
void TForm1::StopLinkAndClosePort() {
    link_->Close();
    ShowProgress(false);
    FollowTransferHold();
}

void TForm1::MBB_connClick() {
    if (Port()->Enabled()) {
        StopLinkAndClosePort();
        // Closing forgets the configuration read from the controller; reopening reads it anew
        // unless the project already holds one.
        project_.ForgetConfigRead();
    } else {
        // Set before Open, so RefreshConnButton at the end sees Connecting when the port did not
        // open.
        linkState_ = ConnShown::Connecting;
        // A project that holds a configuration keeps it: only a new one takes the controller's.
        link_->Open(project_.ZVcfg.WasRead());
        // An empty text clears an earlier failure; a failed open shows the text for the device
        // name.
        ShowPortFailure(Port()->Enabled() ? QString() : PortOpenFailureText(Port()->DeviceName()));
    }
    RefreshConnButton();
}

void TForm1::MBB_READClick() {
    // Connects first when needed; the second check gives up if that attempt left the link not
    // running.
    if (!link_->Running())
        MBB_connClick();
    if (!link_->Running())
        return;
    // The configuration read earlier is forgotten before the list read is queued.
    project_.ForgetConfigRead();
    link_->ReadList();
    FollowTransferHold();
    SayQueuedUntilAnswer(Text::ReadWaits);
}

void TForm1::MBB_WRITEClick() {
    if (!link_->Running())
        MBB_connClick();
    if (!link_->Running())
        return;
    // The plan is built from the project at the moment of the click; FollowTransferHold then holds
    // the pages for the transfer.
    link_->Write(PlanFromProject());
    FollowTransferHold();
    SayQueuedUntilAnswer(Text::WriteWaits);
}

void TForm1::ToggleActivityMark() {
    // A dot, not a star: a star beside a name reads as "not saved".
    Label_ind->setText(Label_ind->text().isEmpty() ? QStringLiteral("\u25CF") : QString());
}

void TForm1::OnStatusRead(const QByteArray& answer) {
    configPage->SetRawStatus(answer);
    project_.TakeStatus(answer);
    ToggleActivityMark();
    // Restarting the timer makes Activity signals within the next 80 ms leave the mark as this
    // toggle set it.
    activityShown_.start();
    configPage->RefreshOutputTypes();
    RefreshControllerLabel();
}

void TForm1::OnConfigAnswered(const QByteArray& answer) {
    Label_ver->setStyleSheet(QStringLiteral("color: yellow;"));
    // The reset is tied to Label_ver, so it is dropped if the label is gone before 100 ms pass.
    QTimer::singleShot(AnswerHighlight, Label_ver,
                       [this] { Label_ver->setStyleSheet(QStringLiteral("color: white;")); });
    configPage->SetRawConfig(answer);
}

void TForm1::OnConfigRead(const QByteArray& answer) {
    project_.TakeConfigRead(answer);
    Label_status->Say(ResourceText(Text::ConfigRead), StatusStrip::Tone::Done);
}

void TForm1::OnListRead(int remotes) {
    // A complete read clears the partial mark left by an earlier cut read.
    MarkListPartial(false);
    project_.TakeListRead();
    Label_status->Say(CountText(Text::RemotesRead, remotes), StatusStrip::Tone::Done);
}

void TForm1::OnProgress(Conversation::Transfer transfer, int done, int total) {
    // Progress of the DefaultList transfer never shows; for other transfers, e.g. done 30 of total
    // 120, the bar stands at a quarter and the read and write buttons are disabled.
    if (transfer == Conversation::Transfer::DefaultList)
        return;
    progress_->setMaximum(total);
    progress_->setValue(done);
    ShowProgress(true);
    SayTransferProgress(transfer, done, total);
}

void TForm1::OnCut(const TransferCut& cut) {
    switch (cut.what) {
    case TransferCut::What::ListRead:
        // The list in memory is incomplete: the next write must not trust it as the
        // controller's.
        project_.ForgetListSync();
        MarkListPartial(true);
        SayCut(Text::ReadCut, Text::ReadButton);
        // Said once the link has settled, never from inside the stop itself.
        QTimer::singleShot(0, this, [] {
            ShowOkMessage(ResourceText(Text::RemoteList), ResourceText(Text::ListReadIncomplete));
        });
        break;
    case TransferCut::What::ListWrite: {
        project_.ForgetListSync();
        // The acknowledged/total text goes both to the strip and to the deferred box, e.g. 40 of
        // 120 acknowledged.
        const QString count = FormattedText(Text::Acknowledged, cut.acknowledged, cut.total);
        SayCut(Text::WriteCut, Text::WriteButton, count);
        QTimer::singleShot(0, this, [count] {
            ShowOkMessage(ResourceText(Text::WriteTitle),
                          ResourceText(Text::ListWriteCut) + QLatin1Char('\n') + count);
        });
        break;
    }
    // A cut check or configuration write is only said in the strip, with no box.
    case TransferCut::What::Check:
        // The write stands, unproven.
        SayCut(Text::CheckCut, Text::ReadButton);
        break;
    case TransferCut::What::ConfigWrite:
        SayCut(Text::WriteCut, Text::WriteButton);
        break;
    }
}

// The link has been refused for this firmware: progress is hidden and the button refreshed. The
// deferred box names the controller's type and version date.
void TForm1::OnFirmwareRefused(const TStatClass& status) {
    ShowProgress(false);
    RefreshConnButton();
    const QString text = ResourceText(Text::ConnectedTo) + QStringLiteral(": ") + status.Typstr() +
                         QStringLiteral(" v") + status.verdate() + QStringLiteral(".\n") +
                         ResourceText(Text::UpdateProgram);
    QTimer::singleShot(0, this,
                       [text] { ShowOkMessage(ResourceText(Text::UnsupportedVersion), text); });
}

void TForm1::OnWriteResumed(int held, int next) {
    // The next position as the grid's Lp. shows it, whatever order the grid is sorted in.
    Label_status->Say(held == 0 ? ResourceText(Text::ResumedFromStart)
                                : FormattedText(Text::Resumed, held, next + 1),
                      StatusStrip::Tone::Waiting);
}

void TForm1::OnConfigWritten(const ConfigWriteResult& result) {
    // configDiffers_ is passed to TakeListWritten in OnListWritten, and configResult_ is put in
    // front of the list's result there.
    configDiffers_ = !result.differing.isEmpty();
    if (configDiffers_) {
        // Left marked as changed: the next "Wyślij dane" sends it again.
        configResult_ =
            FormattedText(Text::ConfigDiffers, WriteCheck::PositionsText(result.differing));
        Label_status->Say(configResult_, StatusStrip::Tone::Failed);
        return;
    }
    // Only a matching configuration is recorded as written, both on the configuration page and in
    // the project.
    configResult_ = ResourceText(result.verified ? Text::ConfigVerified : Text::ConfigWritten);
    Label_status->Say(configResult_, StatusStrip::Tone::Done);
    configPage->SetRawConfigWritten(result.sent);
    project_.TakeConfigWritten(result.sent);
}

void TForm1::OnListWritten(const ListWriteResult& result) {
    // PruneBackups runs only when TakeListWritten returns true.
    if (project_.TakeListWritten(result.expected, result.differing, configDiffers_))
        PruneBackups();
    // Positions as the grid's Lp. column counts them, from 1.
    const QString list =
        !result.differing.isEmpty()
            ? FormattedText(Text::ListDiffers, WriteCheck::PositionsText(result.differing, 1)) +
                  QLatin1Char(' ') + ResourceText(Text::WrittenAgain)
            : CountText(result.verified ? Text::ListVerified : Text::RemotesWritten,
                        result.sentRecords);
    // The tone follows PltListSync after TakeListWritten, so any mismatch shows as failed.
    Label_status->Say(configResult_ + QLatin1Char(' ') + list,
                      project_.PltListSync ? StatusStrip::Tone::Done : StatusStrip::Tone::Failed);
}
