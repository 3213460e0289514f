/*
 * Saves, opens and lists the main window's project files, and asks the questions that guard
 * against losing unsaved or damaged work. Menu clicks close the menu, then go through
 * SaveProjectAsked or AskOpenFileIn to SaveProjectTo or OpenProjectFile, and a file joins the
 * recent projects only after it was written or opened. File questions go through the replacements
 * in fileQuestions_ when set, else through the standard dialogs, and the start folder is kept per
 * FileKind. Saving and opening both use the key in windows_->keys.Fpss. Anything that would
 * replace the project first passes MayReplaceProject.
 */
#include "app/remote_list/remote_list_page.h"
#include "app/startup/restart_control.h"
#include "app_windows.h"
#include "controls/file_dialog.h"
#include "controls/message_box.h"
#include "controls/my_panel.h"
#include "files/backup_store.h"
#include "files/project_file.h"
#include "files/project_lock.h"
#include "files/settings_store.h"
#include "lang/formatted_text.h"
#include "lang/text_ids.h"
#include "lang/text_table.h"
#include "link/comm64.h"
#include "main_window.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

namespace {

// Only the file name, without its folder, in double quotes; it serves as the heading of the
// message boxes below.
QString Quoted(const QString& fileName) {
    return QLatin1Char('"') + QFileInfo(fileName).fileName() + QLatin1Char('"');
}

// Why a file did not open: one that reads but fails the check was saved under another key
// or is damaged.
QString OpenFailure(const QString& fileName) {
    const QFileInfo info(fileName);
    // A missing path, a folder or an unreadable file gets the plain failure text alone; the second
    // line is added only for a file that exists and reads.
    if (!info.isFile() || !info.isReadable())
        return ResourceText(Text::OpenFailed);
    return ResourceText(Text::OpenFailed) + QLatin1Char('\n') + ResourceText(Text::KeyOrDamage);
}

// A negative count means the file gave no total, so only the number read is shown; otherwise both
// go in, e.g. 40 read of 52 counted.
QString DamagedText(int read, int counted) {
    if (counted < 0)
        return FormattedText(Text::DamagedUncounted, read);
    return FormattedText(Text::DamagedCounted, read, counted);
}

// The translated label followed by " ZV (*.zv)", used by both the open and the save question.
QString ProjectFilter() {
    return ResourceText(Text::ControllerData) + QStringLiteral(" ZV (*.zv)");
}

} // namespace

// The lambda looks up fileQuestions_ when it runs, not when it is made, and ignores its second
// string argument.
void TForm1::SetFileQuestions(FileQuestions questions) {
    fileQuestions_ = std::move(questions);
    if (fileQuestions_.openFile)
        remotePage->SetImportQuestion(
            [this](QWidget* owner, const QString&, const QString& folder, const QString& filter) {
                return fileQuestions_.openFile(owner, folder, filter);
            });
}

// The replacement save question gets no suffix; only the standard dialog does. The answer, empty
// when nothing was chosen, goes to RememberFolder and back to the caller as it is.
QString TForm1::AskSaveFileIn(FileKind kind, const QString& proposal, const QString& filter,
                              const QString& suffix) {
    const QString folder = StartFolder(kind);
    const QString chosen = fileQuestions_.saveFile
                               ? fileQuestions_.saveFile(this, folder, proposal, filter)
                               : AskFileToSave(this, QString(), folder, proposal, filter, suffix);
    RememberFolder(kind, chosen);
    return chosen;
}

QString TForm1::AskOpenFileIn(FileKind kind, const QString& filter, const QString& suffix) {
    const QString folder = StartFolder(kind);
    const QString chosen = fileQuestions_.openFile
                               ? fileQuestions_.openFile(this, folder, filter)
                               : AskFileToOpen(this, QString(), folder, filter, suffix);
    RememberFolder(kind, chosen);
    return chosen;
}

void TForm1::MP_SaveClick() {
    CloseMenuFor(MP_Save);
    SaveProjectAsked();
}

void TForm1::MP_SaveAsClick() {
    CloseMenuFor(MP_SaveAs);
    // askWhere set: the place is always asked, even for a project that already has its own file.
    SaveProjectAsked(true);
}

// Empty for a new project and for one opened from the backups folder under the data path, so
// saving such a backup asks for a place instead of writing over the backup.
QString TForm1::OwnProjectFile() const {
    if (project_.ZVfilename.isEmpty())
        return QString();
    const QString folder = QFileInfo(project_.ZVfilename).absolutePath();
    return folder == QFileInfo(Backups::FolderIn(GetDataFilePath())).absolutePath()
               ? QString()
               : project_.ZVfilename;
}

// Returns true only when the file was written; MayDropUnsavedWork relies on this to go on only
// after a real save.
bool TForm1::SaveProjectAsked(bool askWhere) {
    if (!ProjectReopenable(project_.ZVcfg, project_.ZvStatus)) {
        // The status holds a controller this program refuses: such a file never opens again.
        ShowOkMessage(ResourceText(Text::Save), ResourceText(Text::SaveUnsupportedVersion));
        return false;
    }
    QString chosen = askWhere ? QString() : OwnProjectFile();
    // No own file, a backup, or Save As: the dialog offers the project's display name.
    if (chosen.isEmpty()) {
        chosen = AskSaveFileIn(FileKind::Project, project_.DisplayName(), ProjectFilter(),
                               QStringLiteral("zv"));
    }
    if (chosen.isEmpty() || !SaveProjectTo(chosen))
        return false;
    AddRecentProject(chosen);
    return true;
}

bool TForm1::SaveProjectTo(const QString& fileName) {
    QString error;
    // Another writer (zvctl, another window) finishes first; what it wrote is then seen below.
    ProjectLock lock(fileName);
    // Each step runs only after the one before succeeds. A refusal in ChangedOnDiskKept leaves
    // error empty, which tells it apart below from a failed lock or write. The lock is held until
    // the function returns.
    const bool saved = lock.Lock(&error) && !ChangedOnDiskKept(fileName) &&
                       project_.SaveTo(fileName, windows_->keys.Fpss, &error);
    if (!saved) {
        if (error.isEmpty())
            return false; // the user kept the other changes
        // A failed save keeps the old file and needsave, and says so and why.
        SayFileResult(fileName, false);
        ShowWideOkMessage(Quoted(fileName),
                          ResourceText(Text::SaveFailed) + QLatin1Char('\n') + error);
        return false;
    }
    SayFileResult(fileName, true);
    return true;
}

void TForm1::MP_LoadClick() {
    CloseMenuFor(MP_Load);
    // Asked before the dialog, so a refusal shows no file question at all.
    if (!MayReplaceProject())
        return;
    const QString chosen = AskOpenFileIn(FileKind::Project, ProjectFilter(), QStringLiteral("zv"));
    if (!chosen.isEmpty() && OpenProjectFile(chosen))
        AddRecentProject(chosen);
}

void TForm1::MP_RecentClick() {
    // The menu is made once and refilled on each click, so it always shows the current recent
    // list.
    if (!PM_recent) {
        PM_recent = new QMenu(this);
        PM_recent->setObjectName(QStringLiteral("PM_recent"));
    }
    PM_recent->clear();
    for (const QString& file : RecentProjects()) {
        // The folder stands where a menu shows shortcuts; "&" is no mnemonic in a name.
        const QFileInfo info(file);
        QString text = info.fileName() + QLatin1Char('\t') + QDir::toNativeSeparators(info.path());
        QAction* entry = PM_recent->addAction(text.replace(QLatin1Char('&'), QStringLiteral("&&")));
        // The path is captured by value, so an entry opens the file it showed even if the list
        // changes meanwhile.
        connect(entry, &QAction::triggered, this, [this, file] {
            if (MenuOpen())
                SetMenuOpen(false);
            OpenRecentProject(file);
        });
    }
    // An empty list gets one disabled entry, so the menu still appears.
    if (PM_recent->isEmpty())
        PM_recent->addAction(ResourceText(Text::NoRecent))->setEnabled(false);
    MP_Recent->SetSelected(false);
    // Beside the entry, towards the window's middle: the menu sits at its right edge.
    PM_recent->popup(MP_Recent->mapToGlobal(QPoint(-PM_recent->sizeHint().width(), 0)));
}

// A path that is no longer a file is dropped from the list before the message, so the next menu
// leaves it out.
void TForm1::OpenRecentProject(const QString& fileName) {
    if (!QFileInfo(fileName).isFile()) {
        DropRecentProject(fileName);
        ShowWideOkMessage(Quoted(fileName),
                          FormattedText(Text::RecentGone, QDir::toNativeSeparators(fileName)));
        return;
    }
    if (MayReplaceProject() && OpenProjectFile(fileName))
        AddRecentProject(fileName);
}

// True, which stops the save in SaveProjectTo without a message, for any answer other than
// _mrBtn1; false when the file did not change on disk.
bool TForm1::ChangedOnDiskKept(const QString& fileName) {
    if (!project_.ChangedOnDisk(fileName))
        return false;
    return ShowSuperMessage2(ResourceText(Text::Save),
                             FormattedText(Text::ChangedOnDisk, QFileInfo(fileName).fileName()),
                             ResourceText(Text::SaveToDisk), ResourceText(Text::Cancel),
                             2) != TMyRes::_mrBtn1;
}

// A damaged file still counts as opened and returns true; the message gives the number of remotes
// read, taken from the list after the open.
bool TForm1::OpenProjectFile(const QString& chosen) {
    const Project::OpenResult opened = project_.Open(chosen, windows_->keys.Fpss);
    if (!opened.opened) {
        ShowWideOkMessage(Quoted(chosen), OpenFailure(chosen));
        return false;
    }
    if (opened.damaged)
        ShowWideOkMessage(Quoted(chosen), DamagedText(project_.PltList.size(), opened.counted));
    return true;
}

// An undamaged list writes without a question; a damaged one only on _mrBtn1.
bool TForm1::AskDamagedListWrite() {
    if (!project_.PltListDamaged)
        return true;
    return ShowSuperMessage2(ResourceText(Text::WriteTitle),
                             DamagedText(project_.PltList.size(), project_.PltListCounted) +
                                 QLatin1Char('\n') + ResourceText(Text::DamagedWrite),
                             ResourceText(Text::WriteButton), ResourceText(Text::Cancel),
                             2) == TMyRes::_mrBtn1;
}

// The transfer check runs first, so no unsaved-work question appears while a transfer is refused.
bool TForm1::MayReplaceProject() {
    return !RefusedDuringTransfer() && MayDropUnsavedWork(Text::Open, Text::Open);
}

// The resume place is recorded only after the user agreed to drop or save the work.
bool TForm1::MayRestartProgram() {
    if (!MayDropUnsavedWork(Text::LanguageChangeTitle, Text::Restart))
        return false;
    // The new run goes on where this one stands: the project, the port and the connection.
    ResumePlace place;
    if (!options_.portOverride.isEmpty())
        place.port = Port()->DeviceName(); // otherwise the port is stored as this run ends
    // Empty for a project never saved, so the new run then starts without one.
    place.project = project_.ZVfilename;
    place.connected = Port()->Enabled();
    // The program's own arguments, without the program name, are kept and joined with the resume
    // place.
    RestartControl::SetRestartArguments(
        ResumeArguments(QCoreApplication::arguments().mid(1), place));
    return true;
}

// Without unsaved work the answer is true at once; otherwise save, go on or cancel.
bool TForm1::MayDropUnsavedWork(int title, int goOnCaption) {
    if (!project_.needsave())
        return true;
    switch (ShowSuperMessage(ResourceText(title), project_.UnsavedWorkText(),
                             ResourceText(Text::SaveToDisk), ResourceText(goOnCaption),
                             ResourceText(Text::Cancel), 2)) {
    case TMyRes::_mrBtn0:
        // The save may itself ask for a place; a cancel there returns false and stops the
        // replacement.
        return SaveProjectAsked();
    case TMyRes::_mrBtn1:
        return true;
    default:
        return false;
    }
}
