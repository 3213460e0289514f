// The backup of a controller before "Wyślij dane" writes to it, and the changes shown first.
#include "app_windows.h"
#include "backup_list_dialog.h"
#include "backup_store.h"
#include "comm64.h"
#include "held_controllers.h"
#include "link_constants.h"
#include "link_rules.h"
#include "link_session.h"
#include "main_window.h"
#include "message_box.h"
#include "my_panel.h"
#include "panel_dialog.h"
#include "project_diff.h"
#include "settings_keys.h"
#include "settings_store.h"
#include "slot_bits.h"
#include "text_table.h"
#include "write_check.h"
#include "write_review.h"

#include <chrono>

#include <QDateTime>
#include <QTimer>

namespace {

constexpr int WriteTitle = 64807;
constexpr int OkText = 64853;
constexpr int BackupFailedText = 64894;
constexpr int NoChangesText = 64901;
constexpr int WriteButtonText = 64823;
constexpr int CancelText = 64838;
constexpr int OtherControllerText = 65151; // %s the project's controller, %s the connected one

bool SettingOn(const char* name) {
    return RegReadStr(InstallKey(), QLatin1String(name)) != QLatin1String("0");
}

void Say(int title, const QString& text) {
    ShowSuperMessage2(ResourceText(title), text, QStringLiteral(" "), ResourceText(OkText), 2);
}

void Say(int title, int text) {
    Say(title, ResourceText(text));
}

} // namespace

void TForm1::RememberList(const QByteArray& bits, const QList<QByteArray>& records) {
    held_.RememberList(project_.ZvStatus, bits, records);
}

bool TForm1::VerifyWritesOn() const {
    return SettingOn(SettingsKeys::VerifyWrites);
}

::PltList TForm1::PlannedList() const {
    return PlannedList(KeepPositionsOn());
}

bool TForm1::KeepPositionsOn() const {
    return RegReadStr(InstallKey(), QLatin1String(SettingsKeys::KeepPositions)) ==
           QLatin1String("1");
}

::PltList TForm1::PlannedList(bool keepPositions) const {
    ::PltList planned = project_.PltList;
    planned.RemoveEmpty();
    if (!keepPositions)
        planned.Renumber();
    return planned;
}

int TForm1::WriteSeconds(const ::PltList& planned, const QList<QByteArray>& held) const {
    const int records =
        int(WriteCheck::Sent(LinkRules::ComposeListChanges(planned.Items(), held)).records.size());
    const int cleared =
        SlotBits::Count(SlotBits::Minus(writeBits_, LinkRules::ListBits(planned.Items())));
    const int passes = VerifyWritesOn() ? 2 : 1;
    const auto line = (records + cleared) * passes * LinkConst::RecordOnTheLine;
    return int(std::chrono::ceil<std::chrono::seconds>(line).count());
}

void TForm1::StartBackupRead(TMode mode) {
    nextmodeList.prepend(_m_cfgWR);
    backupRecords_.clear();
    backupRead_ = mode;
    Link->Worker()->SetMode(mode);
}

void TForm1::TakeBackupRead(bool succeeded) {
    const TMode read = backupRead_;
    backupRead_ = _m_none;
    if (succeeded) {
        if (read == _m_pltRD)
            RememberList(writeBits_, backupRecords_);
        return;
    }
    // The write waiting for this read never starts; said once the link has settled.
    nextmodeList.clear();
    QTimer::singleShot(0, this, [] { Say(WriteTitle, BackupFailedText); });
}

bool TForm1::GuardWrite() {
    // The write waits at the front of the queue for what it is checked against: the
    // controller's status read since the write was asked for (its firmware and
    // identification: a status a file brought names another controller), its slot bits, then
    // its list unless the one remembered still matches those bits.
    if (!writeStatusFresh_) {
        nextmodeList.prepend(_m_cfgWR);
        Link->Worker()->SetMode(_m_stat);
        return false;
    }
    const auto stop = [this](int text) {
        nextmodeList.clear();
        if (text)
            Say(WriteTitle, text);
        return false;
    };
    if (!project_.ZvStatus.FirmwareSupported()) {
        nextmodeList.clear();
        FirmwareGuard();
        return false;
    }
    if (!SameControllerOrConfirmed())
        return stop(0);
    if (writeBits_.isEmpty()) {
        StartBackupRead(_m_RD_bits);
        return false;
    }
    const HeldControllers::List* held = held_.ListOf(project_.ZvStatus, writeBits_);
    if (!held && SettingOn(SettingsKeys::BackupListRead)) {
        StartBackupRead(_m_pltRD);
        return false;
    }
    TCfgClass heldConfig;
    heldConfig.SetData(held_.Config());
    ::PltList heldList([this] { return project_.ZvStatus.Typ(); });
    if (held)
        for (const QByteArray& record : held->records)
            heldList.Append(record);
    const auto changes = [&](bool keepPositions) {
        ProjectDiff::Comparison out;
        ProjectDiff::CompareConfigs(heldConfig, project_.ZVcfg, out);
        if (held)
            ProjectDiff::CompareRemotes(heldList, PlannedList(keepPositions), out);
        return out;
    };
    const bool keepPositions = KeepPositionsOn();
    const ::PltList planned = PlannedList(keepPositions);
    const ProjectDiff::Comparison comparison = changes(keepPositions);
    const bool showChanges = SettingOn(SettingsKeys::ShowChanges);
    // Only a list known to be the controller's can show that nothing would change.
    if (showChanges && held && comparison.Empty())
        return stop(NoChangesText);
    if (!AskListWrite(planned))
        return stop(0);
    const int unreadCleared =
        held ? -1
             : SlotBits::Count(SlotBits::Minus(writeBits_, LinkRules::ListBits(planned.Items())));
    // Renumbering moves every remote after a gap: the page offers to leave them in place.
    WriteReview::PositionsOffer offer;
    const ::PltList kept = PlannedList(true);
    const ::PltList renumbered = PlannedList(false);
    const bool offered =
        held && LinkRules::ListBits(kept.Items()) != LinkRules::ListBits(renumbered.Items());
    if (offered) {
        offer.keptSeconds = WriteSeconds(kept, held->records);
        offer.renumberedSeconds = WriteSeconds(renumbered, held->records);
        offer.kept = keepPositions;
        offer.changes = changes;
    }
    if (showChanges &&
        !WriteReview::ConfirmChanges(this, comparison, unreadCleared, offered ? &offer : nullptr))
        return stop(0);
    if (offered)
        RegWriteStr(InstallKey(), QLatin1String(SettingsKeys::KeepPositions),
                    offer.kept ? QStringLiteral("1") : QStringLiteral("0"));
    // The link may have ended while the user was asked: nothing is written, so no backup.
    if (!Link->Worker())
        return stop(0);
    // What the controller holds is known: the write sends only what differs from it.
    writeHeldRecords_.reset();
    if (held)
        writeHeldRecords_ = held->records;
    QString error;
    writeBackup_ =
        WriteReview::SaveBackup(GetDataFilePath(), windows_->keys.Fpss, heldConfig,
                                project_.ZvStatus, heldList, QDateTime::currentDateTime(), &error);
    if (writeBackup_.isEmpty()) {
        nextmodeList.clear();
        Say(WriteTitle, ResourceText(BackupFailedText) + QLatin1Char('\n') + error);
        return false;
    }
    return true;
}

bool TForm1::SameControllerOrConfirmed() {
    const TStatClass& source = project_.SourceStatus;
    const TStatClass& connected = project_.ZvStatus;
    if (otherControllerAsked_ || !LinkRules::AnotherController(source, connected))
        return true;
    TCfgClass connectedConfig;
    connectedConfig.SetData(held_.Config());
    const QString question = QString::asprintf(
        qUtf8Printable(ResourceText(OtherControllerText)),
        qUtf8Printable(LinkRules::ControllerIdentity(source, project_.SourceName)),
        qUtf8Printable(LinkRules::ControllerIdentity(connected, connectedConfig.nazwa())));
    otherControllerAsked_ = true;
    if (ShowSuperMessage2(ResourceText(WriteTitle), question, ResourceText(WriteButtonText),
                          ResourceText(CancelText), 2) != _mrBtn1)
        return false;
    // Its list is not this controller's: written whole, never as edits of it.
    project_.PltListSync = false;
    return true;
}

void TForm1::PruneBackups() {
    if (!writeBackup_.isEmpty())
        Backups::Prune(writeBackup_, {project_.ZVfilename});
    writeBackup_.clear();
}

void TForm1::MP_BackupsClick() {
    if (MenuOpen()) {
        SetMenuOpen(false);
        MP_Backups->SetSelected(false);
    }
    TFormBackups page(this);
    const bool connected = Comm->Enabled() && project_.ZvStatus.ValidData();
    page.Fill(Backups::FolderIn(GetDataFilePath()),
              connected ? Backups::ControllerTag(project_.ZvStatus) : QString(),
              windows_->keys.Fpss);
    if (ShowPanelDialog(page.Panel_Backups) != 1 || page.SelectedFile().isEmpty() ||
        !MayReplaceProject())
        return;
    OpenProjectFile(page.SelectedFile());
}
