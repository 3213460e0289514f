// The write of "Wyślij dane" as the window plans it, and the backups it leaves.
#include "app/dialogs/backup_list_dialog.h"
#include "app_windows.h"
#include "controls/my_panel.h"
#include "files/backup_store.h"
#include "files/settings_keys.h"
#include "files/settings_store.h"
#include "link/comm64.h"
#include "main_window.h"

namespace {

// Any stored value other than "0" counts as on, whereas KeepPositionsOn below needs exactly "1".
bool SettingOn(const char* name) {
    return RegReadStr(InstallKey(), QLatin1String(name)) != QLatin1String("0");
}

} // namespace

bool TForm1::VerifyWritesOn() const {
    return SettingOn(SettingsKeys::VerifyWrites);
}

bool TForm1::KeepPositionsOn() const {
    return RegReadStr(InstallKey(), QLatin1String(SettingsKeys::KeepPositions)) ==
           QLatin1String("1");
}

// Each call reads the settings from the store afresh, so a plan reflects them at the moment it is
// made.
WritePlan TForm1::PlanFromProject() const {
    WritePlan plan;
    plan.config = project_.ZVcfg;
    plan.list = project_.PltList;
    plan.listSync = project_.PltListSync;
    plan.listDamaged = project_.PltListDamaged;
    plan.listCounted = project_.PltListCounted;
    plan.listPartial = listPartial_;
    plan.sourceStatus = project_.SourceStatus;
    plan.sourceName = project_.SourceName;
    plan.verify = VerifyWritesOn();
    plan.backupListRead = SettingOn(SettingsKeys::BackupListRead);
    plan.showChanges = SettingOn(SettingsKeys::ShowChanges);
    plan.keepPositions = KeepPositionsOn();
    plan.backupFolder = Backups::FolderIn(GetDataFilePath());
    // SetWindows must have run before a write is planned, because windows_ is used here without a
    // check.
    plan.backupKey = windows_->keys.Fpss;
    return plan;
}

void TForm1::PruneBackups() {
    // The open project's file is passed as the one to spare, and clearing writeBackup_ afterwards
    // makes a repeated call do nothing.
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
    // The controller tag is given only while the port is open and the status is valid; otherwise
    // the tag is empty.
    const bool connected = Port()->Enabled() && project_.ZvStatus.ValidData();
    page.Fill(Backups::FolderIn(GetDataFilePath()),
              connected ? Backups::ControllerTag(project_.ZvStatus) : QString(),
              windows_->keys.Fpss);
    const QString chosen = page.ChooseBackup();
    // Nothing changes when no backup was chosen or the user keeps their unsaved work.
    if (chosen.isEmpty() || !MayReplaceProject())
        return;
    OpenProjectFile(chosen);
}
