#include "app_windows.h"
#include "comm64.h"
#include "config_page.h"
#include "diagnostic_log.h"
#include "frame.h"
#include "hex_dump.h"
#include "link_constants.h"
#include "link_rules.h"
#include "link_session.h"
#include "main_window.h"
#include "main_window_style.h"
#include "message_box.h"
#include "my_bit_btn.h"
#include "panel_dialog.h"
#include "port_open_failure.h"
#include "remote_list_page.h"
#include "settings_dialog.h"
#include "status_strip.h"
#include "status_texts.h"
#include "text_table.h"
#include "write_check.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTimer>
#include <algorithm>

namespace {

using namespace std::chrono_literals;

constexpr auto WriteTimerInterval = 80ms;
constexpr auto AnswerHighlight = 100ms;
constexpr int IdleTicksBeforePoll = 3;
constexpr int StatusAnswersPerLvRead = 5;
constexpr int WriteTitle = 64807;
constexpr int CancelText = 64838;
constexpr int PartialListQuestion = 64929;
constexpr int ListWriteCutText = 64930;
constexpr int ReadButtonText = 64822;
constexpr int WriteButtonText = 64823;
constexpr int ListVerifiedText = 64969; // count text
constexpr int ConfigVerifiedText = 64970;
constexpr int ListDiffersText = 64971;   // %s: positions
constexpr int ConfigDiffersText = 64972; // %s: byte offsets
constexpr int ResumedText = 64973;       // %d written, %d the next position
constexpr int AcknowledgedText = 65157;  // %d of %d
constexpr int ResumedFromStartText = 64974;
constexpr int WrittenAgainText = 65093;

bool LinkFailed(TState state) {
    return state == _s_err || state == _s_noData || state == _s_end;
}

// A command of "Pobierz dane" or "Wyślij dane" waits in the queue.
bool UserCommandQueued(const QList<TMode>& queue) {
    return std::any_of(queue.cbegin(), queue.cend(), [](TMode mode) {
        return mode == _m_pltRD || mode == _m_cfgWR || mode == _m_PltWREx;
    });
}

// A numbered text with its one %s filled in.
QString Formatted(int text, const QString& value) {
    return QString::asprintf(qUtf8Printable(ResourceText(text)), qUtf8Printable(value));
}

// What "Wyślij dane" sends as the configuration, and what its read-back is compared with.
QByteArray ConfigWriteRequest(const TCfgClass& config) {
    return QByteArray(1, Cmd::WriteConfig) + config.GetData().mid(1);
}

// A question of "Wyślij dane": true when the user chose `yes`.
bool Confirmed(int question, int yes) {
    return ShowSuperMessage2(ResourceText(WriteTitle), ResourceText(question), ResourceText(yes),
                             ResourceText(CancelText), 2) == _mrBtn1;
}

} // namespace

void TForm1::BuildLink() {
    Link = new LinkSession(*Comm, this);
    remotePage->SetLink(Link);
    connect(Link, &LinkSession::LinkLost, this, [this] {
        // A hang-up is a disconnect the user did not ask for.
        StopLink();
        project_.ZVcfg.setReaded(false);
        Timer1Timer();
    });
    connect(MBB_conn, &QPushButton::clicked, this, &TForm1::MBB_connClick);
    connect(MBB_READ, &QPushButton::clicked, this, &TForm1::MBB_READClick);
    connect(MBB_WRITE, &QPushButton::clicked, this, &TForm1::MBB_WRITEClick);
    TimerWR = new QTimer(this);
    TimerWR->setObjectName(QStringLiteral("TimerWR"));
    TimerWR->setInterval(WriteTimerInterval);
    connect(TimerWR, &QTimer::timeout, this, &TForm1::TimerWRTimer);
    TimerWR->start();
}

bool TForm1::StartLink() {
    if (!Link->StartLink())
        return false;
    Link->Worker()->_mode_ = _m_none;
    return true;
}

bool TForm1::TransferUnderWay() const {
    return listReadRunning_ || listWriteRunning_ || listCheckRunning_ || leadCheckRunning_ ||
           configWriteRunning_ || !configCheckRequest_.isEmpty() || backupRead_ != _m_none ||
           UserCommandQueued(nextmodeList);
}

void TForm1::StopLink() {
    if (listCheckRunning_ || !configCheckRequest_.isEmpty())
        ReportCheckCut();
    if (listReadRunning_)
        ReportListReadFailure();
    if (listWriteRunning_)
        ReportListWriteFailure();
    // Cut while the front of a cut write was read back: nothing was written, and the cut
    // write stays to be resumed.
    leadCheckRunning_ = false;
    if (configWriteRunning_)
        ReportConfigWriteFailure();
    if (backupRead_ != _m_none)
        TakeBackupRead(false);
    Link->StopLink();
    ShowProgress(false);
    Gauge1->setValue(0);
    nextmodeList.clear();
    FollowTransferHold();
}

void TForm1::ShowProgress(bool shown) {
    Gauge1->setVisible(shown);
    // The list buttons start transfers: usable exactly while none is shown running.
    MBB_READ->setEnabled(!shown);
    MBB_WRITE->setEnabled(!shown);
}

void TForm1::StopLinkAndClosePort() {
    StopLink();
    Comm->Close();
}

void TForm1::PutCommand(const QByteArray& command) {
    Link->tl.Set(ExchangeSlots::Request, command);
}

QByteArray TForm1::ReadAnswer() const {
    return Link->tl.Get(ExchangeSlots::Result);
}

QByteArray TForm1::TakeNotice() {
    return Link->tl.Take(ExchangeSlots::NewRemote);
}

void TForm1::Queue(TMode mode) {
    if (!nextmodeList.contains(mode))
        nextmodeList.append(mode);
}

void TForm1::MBB_connClick() {
    if (Comm->Enabled()) {
        StopLinkAndClosePort();
        project_.ZVcfg.setReaded(false);
    } else {
        linkState_ = ConnShown::Connecting;
        Comm->Open();
        ShowPortFailure(Comm->Enabled() ? QString() : PortOpenFailureText(Comm->DeviceName()));
        Comm->DTR(true);
        Comm->RTS(true);
        if (Comm->Enabled() && StartLink()) {
            Queue(_m_chkpass);
            PutCommand(QByteArray(1, Cmd::ReadStatus));
            Link->Worker()->SetMode(_m_send);
        }
    }
    Timer1Timer();
}

void TForm1::MBB_READClick() {
    if (!Link->Worker())
        MBB_connClick();
    if (!Link->Worker())
        return;
    Queue(_m_chkpass);
    project_.ZVcfg.setReaded(false);
    Queue(_m_stat);
    Queue(_m_pltRD);
    FollowTransferHold();
    SayQueuedUntilAnswer(StatusText::ReadWaits);
}

void TForm1::MBB_WRITEClick() {
    if (!Link->Worker())
        MBB_connClick();
    if (!Link->Worker())
        return;
    Queue(_m_chkpass);
    // What the controller holds, and which controller it is, is read again for every write.
    writeBits_.clear();
    writeStatusFresh_ = false;
    otherControllerAsked_ = false;
    Queue(_m_cfgWR);
    Queue(_m_PltWREx);
    FollowTransferHold();
    SayQueuedUntilAnswer(StatusText::WriteWaits);
}

void TForm1::ToggleActivityMark() {
    // A dot, not a star: a star beside a name reads as "not saved".
    Label_ind->setText(Label_ind->text().isEmpty() ? QStringLiteral("\u25CF") : QString());
}

void TForm1::ReportListReadFailure() {
    listReadRunning_ = false;
    // The list in memory is incomplete: the next write must not trust it as the controller's.
    project_.PltListSync = false;
    MarkListPartial(true);
    SayCut(StatusText::ReadCut, ReadButtonText);
    // Said once the link has settled, never from inside the stop itself.
    QTimer::singleShot(0, this, [] {
        ShowSuperMessage2(ResourceText(64827), ResourceText(Teksty::ListReadIncomplete),
                          QStringLiteral(" "), ResourceText(64853), 2);
    });
}

void TForm1::ReportListWriteFailure() {
    listWriteRunning_ = false;
    // The controller holds part of each list now: neither the remembered one nor the one in
    // memory is its list, so the next write reads it again for the backup.
    held_.ForgetList(project_.ZvStatus);
    project_.PltListSync = false;
    // The records it acknowledged are the front of the request: the next write to the same
    // controller of the same list sends only the rest.
    const int acknowledged = listWriteBase_ + Link->RecordsWritten();
    cutWrite_ = CutWrite{project_.ZvStatus.Typ(), project_.ZvStatus.ZVsn(),
                         project_.PltList.Records(), listWriteRequest_, acknowledged};
    const QString count =
        QString::asprintf(qUtf8Printable(ResourceText(AcknowledgedText)), acknowledged,
                          int(WriteCheck::Sent(listWriteRequest_).records.size()));
    SayCut(StatusText::WriteCut, WriteButtonText, count);
    QTimer::singleShot(0, this, [count] {
        ShowSuperMessage2(ResourceText(WriteTitle),
                          ResourceText(ListWriteCutText) + QLatin1Char('\n') + count,
                          QStringLiteral(" "), ResourceText(64853), 2);
    });
}

void TForm1::ReportCheckCut() {
    // The controller acknowledged each record and the configuration as they went, as a
    // write without the check counts them done; only the proof is missing.
    if (!configCheckRequest_.isEmpty())
        FinishConfigWrite({}, false);
    if (listCheckRunning_) {
        listCheckRunning_ = false;
        FinishListWrite({}, false);
    }
    SayCut(StatusText::CheckCut, ReadButtonText);
}

void TForm1::ReportConfigWriteFailure() {
    configWriteRunning_ = false;
    configCheckRequest_.clear();
    SayCut(StatusText::WriteCut, WriteButtonText);
}

void TForm1::FinishConfigWrite(const QList<int>& differing, bool verified) {
    configWriteRunning_ = false;
    configCheckRequest_.clear();
    configDiffers_ = !differing.isEmpty();
    if (configDiffers_) {
        // Left marked as changed: the next "Wyślij dane" sends it again.
        configResult_ = Formatted(ConfigDiffersText, WriteCheck::PositionsText(differing));
        Label_status->Say(configResult_, StatusStrip::Tone::Failed);
        return;
    }
    configResult_ = ResourceText(verified ? ConfigVerifiedText : StatusText::ConfigWritten);
    Label_status->Say(configResult_, StatusStrip::Tone::Done);
    held_.RememberConfig(configWritten_);
    configPage->SetRawConfigWritten(configWritten_);
    project_.TakeSourceFrom(project_.ZvStatus, project_.ZVcfg.nazwa());
    // Only what was sent counts as written.
    if (project_.ZVcfg.GetData() != configWritten_)
        return;
    const bool differs = project_.ZVcfg.Changed();
    project_.ZVcfg.SetDt2bck();
    project_.Changed(ProjectChange::Written, ProjectPart::Config, differs);
}

void TForm1::FinishListWrite(const QList<int>& differing, bool verified) {
    const WriteCheck::SentList sent = WriteCheck::Sent(listWriteRequest_);
    // A record read back otherwise stays edited, so the next write sends it again; so does
    // one the controller does not hold as the project has it.
    bool asPlanned = true;
    for (int i = 0; i < project_.PltList.size(); ++i) {
        TpilotClass& remote = project_.PltList[i];
        const auto record = listWriteExpected_.constFind(remote.idx());
        const bool stored = record != listWriteExpected_.cend()
                                ? remote.GetData().left(TpilotClass::RecordSize) == *record
                                : !remote.Edited();
        asPlanned = asPlanned && stored;
        if (stored && !differing.contains(remote.idx()))
            remote.CopyDt2bck();
    }
    if (differing.isEmpty())
        RememberList(sent.bits, listWritePlanned_);
    else
        held_.ForgetList(project_.ZvStatus);
    project_.TakeSourceFrom(project_.ZvStatus, project_.ZVcfg.nazwa());
    project_.PltListSync = differing.isEmpty() && !configDiffers_ && asPlanned;
    if (project_.PltListSync)
        PruneBackups();
    project_.Changed(ProjectChange::Written, ProjectPart::List);
    // Positions as the grid's Lp. column counts them, from 1.
    const QString list = !differing.isEmpty()
                             ? Formatted(ListDiffersText, WriteCheck::PositionsText(differing, 1)) +
                                   QLatin1Char(' ') + ResourceText(WrittenAgainText)
                             : CountText(verified ? ListVerifiedText : StatusText::RemotesWritten,
                                         int(sent.records.size()));
    Label_status->Say(configResult_ + QLatin1Char(' ') + list,
                      project_.PltListSync ? StatusStrip::Tone::Done : StatusStrip::Tone::Failed);
}

void TForm1::TimerWRTimer() {
    if (!Link->Worker())
        return;
    if (LinkFailed(Link->state.load())) {
        // A failed configuration write says so itself; any other command of the user's is
        // dropped with the queue.
        const bool dropped = !configWriteRunning_ && UserCommandQueued(nextmodeList);
        StopLink();
        Link->state = _s_nil;
        passChecked = false;
        NoteLinkFailure(dropped);
    }
    if (!Link->Worker()) {
        if (Comm->Enabled())
            StartLink();
        else
            ShowProgress(false);
        return;
    }
    TRW_thread* worker = Link->Worker();
    const TMode running = worker->GetMode();
    if (running != _m_none) {
        idleTicks_ = 0;
        if (Gauge1->value() < 0 || Gauge1->value() != worker->progresPos())
            ToggleActivityMark();
        if (running == _m_pltRD || running == _m_PltWREx || running == _m_pltChk ||
            running == _m_pltLead) {
            Gauge1->setMaximum(int(worker->progresMX()));
            Gauge1->setValue(worker->progresPos());
            ShowProgress(true);
            SayTransferProgress(running, worker->progresPos(), int(worker->progresMX()));
        } else {
            ShowProgress(false);
        }
    } else {
        ++idleTicks_;
        ShowProgress(false);
    }

    // Idle only with nothing asked, running or unhandled (read in the order the worker moves
    // through them) and no queued work the next tick takes: a poll beside either repeats it.
    const bool queueWaits = !nextmodeList.isEmpty() && project_.ZVcfg.Readed();
    if (idleTicks_ >= IdleTicksBeforePoll && !queueWaits && worker->_mode_ == _m_none &&
        worker->GetMode() == _m_none && worker->_done_ == _m_none) {
        worker->SetMode(passChecked ? _m_stat : _m_chkpass);
        idleTicks_ = 0;
    }
    // Questions below run their own event loops: no tick may run inside them.
    TimerWR->stop();
    // A result not yet handled stays: a new request would let the worker clear it.
    if (project_.ZVcfg.Readed() && !nextmodeList.isEmpty() && worker->_mode_ == _m_none &&
        worker->GetMode() == _m_none && worker->_done_ == _m_none) {
        const TMode next = nextmodeList.takeFirst();
        if (next == _m_cfgWR) {
            if (GuardWrite()) {
                configWritten_ = project_.ZVcfg.GetData();
                PutCommand(ConfigWriteRequest(project_.ZVcfg));
                configWriteRunning_ = true;
                Link->Worker()->SetMode(_m_cfgWR);
            }
        } else if (next == _m_PltWREx) {
            StartListWrite();
        } else {
            listReadRunning_ = listReadRunning_ || next == _m_pltRD;
            worker->SetMode(next);
        }
    }

    if (Link->Worker() && Link->Worker()->GetMode() == _m_pltRD) {
        GetPltDt();
        project_.Changed(ProjectChange::Reading, ProjectPart::List);
    }
    if (Link->Worker())
        HandleDone();
    FollowTransferHold();
    TimerWR->start();
}

void TForm1::HandleDone() {
    TRW_thread* worker = Link->Worker();
    const TMode done = worker->_done_.load();
    switch (done) {
    case _m_chkpass:
    case _m_cfgRd: {
        const QByteArray answer = ReadAnswer();
        // The question shares its window with the settings pages: while one of them is open
        // the answer waits here (unhandled, so the link asks nothing else) until it ends.
        if (windows_->FormKONF->isVisible() &&
            LinkRules::CheckCommPassword(answer, project_.ZVcfg.haslo(),
                                         project_.ZVcfg.haslo_bck()) ==
                LinkRules::PasswordCheck::Differs)
            return;
        Label_ver->setStyleSheet(QStringLiteral("color: yellow;"));
        QTimer::singleShot(AnswerHighlight, Label_ver,
                           [this] { Label_ver->setStyleSheet(QStringLiteral("color: white;")); });
        configPage->SetRawConfig(answer);
        const bool accepted = CheckCommPassword(answer);
        if (!Link->Worker())
            return; // the link ended while the user was asked: the answer is stale
        passChecked = accepted;
        if (!passChecked) {
            StopLinkAndClosePort();
            project_.ZVcfg.setReaded(false);
            Timer1Timer();
            return;
        }
        held_.RememberConfig(answer);
        if (done == _m_cfgRd) {
            const bool differs = project_.ZVcfg.Different(answer);
            project_.ZVcfg.SetData(answer);
            if (project_.ZVcfg.nazwa().trimmed().isEmpty() && !project_.ZvStatus.ZVsn().isEmpty())
                project_.ZVcfg.setNazwa(project_.ZvStatus.Typstr() + QLatin1Char('_') +
                                        project_.ZvStatus.ZVsn());
            project_.TakeSourceFrom(project_.ZvStatus, project_.ZVcfg.nazwa());
            project_.Changed(ProjectChange::Read, ProjectPart::Config, differs);
            Label_status->Say(ResourceText(StatusText::ConfigRead), StatusStrip::Tone::Done);
        }
        break;
    }
    case _m_send: {
        const QByteArray answer = ReadAnswer();
        if (!answer.isEmpty())
            DiagLog::Log(QStringLiteral("RX: ") + MaskedRecordHex(answer));
        if (!configCheckRequest_.isEmpty()) {
            FinishConfigWrite(WriteCheck::ConfigDifferences(configCheckRequest_, answer), true);
            break;
        }
        // The status asked right after the port opened.
        NoteStatusAnswer(answer.size() == TStatClass::RecordSize && answer[0] == Cmd::ReadStatus);
        break;
    }
    case _m_stat:
        HandleStatusAnswer();
        return;
    case _m_cfgWR:
        if (VerifyWritesOn()) {
            // Read back as a plain request: the configuration read of the link would take
            // the answer into the project. The write counts as running until it is compared.
            configCheckRequest_ = ConfigWriteRequest(project_.ZVcfg);
            worker->_done_ = _m_none;
            PutCommand(QByteArray(1, Cmd::ReadConfig));
            worker->SetMode(_m_send);
            return;
        }
        FinishConfigWrite({}, false);
        break;
    case _m_pltRD:
        GetPltDt();
        if (backupRead_ != _m_none) {
            TakeBackupRead(true);
            break;
        }
        RememberList(project_.PltBitList, project_.PltList.Records());
        listReadRunning_ = false;
        MarkListPartial(false);
        // The controller's whole list replaces whatever a damaged file held.
        project_.PltListDamaged = false;
        project_.PltListCounted = -1;
        project_.PltListSync = true;
        project_.TakeSourceFrom(project_.ZvStatus, project_.ZVcfg.nazwa());
        project_.Changed(ProjectChange::Read, ProjectPart::List);
        Label_status->Say(CountText(StatusText::RemotesRead, project_.PltList.size()),
                          StatusStrip::Tone::Done);
        break;
    case _m_pltWR:
    case _m_PltWREx:
        listWriteRunning_ = false;
        cutWrite_.reset();
        if (VerifyWritesOn()) {
            // The whole request is read back, a resumed write's first records too.
            worker->_done_ = _m_none;
            PutCommand(listWriteRequest_);
            worker->SetMode(_m_pltChk);
            listCheckRunning_ = true;
            return;
        }
        FinishListWrite({}, false);
        break;
    case _m_pltLead: {
        leadCheckRunning_ = false;
        const int held = WriteCheck::SameLead(listWriteRequest_, ReadAnswer());
        worker->_done_ = _m_none;
        SendListWriteFrom(held, true);
        return;
    }
    case _m_pltChk:
        listCheckRunning_ = false;
        FinishListWrite(WriteCheck::CheckList(listWriteRequest_, ReadAnswer()).positions, true);
        break;
    case _m_RD_LV: {
        // Read every few polls; the grid is repainted only when the bits changed.
        const QByteArray lvBits = ReadAnswer().mid(1);
        if (lvBits != project_.Plt_LV_List) {
            project_.Plt_LV_List = lvBits;
            project_.Changed(ProjectChange::Marks, ProjectPart::List);
        }
        break;
    }
    case _m_RD_bits:
        writeBits_ = ReadAnswer().mid(1);
        TakeBackupRead(true);
        break;
    default:
        break;
    }
    if (Link->Worker())
        Link->Worker()->_done_ = _m_none;
}

void TForm1::HandleStatusAnswer() {
    TRW_thread* worker = Link->Worker();
    ++statusAnswers_;
    const QByteArray answer = ReadAnswer();
    configPage->SetRawStatus(answer);
    project_.ZvStatus.SetData(answer, true);
    writeStatusFresh_ = writeStatusFresh_ || project_.ZvStatus.ValidData();
    if (project_.ZvStatus.Rx_cng())
        project_.Changed(ProjectChange::Marks, ProjectPart::List);
    ToggleActivityMark();
    NoteStatusAnswer(project_.ZvStatus.ValidData());
    configPage->RefreshOutputTypes();
    RefreshControllerLabel();
    worker->_done_ = _m_none;
    if (!passChecked) {
        worker->SetMode(_m_chkpass);
    } else if (!project_.ZVcfg.Readed()) {
        worker->SetMode(_m_cfgRd);
    } else if (statusAnswers_ > StatusAnswersPerLvRead) {
        statusAnswers_ = 0;
        worker->SetMode(_m_RD_LV);
    }
}

bool TForm1::CheckCommPassword(const QByteArray& answer) {
    switch (
        LinkRules::CheckCommPassword(answer, project_.ZVcfg.haslo(), project_.ZVcfg.haslo_bck())) {
    case LinkRules::PasswordCheck::Refused:
        return false;
    case LinkRules::PasswordCheck::Accepted:
        return true;
    case LinkRules::PasswordCheck::Differs:
        break;
    }
    const QString controllerPassword = LinkRules::ControllerPassword(answer);
    TFormKONF* konf = windows_->FormKONF;
    for (;;) {
        konf->Edit_pass->clear();
        if (ShowPanelDialog(konf->Panel_Pass) != 1)
            return false;
        if (konf->Edit_pass->text().trimmed() == controllerPassword) {
            project_.ZVcfg.setHaslo(controllerPassword);
            return true;
        }
        ShowSuperMessage2(ResourceText(64828), ResourceText(64813), QStringLiteral(" "),
                          ResourceText(64853), 2);
    }
}

void TForm1::GetPltDt() {
    QByteArray bits;
    QList<QByteArray> records;
    Link->tl.WithSlot(ExchangeSlots::Result,
                      [&](QByteArray& slot) { LinkRules::TakeListEntries(slot, bits, records); });
    if (backupRead_ != _m_none) {
        if (!bits.isEmpty()) {
            writeBits_ = bits;
            backupRecords_.clear();
        }
        backupRecords_ += records;
        return;
    }
    if (!bits.isEmpty()) {
        project_.PltBitList = bits;
        project_.PltList.clear();
    }
    for (const QByteArray& record : records)
        project_.PltList.Append(record);
}

bool TForm1::AskListWrite(const ::PltList& planned) {
    if (!AskDamagedListWrite())
        return false;
    if (listPartial_ && !Confirmed(PartialListQuestion, WriteButtonText))
        return false;
    if (planned.isEmpty()) {
        writeAllRemotes_ = false;
        return Confirmed(64811, 64808);
    }
    // Only edits go to a controller whose list this is; anything else is written whole.
    writeAllRemotes_ =
        !project_.PltListSync || !(project_.PltList.AnyEdited() || planned.AnyEdited());
    return !writeAllRemotes_ || Confirmed(64812, WriteButtonText);
}

void TForm1::StartListWrite() {
    if (!Link->Worker())
        return;
    project_.PltList = PlannedList();
    project_.Changed(ProjectChange::Arranged, ProjectPart::List);
    listWritePlanned_ = project_.PltList.Records();
    listWriteRequest_ =
        writeHeldRecords_
            ? LinkRules::ComposeListChanges(project_.PltList.Items(), *writeHeldRecords_)
            : LinkRules::ComposeListWrite(project_.PltList.Items(), writeAllRemotes_);
    // A write cut short goes on where the same controller holds it, for the same list: what
    // it holds of its front is read back first, since the record in flight may or may not
    // have been stored. A write that knows the controller's list sends what differs instead.
    const bool resuming = cutWrite_ && !writeHeldRecords_ &&
                          cutWrite_->typ == project_.ZvStatus.Typ() &&
                          cutWrite_->sn == project_.ZvStatus.ZVsn() &&
                          cutWrite_->planned == project_.PltList.Records();
    if (resuming)
        listWriteRequest_ = cutWrite_->request;
    listWriteExpected_.clear();
    for (const QByteArray& record : writeHeldRecords_.value_or(QList<QByteArray>()))
        listWriteExpected_.insert(TpilotClass(record).idx(), record.left(TpilotClass::RecordSize));
    for (const QByteArray& record : WriteCheck::Sent(listWriteRequest_).records)
        listWriteExpected_.insert(TpilotClass(record).idx(), record);
    if (resuming) {
        PutCommand(listWriteRequest_);
        leadCheckRunning_ = true;
        Link->Worker()->SetMode(_m_pltLead);
        return;
    }
    SendListWriteFrom(0, false);
}

void TForm1::SendListWriteFrom(int held, bool resumed) {
    cutWrite_.reset();
    listWriteBase_ = held;
    if (resumed) {
        // The next position as the grid's Lp. shows it, whatever order the grid is sorted in.
        const QList<QByteArray> sent = WriteCheck::Sent(listWriteRequest_).records;
        const int next = held < sent.size() ? TpilotClass(sent[held]).idx() : int(sent.size());
        Label_status->Say(held == 0 ? ResourceText(ResumedFromStartText)
                                    : QString::asprintf(qUtf8Printable(ResourceText(ResumedText)),
                                                        held, next + 1),
                          StatusStrip::Tone::Waiting);
    }
    PutCommand(WriteCheck::RestOfWrite(listWriteRequest_, listWriteBase_));
    listWriteRunning_ = true;
    Link->Worker()->SetMode(_m_PltWREx);
}

void TForm1::FirmwareGuard() {
    if (!Comm->Enabled() || project_.ZvStatus.TimeOuted() || project_.ZvStatus.FirmwareSupported())
        return;
    MBB_connClick();
    const QString text = ResourceText(64836) + QStringLiteral(": ") + project_.ZvStatus.Typstr() +
                         QStringLiteral(" v") + project_.ZvStatus.verdate() +
                         QStringLiteral(".\n") + ResourceText(64845);
    ShowSuperMessage2(ResourceText(64833), text, QStringLiteral(" "), ResourceText(64853), 2);
}
