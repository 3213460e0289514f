#include "conversation.h"

#include "device/frame.h"
#include "device/hex_dump.h"
#include "link_constants.h"
#include "link_rules.h"
#include "log/diagnostic_log.h"
#include "write_check.h"

#include <algorithm>

using namespace WorkerModes;

namespace {

using namespace std::chrono_literals;

// A controller left alone is asked for its status this long after its last answer.
constexpr auto IdleBeforePoll = 240ms;
// A password question put off (the settings pages hold its window) is asked again after this.
constexpr auto PasswordRetry = 80ms;
constexpr int StatusAnswersPerMarksRead = 5;

bool Failed(TState state) {
    return state == _s_err || state == _s_noData || state == _s_end;
}

// A command of a list read or of a write waits in the queue.
bool UserCommandQueued(const QList<TMode>& queue) {
    return std::any_of(queue.cbegin(), queue.cend(), [](TMode mode) {
        return mode == _m_pltRD || mode == _m_cfgWR || mode == _m_PltWREx;
    });
}

} // namespace

Conversation::Conversation(LinkQuestions& questions, QObject* parent)
    : QObject(parent)
    , questions_(questions) {
    qRegisterMetaType<TransferCut>();
    port_.setObjectName(QStringLiteral("Comm"));
    port_.setBaudRate(TComm64::cbr19200);
    port_.setDatabits(TComm64::da8);
    port_.setParity(TComm64::paNone);
    port_.setStopbits(TComm64::sb1_0);
    port_.setMonitorEvents(TComm64::evRxChar);
    poll_.setSingleShot(true);
    poll_.setInterval(IdleBeforePoll);
    connect(&poll_, &QTimer::timeout, this, &Conversation::Poll);
    connect(&session_, &LinkSession::News, this, &Conversation::OnNews);
    connect(&session_, &LinkSession::LinkLost, this, [this] {
        // A hang-up is a disconnect nobody asked for.
        ReportCuts();
        ForgetController(false);
        emit LineLost();
        emit TransferChanged();
    });
}

Conversation::~Conversation() {
    session_.StopLink();
}

bool Conversation::Open(bool configKnown) {
    ForgetController(configKnown);
    // Opens the port and raises its control lines first.
    if (!StartWorker())
        return false;
    Queue(_m_chkpass);
    SetRequest(QByteArray(1, Cmd::ReadStatus));
    session_.Worker()->SetMode(_m_send);
    return true;
}

void Conversation::Close() {
    StopWorker();
    port_.Close();
    ForgetController(false);
}

void Conversation::ForgetController(bool configKnown) {
    configRead_ = configKnown;
    passChecked_ = false;
    answering_ = false;
}

void Conversation::NoteAnswering() {
    if (answering_)
        return;
    answering_ = true;
    emit Answering();
}

bool Conversation::StartWorker() {
    if (!session_.StartLink())
        return false;
    session_.Worker()->_mode_ = _m_none;
    return true;
}

void Conversation::StopWorker() {
    ReportCuts();
    session_.StopLink();
    poll_.stop();
    emit TransferChanged();
}

void Conversation::ReportCuts() {
    if (listCheckRunning_ || !configCheckRequest_.isEmpty()) {
        // The controller acknowledged each record and the configuration as they went, as a
        // write without the check counts them done; only the proof is missing.
        if (!configCheckRequest_.isEmpty())
            FinishConfigWrite({}, false);
        if (listCheckRunning_) {
            listCheckRunning_ = false;
            FinishListWrite({}, false);
        }
        emit Cut({TransferCut::What::Check});
    }
    if (listReadRunning_) {
        listReadRunning_ = false;
        emit Cut({TransferCut::What::ListRead});
    }
    if (listWriteRunning_) {
        listWriteRunning_ = false;
        // The controller holds part of each list now: neither the remembered one nor the one
        // in memory is its list, so the next write reads it again for the backup. The records
        // it acknowledged are the front of the request: the next write to the same controller
        // of the same list goes on after them.
        held_.ForgetList(status_);
        const int acknowledged = listWriteBase_ + session_.RecordsWritten();
        cutWrite_ = CutWrite{status_.Typ(), status_.ZVsn(), listWritePlanned_, listWriteRequest_};
        emit Cut({TransferCut::What::ListWrite, acknowledged,
                  int(WriteCheck::Sent(listWriteRequest_).records.size())});
    }
    // Cut while the front of a cut write was read back: nothing was written, and the cut
    // write stays to be resumed.
    leadCheckRunning_ = false;
    if (configWriteRunning_) {
        configWriteRunning_ = false;
        configCheckRequest_.clear();
        emit Cut({TransferCut::What::ConfigWrite});
    }
    if (backupRead_ != _m_none)
        TakeBackupRead(false);
    if (plan_)
        StopWrite(false);
    queue_.clear();
}

void Conversation::Queue(TMode mode) {
    if (!queue_.contains(mode))
        queue_.append(mode);
}

void Conversation::SetRequest(const QByteArray& request) {
    session_.tl.Set(ExchangeSlots::Request, request);
}

QByteArray Conversation::Answer() const {
    return session_.tl.Get(ExchangeSlots::Result);
}

bool Conversation::Idle() const {
    const TRW_thread* worker = session_.Worker();
    return worker && worker->_mode_ == _m_none && worker->GetMode() == _m_none &&
           worker->_done_ == _m_none;
}

bool Conversation::TransferUnderWay() const {
    return listReadRunning_ || plan_.has_value() || UserCommandQueued(queue_);
}

bool Conversation::ListTransferRunning() const {
    const TRW_thread* worker = session_.Worker();
    if (!worker)
        return false;
    const TMode mode = worker->GetMode();
    return mode == _m_pltRD || mode == _m_PltWREx || mode == _m_pltChk || mode == _m_pltLead;
}

void Conversation::ReadList() {
    Queue(_m_chkpass);
    configRead_ = false;
    Queue(_m_stat);
    Queue(_m_pltRD);
    emit TransferChanged();
    OnNews();
}

void Conversation::Write(const WritePlan& plan) {
    Queue(_m_chkpass);
    // What the controller holds, and which controller it is, is read again for every write.
    plan_ = plan;
    guarded_ = false;
    writeBits_.clear();
    writeStatusFresh_ = false;
    otherControllerAsked_ = false;
    if (plan.config)
        Queue(_m_cfgWR);
    if (plan.list)
        Queue(_m_PltWREx);
    emit TransferChanged();
    OnNews();
}

void Conversation::StartLearning() {
    if (TRW_thread* worker = session_.Worker())
        worker->SetMode(_m_newplt);
}

void Conversation::StopLearning() {
    if (TRW_thread* worker = session_.Worker())
        worker->break_it = true;
}

void Conversation::SendRaw(const QByteArray& request) {
    if (!Running())
        return;
    SetRequest(request);
    session_.Worker()->SetMode(_m_send);
}

void Conversation::WriteDefaultList() {
    if (TRW_thread* worker = session_.Worker())
        worker->SetMode(_m_wrdef);
}

void Conversation::OnNews() {
    if (asking_ || !Running())
        return;
    if (Failed(session_.state.load())) {
        ReportFailure();
        return;
    }
    if (const QByteArray notice = session_.tl.Take(ExchangeSlots::NewRemote); !notice.isEmpty())
        emit RemoteHeard(notice);
    ShowProgress();
    if (session_.Worker()->GetMode() == _m_pltRD)
        TakeListEntries();
    HandleDone();
    TakeNext();
    if (Idle())
        SchedulePoll();
    emit TransferChanged();
}

void Conversation::ReportFailure() {
    // A failed configuration write says so itself; any other command of the user's is
    // dropped with the queue.
    const bool dropped = !configWriteRunning_ && UserCommandQueued(queue_);
    StopWorker();
    session_.state = _s_nil;
    passChecked_ = false;
    emit NoAnswer(dropped);
    if (port_.Enabled() && StartWorker())
        SchedulePoll();
}

void Conversation::ShowProgress() {
    const TRW_thread* worker = session_.Worker();
    Transfer transfer = Transfer::ListRead;
    switch (worker->GetMode()) {
    case _m_pltRD:
        transfer = backupRead_ == _m_pltRD ? Transfer::BackupRead : Transfer::ListRead;
        break;
    case _m_PltWREx:
        transfer = Transfer::ListWrite;
        break;
    case _m_pltChk:
        transfer = Transfer::Check;
        break;
    case _m_pltLead:
        transfer = Transfer::LeadCheck;
        break;
    case _m_wrdef:
        transfer = Transfer::DefaultList;
        break;
    default:
        return;
    }
    emit Progress(transfer, worker->progresPos(), int(worker->progresMX()));
    emit Activity();
}

void Conversation::SchedulePoll() {
    if (!poll_.isActive())
        poll_.start();
}

void Conversation::Poll() {
    // A queue waits for the configuration read after the port opened, which the polls bring.
    if (asking_ || !Idle() || (!queue_.isEmpty() && configRead_))
        return;
    session_.Worker()->SetMode(passChecked_ ? _m_stat : _m_chkpass);
}

void Conversation::TakeNext() {
    // A result not yet handled stays: a new request would let the worker clear it.
    if (!configRead_ || queue_.isEmpty() || !Idle())
        return;
    const TMode next = queue_.takeFirst();
    if (next == _m_cfgWR) {
        if (GuardWrite(next))
            StartConfigWrite();
    } else if (next == _m_PltWREx) {
        if (GuardWrite(next))
            StartListWrite();
    } else {
        listReadRunning_ = listReadRunning_ || next == _m_pltRD;
        if (next == _m_pltRD) {
            readBits_.clear();
            readRecords_.clear();
        }
        session_.Worker()->SetMode(next);
    }
}

void Conversation::TakeListEntries() {
    QByteArray bits;
    QList<QByteArray> records;
    session_.tl.WithSlot(ExchangeSlots::Result, [&](QByteArray& slot) {
        LinkRules::TakeListEntries(slot, bits, records);
    });
    if (backupRead_ != _m_none) {
        if (!bits.isEmpty()) {
            writeBits_ = bits;
            backupRecords_.clear();
        }
        backupRecords_ += records;
        return;
    }
    if (!bits.isEmpty()) {
        readBits_ = bits;
        readRecords_.clear();
    }
    readRecords_ += records;
    if (!bits.isEmpty() || !records.isEmpty())
        emit ListReading(bits, records);
}

void Conversation::HandleDone() {
    TRW_thread* worker = session_.Worker();
    const TMode done = worker->_done_.load();
    switch (done) {
    case _m_chkpass:
    case _m_cfgRd:
        HandleConfigAnswer(done);
        return;
    case _m_send: {
        const QByteArray answer = Answer();
        if (!answer.isEmpty())
            DiagLog::Log(QStringLiteral("RX: ") + MaskedRecordHex(answer));
        if (!configCheckRequest_.isEmpty()) {
            FinishConfigWrite(WriteCheck::ConfigDifferences(configCheckRequest_, answer), true);
            break;
        }
        // The status asked right after the port opened, or a request of the service page.
        if (answer.size() == TStatClass::RecordSize && answer[0] == Cmd::ReadStatus)
            NoteAnswering();
        break;
    }
    case _m_stat:
        HandleStatusAnswer();
        return;
    case _m_cfgWR:
        if (plan_ && plan_->verify) {
            // Read back as a plain request: the configuration read would take the answer
            // into the project. The write counts as running until it is compared.
            configCheckRequest_ = QByteArray(1, Cmd::WriteConfig) + configWritten_.mid(1);
            worker->_done_ = _m_none;
            SetRequest(QByteArray(1, Cmd::ReadConfig));
            worker->SetMode(_m_send);
            return;
        }
        FinishConfigWrite({}, false);
        break;
    case _m_pltRD:
        TakeListEntries();
        if (backupRead_ != _m_none) {
            TakeBackupRead(true);
            break;
        }
        listReadRunning_ = false;
        RememberList(readBits_, readRecords_);
        emit ListRead(int(readRecords_.size()));
        break;
    case _m_pltWR:
    case _m_PltWREx:
        listWriteRunning_ = false;
        cutWrite_.reset();
        if (plan_ && plan_->verify) {
            // What this run sent is read back: a resumed write's front was just compared.
            worker->_done_ = _m_none;
            SetRequest(WriteCheck::RestOfWrite(listWriteRequest_, listWriteBase_));
            worker->SetMode(_m_pltChk);
            listCheckRunning_ = true;
            return;
        }
        FinishListWrite({}, false);
        break;
    case _m_pltLead: {
        leadCheckRunning_ = false;
        const int held = WriteCheck::SameLead(listWriteRequest_, Answer());
        worker->_done_ = _m_none;
        SendListWriteFrom(held, true);
        return;
    }
    case _m_pltChk:
        listCheckRunning_ = false;
        FinishListWrite(WriteCheck::CheckList(
                            WriteCheck::RestOfWrite(listWriteRequest_, listWriteBase_), Answer())
                            .positions,
                        true);
        break;
    case _m_RD_LV: {
        // Read every few polls; reported only when the bits changed.
        const QByteArray marks = Answer().mid(1);
        if (marks != marks_) {
            marks_ = marks;
            emit MarksRead(marks);
        }
        break;
    }
    case _m_RD_bits:
        writeBits_ = Answer().mid(1);
        TakeBackupRead(true);
        break;
    default:
        break;
    }
    if (TRW_thread* still = session_.Worker())
        still->_done_ = _m_none;
}

void Conversation::HandleConfigAnswer(TMode done) {
    const QByteArray answer = Answer();
    emit ConfigAnswered(answer);
    bool later = false;
    const bool accepted = PasswordAccepted(answer, later);
    if (!Running())
        return; // the link ended while the user was asked: the answer is stale
    if (later) {
        // The answer stays unhandled, so the link asks nothing else until it is taken.
        QTimer::singleShot(PasswordRetry, this, &Conversation::OnNews);
        return;
    }
    passChecked_ = accepted;
    if (!accepted) {
        Close();
        emit PasswordRefused();
        return;
    }
    held_.RememberConfig(answer);
    if (done == _m_cfgRd) {
        configRead_ = true;
        emit ConfigRead(answer);
    }
    session_.Worker()->_done_ = _m_none;
}

bool Conversation::PasswordAccepted(const QByteArray& answer, bool& later) {
    const LinkQuestions::Passwords held = questions_.HeldPasswords();
    switch (LinkRules::CheckCommPassword(answer, held.current, held.saved)) {
    case LinkRules::PasswordCheck::Refused:
        return false;
    case LinkRules::PasswordCheck::Accepted:
        return true;
    case LinkRules::PasswordCheck::Differs:
        break;
    }
    const QString password = LinkRules::ControllerPassword(answer);
    asking_ = true;
    const LinkQuestions::Answer given = questions_.AskPassword(password);
    asking_ = false;
    later = given == LinkQuestions::Answer::Later;
    if (given != LinkQuestions::Answer::Yes)
        return false;
    // The write under way sends the password the user just gave.
    if (plan_ && plan_->config)
        plan_->config->setHaslo(password);
    return true;
}

void Conversation::HandleStatusAnswer() {
    TRW_thread* worker = session_.Worker();
    ++statusAnswers_;
    const QByteArray answer = Answer();
    status_.SetData(answer, true);
    writeStatusFresh_ = writeStatusFresh_ || status_.ValidData();
    emit StatusRead(answer);
    emit Activity();
    if (status_.ValidData())
        NoteAnswering();
    worker->_done_ = _m_none;
    if (status_.ValidData() && !status_.FirmwareSupported()) {
        Close();
        emit FirmwareRefused(status_);
        return;
    }
    if (!passChecked_) {
        worker->SetMode(_m_chkpass);
    } else if (!configRead_) {
        worker->SetMode(_m_cfgRd);
    } else if (statusAnswers_ > StatusAnswersPerMarksRead) {
        statusAnswers_ = 0;
        worker->SetMode(_m_RD_LV);
    }
}

void Conversation::RememberList(const QByteArray& bits, const QList<QByteArray>& records) {
    held_.RememberList(status_, bits, records);
}
