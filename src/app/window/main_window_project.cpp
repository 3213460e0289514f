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

constexpr int OpenTitle = 64877;
constexpr int OkText = 64853;
constexpr int CancelText = 64838;
constexpr int OpenFailedText = 64855;
constexpr int KeyOrDamageText = 64940;
constexpr int DamagedCountedText = 64941;
constexpr int DamagedUncountedText = 64942;
constexpr int DamagedWriteText = 64943;
constexpr int WriteTitle = 64807;
constexpr int SendText = 64823;
constexpr int LanguageTitle = 64846;
constexpr int RestartText = 64816;

QString Quoted(const QString& fileName) {
    return QLatin1Char('"') + QFileInfo(fileName).fileName() + QLatin1Char('"');
}

void Say(const QString& title, const QString& text) {
    ShowSuperMessage(title, text, QStringLiteral(" "), QStringLiteral(" "), ResourceText(OkText),
                     2);
}

// Why a file did not open: one that reads but fails the check was saved under another key
// or is damaged.
QString OpenFailure(const QString& fileName) {
    const QFileInfo info(fileName);
    if (!info.isFile() || !info.isReadable())
        return ResourceText(OpenFailedText);
    return ResourceText(OpenFailedText) + QLatin1Char('\n') + ResourceText(KeyOrDamageText);
}

QString DamagedText(int read, int counted) {
    if (counted < 0)
        return QString::asprintf(qUtf8Printable(ResourceText(DamagedUncountedText)), read);
    return QString::asprintf(qUtf8Printable(ResourceText(DamagedCountedText)), read, counted);
}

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
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

QString TForm1::ExportFileName(const QString& fallback, const QString& suffix) const {
    const QString base = project_.ZVfilename.isEmpty()
                             ? ProposedProjectName(project_.ZVcfg, project_.ZvStatus)
                             : QFileInfo(project_.ZVfilename).completeBaseName();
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
    CloseMenuFor(MP_Save);
    SaveProjectAsked();
}

bool TForm1::SaveProjectAsked() {
    if (!ProjectReopenable(project_.ZVcfg, project_.ZvStatus)) {
        // The status holds a controller this program refuses: such a file never opens again.
        ShowSuperMessage2(ResourceText(64878), ResourceText(Teksty::SaveUnsupportedVersion),
                          QStringLiteral(" "), ResourceText(64853), 2);
        return false;
    }
    if (project_.ZVfilename.isEmpty())
        project_.ZVfilename = ProposedProjectName(project_.ZVcfg, project_.ZvStatus);
    const QString chosen = AskSaveFile(QFileInfo(project_.ZVfilename).fileName());
    return !chosen.isEmpty() && SaveProjectTo(chosen);
}

bool TForm1::SaveProjectTo(const QString& fileName) {
    QString error;
    if (!SaveProject(fileName, windows_->keys.Fpss, project_.ZVcfg, project_.ZvStatus,
                     project_.PltList, FileAccess::UserUmask, &error)) {
        // A failed save keeps the old file and needsave, and says so and why.
        Say(Quoted(fileName), ResourceText(64880) + QLatin1Char('\n') + error);
        return false;
    }
    project_.Changed(ProjectChange::Saved, ProjectPart::Whole);
    return true;
}

void TForm1::MP_LoadClick() {
    CloseMenuFor(MP_Load);
    if (!MayReplaceProject())
        return;
    const QString chosen = AskOpenFile();
    if (!chosen.isEmpty())
        OpenProjectFile(chosen);
}

void TForm1::OpenProjectFile(const QString& chosen) {
    // Opened aside: a file that does not open leaves the window's project as it was.
    TCfgClass cfg;
    TStatClass status;
    ::PltList remotes;
    bool damaged = false;
    int counted = -1;
    if (!LoadProject(chosen, windows_->keys.Fpss, cfg, status, remotes, &damaged, &counted)) {
        Say(Quoted(chosen), OpenFailure(chosen));
        return;
    }
    project_.ZVfilename = chosen;
    project_.ZVcfg = cfg;
    project_.ZvStatus = status;
    project_.PltList.clear();
    for (const TpilotClass& remote : remotes.Items())
        project_.PltList.Append(remote.GetData());
    project_.PltListDamaged = damaged;
    project_.PltListCounted = counted;
    project_.PltListSync = false;
    project_.Changed(ProjectChange::Opened, ProjectPart::Whole);
    if (damaged)
        Say(Quoted(chosen), DamagedText(project_.PltList.size(), counted));
}

bool TForm1::AskDamagedListWrite() {
    if (!project_.PltListDamaged)
        return true;
    return ShowSuperMessage2(ResourceText(WriteTitle),
                             DamagedText(project_.PltList.size(), project_.PltListCounted) +
                                 QLatin1Char('\n') + ResourceText(DamagedWriteText),
                             ResourceText(SendText), ResourceText(CancelText), 2) == _mrBtn1;
}

bool TForm1::MayReplaceProject() {
    return MayDropUnsavedWork(OpenTitle, OpenTitle);
}

bool TForm1::MayRestartProgram() {
    return MayDropUnsavedWork(LanguageTitle, RestartText);
}

bool TForm1::MayDropUnsavedWork(int title, int goOnCaption) {
    if (!project_.needsave())
        return true;
    switch (ShowSuperMessage(ResourceText(title), ResourceText(64768), ResourceText(64770),
                             ResourceText(goOnCaption), ResourceText(CancelText), 2)) {
    case _mrBtn0:
        return SaveProjectAsked();
    case _mrBtn1:
        return true;
    default:
        return false;
    }
}
