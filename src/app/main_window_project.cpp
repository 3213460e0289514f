/*
 * Saves and opens .zv project files and proposes file names for exports. Each file question here
 * goes through fileQuestions_ when one is set, and otherwise through a QFileDialog.
 * SaveProjectAsked checks that the project can be reopened, asks for a name and calls
 * SaveProjectTo, which clears needsave only on success. MayReplaceProject uses SaveProjectAsked
 * before a load or a backup replaces unsaved work.
 */
#include "app_windows.h"
#include "main_window.h"
#include "message_box.h"
#include "my_panel.h"
#include "project_file.h"
#include "settings_store.h"
#include "text_table.h"

#include <QFileDialog>
#include <QFileInfo>

namespace {

QString ProjectFilter() {
    return ResourceText(64786) + QStringLiteral(" ZV (*.zv)");
}

} // namespace

QString TForm1::AskSaveFile(const QString& proposal) {
    return AskSaveFileIn(GetDataFilePath(), proposal, ProjectFilter(), QStringLiteral("zv"));
}

QString TForm1::AskSaveFileIn(const QString& folder, const QString& proposal, const QString& filter,
                              const QString& suffix) {
    if (fileQuestions_.saveFile)
        return fileQuestions_.saveFile(this, folder, proposal, filter);
    QFileDialog dialog(this, QString(), folder, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(suffix);
    dialog.selectFile(proposal);
    // value(0) gives an empty name when nothing was selected, the same as a cancel.
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

// The saved project's base name, else a name proposed from the config and status, else the
// fallback: Hall.zv gives Hall.csv.
QString TForm1::ExportFileName(const QString& fallback, const QString& suffix) const {
    const QString base = ZVfilename.isEmpty() ? ProposedProjectName(ZVcfg, ZvStatus)
                                              : QFileInfo(ZVfilename).completeBaseName();
    return (base.isEmpty() ? fallback : base) + QLatin1Char('.') + suffix;
}

QString TForm1::AskOpenFile() {
    const QString folder = GetDataFilePath();
    if (fileQuestions_.openFile)
        return fileQuestions_.openFile(this, folder, ProjectFilter());
    QFileDialog dialog(this, QString(), folder, ProjectFilter());
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(QStringLiteral("zv"));
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

void TForm1::MP_SaveClick() {
    if (MenuOpen()) {
        SetMenuOpen(false);
        MP_Save->SetSelected(false);
    }
    SaveProjectAsked();
}

// Returns true only when the file was written.
bool TForm1::SaveProjectAsked() {
    if (!ProjectReopenable(ZVcfg, ZvStatus)) {
        // The status holds a controller this program refuses: such a file never opens again.
        ShowSuperMessage2(ResourceText(64878), ResourceText(Teksty::SaveUnsupportedVersion),
                          QStringLiteral(" "), ResourceText(64853), 2);
        return false;
    }
    // A project without a file gets the proposed name, which stays even if the question is
    // cancelled.
    if (ZVfilename.isEmpty())
        ZVfilename = ProposedProjectName(ZVcfg, ZvStatus);
    const QString chosen = AskSaveFile(QFileInfo(ZVfilename).fileName());
    return !chosen.isEmpty() && SaveProjectTo(chosen);
}

bool TForm1::SaveProjectTo(const QString& fileName) {
    QString error;
    if (!SaveProject(fileName, windows_->keys.Fpss, ZVcfg, ZvStatus, PltList, FileAccess::UserUmask,
                     &error)) {
        // A failed save keeps the old file and needsave, and says so and why.
        ShowSuperMessage(QLatin1Char('"') + QFileInfo(fileName).fileName() + QLatin1Char('"'),
                         ResourceText(64880) + QLatin1Char('\n') + error, QStringLiteral(" "),
                         QStringLiteral(" "), ResourceText(64853), 2);
        return false;
    }
    needsave = false;
    return true;
}

// Acts only while the menu is open; unsaved work is settled before the file question is asked.
void TForm1::MP_LoadClick() {
    if (!MenuOpen())
        return;
    SetMenuOpen(false);
    MP_Load->SetSelected(false);
    if (!MayReplaceProject())
        return;
    const QString chosen = AskOpenFile();
    if (!chosen.isEmpty())
        OpenProjectFile(chosen);
}

// The name is taken before loading, and the pages refresh even when the load fails.
void TForm1::OpenProjectFile(const QString& chosen) {
    ZVfilename = chosen;
    if (!LoadProject(chosen, windows_->keys.Fpss, ZVcfg, ZvStatus, PltList))
        ShowSuperMessage(QLatin1Char('"') + QFileInfo(chosen).fileName() + QLatin1Char('"'),
                         ResourceText(64855), QStringLiteral(" "), QStringLiteral(" "),
                         ResourceText(64853), 2);
    RefreshPages();
    // Both flags are cleared after every open, whether or not the load succeeded.
    PltListSync = false;
    needsave = false;
}

// True means go on: no unsaved work, a successful save from the first button, or the second
// button, which drops the changes; any other answer cancels.
bool TForm1::MayReplaceProject() {
    if (!needsave)
        return true;
    switch (ShowSuperMessage(ResourceText(64877), ResourceText(64768), ResourceText(64770),
                             ResourceText(64877), ResourceText(64838), 2)) {
    case _mrBtn0:
        return SaveProjectAsked();
    case _mrBtn1:
        return true;
    default:
        return false;
    }
}
