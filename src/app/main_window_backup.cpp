// The backup of a controller before "Wyślij dane" writes to it, and the changes shown first.
#include "app_windows.h"
#include "backup_list_dialog.h"
#include "backup_store.h"
#include "changes_dialog.h"
#include "comm64.h"
#include "link_session.h"
#include "main_window.h"
#include "message_box.h"
#include "my_panel.h"
#include "panel_dialog.h"
#include "project_diff.h"
#include "settings_keys.h"
#include "settings_store.h"
#include "text_table.h"

#include <QDateTime>
#include <QTimer>

namespace {

constexpr int WriteTitle = 64807;
constexpr int OkText = 64853;
constexpr int BackupFailedText = 64894;
constexpr int NoChangesText = 64901;

// Only a stored "0" turns a setting off; any other value counts as on.
bool SettingOn(const char* name) {
    return RegReadStr(InstallKey(), QLatin1String(name)) != QLatin1String("0");
}

void Say(int title, int text) {
    ShowSuperMessage2(ResourceText(title), ResourceText(text), QStringLiteral(" "),
                      ResourceText(OkText), 2);
}

} // namespace

QString TForm1::ControllerKey() const {
    return ZvStatus.ZVsn();
}

void TForm1::RememberConfig(const QByteArray& config) {
    heldConfig_ = config;
}

// Lists are held per controller serial, and only while the status is valid, so a list read without
// a valid status is not kept.
void TForm1::RememberList(const QList<QByteArray>& records) {
    if (ZvStatus.ValidData())
        heldLists_[ControllerKey()] = records;
}

QList<QByteArray> TForm1::ListRecords() const {
    QList<QByteArray> records;
    for (const TpilotClass& remote : PltList.Items())
        records.append(remote.GetData());
    return records;
}

void TForm1::TakeBackupRead(bool succeeded) {
    backupReadRunning_ = false;
    if (succeeded) {
        // The records collected during the read become the held list of the controller now
        // connected.
        RememberList(backupRecords_);
        return;
    }
    // The write waiting for this read never starts; said once the link has settled.
    nextmodeList.clear();
    QTimer::singleShot(0, this, [] { Say(WriteTitle, BackupFailedText); });
}

// Returns true only after a backup of the held config and list is saved and, when changes are
// shown, the user accepts them and the link still has a worker.
bool TForm1::GuardWrite() {
    // The write waits at the front of the queue for what the backup needs: the controller's
    // status (its identification), then its list.
    if (!ZvStatus.ValidData()) {
        nextmodeList.prepend(_m_cfgWR);
        Link->Worker()->SetMode(_m_stat);
        return false;
    }
    // Read once per controller: a controller that already has a held list, or any controller while
    // the backup read is switched off, goes on to the save with whatever is held.
    if (!heldLists_.contains(ControllerKey()) && SettingOn(SettingsKeys::BackupListRead)) {
        nextmodeList.prepend(_m_cfgWR);
        backupRecords_.clear();
        backupReadRunning_ = true;
        Link->Worker()->SetMode(_m_pltRD);
        return false;
    }
    // The backup is built from what was last remembered from the controller, not from the project.
    TCfgClass heldConfig;
    heldConfig.SetData(heldConfig_);
    ::PltList heldList([this] { return ZvStatus.Typ(); });
    for (const QByteArray& record : heldLists_.value(ControllerKey()))
        heldList.Append(record);
    // An empty path from Save means it failed; the write is then dropped.
    if (Backups::Save(Backups::FolderIn(GetDataFilePath()), windows_->keys.Fpss, heldConfig,
                      ZvStatus, heldList, QDateTime::currentDateTime())
            .isEmpty()) {
        nextmodeList.clear();
        Say(WriteTitle, BackupFailedText);
        return false;
    }
    if (!SettingOn(SettingsKeys::ShowChanges))
        return true;
    ::PltList planned = PltList;
    // planned is a copy, so emptying and renumbering it for the comparison leave the project list
    // as it is.
    planned.RemoveEmpty();
    planned.Renumber();
    ProjectDiff::Comparison comparison;
    ProjectDiff::CompareConfigs(heldConfig, ZVcfg, comparison);
    ProjectDiff::CompareRemotes(heldList, planned, comparison);
    // Nothing differs: the write is dropped and the user is told.
    if (comparison.Empty()) {
        nextmodeList.clear();
        Say(WriteTitle, NoChangesText);
        return false;
    }
    TFormChanges page(this);
    page.Fill(comparison);
    // Any result but 1 cancels the write.
    if (ShowPanelDialog(page.Panel_Changes) != 1) {
        nextmodeList.clear();
        return false;
    }
    // With no worker left, false is returned without clearing the queue.
    return Link->Worker() != nullptr;
}

void TForm1::MP_BackupsClick() {
    if (MenuOpen()) {
        SetMenuOpen(false);
        MP_Backups->SetSelected(false);
    }
    TFormBackups page(this);
    // Without a live link and a valid status, the page gets an empty controller tag.
    const bool connected = Comm->Enabled() && ZvStatus.ValidData();
    page.Fill(Backups::FolderIn(GetDataFilePath()),
              connected ? Backups::ControllerTag(ZvStatus) : QString(), windows_->keys.Fpss);
    // The project is replaced only after a file is picked and MayReplaceProject agrees.
    if (ShowPanelDialog(page.Panel_Backups) != 1 || page.SelectedFile().isEmpty() ||
        !MayReplaceProject())
        return;
    OpenProjectFile(page.SelectedFile());
}
