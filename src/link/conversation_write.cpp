// A write: the guard before its first byte (fresh status, firmware, the other controller, what
// the controller holds, the questions, the backup), then the configuration, the list, their
// read-back and the resume of a cut list write.
#include "conversation.h"
#include "device/frame.h"
#include "device/slot_bits.h"
#include "files/backup_store.h"
#include "link_constants.h"
#include "link_rules.h"
#include "write_check.h"

#include <QDateTime>
#include <chrono>

using namespace WorkerModes;

PltList Conversation::PlannedList(bool keepPositions) const {
    PltList planned = *plan_->list;
    planned.RemoveEmpty();
    if (!keepPositions)
        planned.Renumber();
    return planned;
}

int Conversation::WriteSeconds(const PltList& planned, const QList<QByteArray>& held,
                               bool verify) const {
    const int records =
        int(WriteCheck::Sent(LinkRules::ComposeListChanges(planned.Items(), held)).records.size());
    const int cleared =
        SlotBits::Count(SlotBits::Minus(writeBits_, LinkRules::ListBits(planned.Items())));
    const int passes = verify ? 2 : 1;
    const auto line = (records + cleared) * passes * LinkConst::RecordOnTheLine;
    return int(std::chrono::ceil<std::chrono::seconds>(line).count());
}

void Conversation::StartBackupRead(TMode mode, TMode step) {
    queue_.prepend(step);
    backupRecords_.clear();
    backupRead_ = mode;
    session_.Worker()->SetMode(mode);
}

void Conversation::TakeBackupRead(bool succeeded) {
    const TMode read = backupRead_;
    backupRead_ = _m_none;
    if (succeeded) {
        if (read == _m_pltRD)
            RememberList(writeBits_, backupRecords_);
        return;
    }
    // The write waiting for this read never starts.
    queue_.clear();
    emit BackupFailed(QString());
    StopWrite(false);
}

bool Conversation::GuardWrite(TMode step) {
    if (guarded_)
        return true;
    // The write waits at the front of the queue for what it is checked against: the
    // controller's status read since the write was asked for (its firmware and
    // identification: a status a file brought names another controller), its slot bits, then
    // its list unless the one remembered still matches those bits.
    if (!writeStatusFresh_) {
        queue_.prepend(step);
        session_.Worker()->SetMode(_m_stat);
        return false;
    }
    const auto stop = [this] {
        queue_.clear();
        StopWrite(false);
        return false;
    };
    if (!status_.FirmwareSupported()) {
        Close();
        emit FirmwareRefused(status_);
        return false;
    }
    if (!SameControllerOrConfirmed())
        return stop();
    if (writeBits_.isEmpty()) {
        StartBackupRead(_m_RD_bits, step);
        return false;
    }
    const HeldControllers::List* held = held_.ListOf(status_, writeBits_);
    if (!held && plan_->backupListRead) {
        StartBackupRead(_m_pltRD, step);
        return false;
    }
    TCfgClass heldConfig;
    heldConfig.SetData(held_.Config());
    PltList heldList([typ = status_.Typ()] { return typ; });
    if (held)
        for (const QByteArray& record : held->records)
            heldList.Append(record);
    const bool listed = plan_->list.has_value();
    const auto changes = [&](bool keepPositions) {
        ProjectDiff::Comparison out;
        if (plan_->config)
            ProjectDiff::CompareConfigs(heldConfig, *plan_->config, out);
        if (held && listed)
            ProjectDiff::CompareRemotes(heldList, PlannedList(keepPositions), out);
        return out;
    };
    const ProjectDiff::Comparison comparison = changes(plan_->keepPositions);
    // Only a list known to be the controller's can show that nothing would change.
    if (plan_->showChanges && held && comparison.Empty()) {
        emit NothingToWrite();
        return stop();
    }
    int unreadCleared = -1;
    LinkQuestions::PositionsOffer offer;
    bool offered = false;
    if (listed) {
        const PltList planned = PlannedList(plan_->keepPositions);
        if (!AskListQuestions(planned))
            return stop();
        if (!held)
            unreadCleared =
                SlotBits::Count(SlotBits::Minus(writeBits_, LinkRules::ListBits(planned.Items())));
        // Renumbering moves every remote after a gap: the page offers to leave them in place.
        const PltList kept = PlannedList(true);
        const PltList renumbered = PlannedList(false);
        offered =
            held && LinkRules::ListBits(kept.Items()) != LinkRules::ListBits(renumbered.Items());
        if (offered) {
            offer.keptSeconds = WriteSeconds(kept, held->records, plan_->verify);
            offer.renumberedSeconds = WriteSeconds(renumbered, held->records, plan_->verify);
            offer.kept = plan_->keepPositions;
            offer.changes = changes;
        }
    }
    if (plan_->showChanges) {
        asking_ = true;
        const bool confirmed =
            questions_.ReviewChanges(comparison, unreadCleared, offered ? &offer : nullptr);
        asking_ = false;
        if (!confirmed)
            return stop();
        if (offered)
            plan_->keepPositions = offer.kept;
    }
    // The link may have ended while the user was asked: nothing is written, so no backup.
    if (!Running())
        return stop();
    // What the controller holds is known: the write sends only what differs from it.
    writeHeldRecords_.reset();
    if (held)
        writeHeldRecords_ = held->records;
    QString error;
    const QString backup = Backups::Save(plan_->backupFolder, plan_->backupKey, heldConfig, status_,
                                         heldList, QDateTime::currentDateTime(), &error);
    if (backup.isEmpty()) {
        emit BackupFailed(error);
        return stop();
    }
    emit BackupSaved(backup);
    guarded_ = true;
    return true;
}

bool Conversation::AskListQuestions(const PltList& planned) {
    struct Asking {
        bool& flag;
        explicit Asking(bool& f)
            : flag(f) {
            flag = true;
        }
        ~Asking() { flag = false; }
    } asking(asking_);
    if (plan_->listDamaged &&
        !questions_.WriteDamagedList(int(plan_->list->size()), plan_->listCounted))
        return false;
    if (plan_->listPartial && !questions_.WriteCutShortList())
        return false;
    if (planned.isEmpty()) {
        writeAllRemotes_ = false;
        return questions_.WriteEmptyList();
    }
    // Only edits go to a controller whose list this is; anything else is written whole. A
    // write cut short of this list on this controller was confirmed then: only its rest goes.
    writeAllRemotes_ = !plan_->listSync || !(plan_->list->AnyEdited() || planned.AnyEdited());
    return !writeAllRemotes_ || ContinuesCutWrite(planned.Records()) || questions_.WriteWholeList();
}

bool Conversation::ContinuesCutWrite(const QList<QByteArray>& planned) const {
    return cutWrite_ && cutWrite_->typ == status_.Typ() && cutWrite_->sn == status_.ZVsn() &&
           cutWrite_->planned == planned;
}

bool Conversation::SameControllerOrConfirmed() {
    if (otherControllerAsked_ || !LinkRules::AnotherController(plan_->sourceStatus, status_))
        return true;
    TCfgClass connectedConfig;
    connectedConfig.SetData(held_.Config());
    otherControllerAsked_ = true;
    asking_ = true;
    const bool confirmed = questions_.WriteToAnotherController(
        LinkRules::ControllerIdentity(plan_->sourceStatus, plan_->sourceName),
        LinkRules::ControllerIdentity(status_, connectedConfig.nazwa()));
    asking_ = false;
    if (!confirmed)
        return false;
    // Its list is not this controller's: written whole, never as edits of it.
    plan_->listSync = false;
    return true;
}

void Conversation::StartConfigWrite() {
    configWritten_ = plan_->config->GetData();
    SetRequest(QByteArray(1, Cmd::WriteConfig) + configWritten_.mid(1));
    configWriteRunning_ = true;
    session_.Worker()->SetMode(_m_cfgWR);
}

void Conversation::StartListWrite() {
    if (!Running())
        return;
    const PltList planned = PlannedList(plan_->keepPositions);
    emit ListPlanned(planned);
    listWritePlanned_ = planned.Records();
    const bool whole = plan_->resume;
    listWriteRequest_ =
        writeHeldRecords_ && !whole
            ? LinkRules::ComposeListChanges(planned.Items(), *writeHeldRecords_)
            : LinkRules::ComposeListWrite(planned.Items(), whole || writeAllRemotes_);
    // A write cut short goes on where the same controller holds it, for the same list: what
    // it holds of its front is read back first, since the record in flight may or may not
    // have been stored. A write that knows the controller's list sends what differs instead.
    const bool resumingCut = !writeHeldRecords_ && ContinuesCutWrite(listWritePlanned_);
    if (resumingCut)
        listWriteRequest_ = cutWrite_->request;
    listWriteExpected_.clear();
    if (!whole)
        for (const QByteArray& record : writeHeldRecords_.value_or(QList<QByteArray>()))
            listWriteExpected_.insert(TpilotClass(record).idx(),
                                      record.left(TpilotClass::RecordSize));
    for (const QByteArray& record : WriteCheck::Sent(listWriteRequest_).records)
        listWriteExpected_.insert(TpilotClass(record).idx(), record);
    if (resumingCut || whole) {
        SetRequest(listWriteRequest_);
        leadCheckRunning_ = true;
        session_.Worker()->SetMode(_m_pltLead);
        return;
    }
    SendListWriteFrom(0, false);
}

void Conversation::SendListWriteFrom(int held, bool resumed) {
    cutWrite_.reset();
    listWriteBase_ = held;
    if (resumed) {
        const QList<QByteArray> sent = WriteCheck::Sent(listWriteRequest_).records;
        const int next = held < sent.size() ? TpilotClass(sent[held]).idx() : int(sent.size());
        emit WriteResumed(held, next);
    }
    SetRequest(WriteCheck::RestOfWrite(listWriteRequest_, listWriteBase_));
    listWriteRunning_ = true;
    session_.Worker()->SetMode(_m_PltWREx);
}

void Conversation::FinishConfigWrite(const QList<int>& differing, bool verified) {
    configWriteRunning_ = false;
    configCheckRequest_.clear();
    if (differing.isEmpty())
        held_.RememberConfig(configWritten_);
    emit ConfigWritten({configWritten_, differing, verified});
    if (plan_ && !plan_->list)
        StopWrite(true);
}

void Conversation::FinishListWrite(const QList<int>& differing, bool verified) {
    const WriteCheck::SentList sent = WriteCheck::Sent(listWriteRequest_);
    if (differing.isEmpty())
        RememberList(sent.bits, listWritePlanned_);
    else
        held_.ForgetList(status_);
    ListWriteResult result;
    result.bits = sent.bits;
    result.planned = listWritePlanned_;
    result.sentRecords = int(sent.records.size());
    result.expected = listWriteExpected_;
    result.differing = differing;
    result.verified = verified;
    emit ListWritten(result);
    if (plan_)
        StopWrite(true);
}

void Conversation::StopWrite(bool finished) {
    plan_.reset();
    guarded_ = false;
    emit WriteEnded(finished);
    emit TransferChanged();
}
