// The conversation's questions, answered by the window's dialogs.
#include "app_windows.h"
#include "main_window.h"
#include "message_box.h"
#include "panel_dialog.h"
#include "settings_dialog.h"
#include "settings_keys.h"
#include "settings_store.h"
#include "text_table.h"
#include "write_review.h"

#include <QLineEdit>

namespace {

constexpr int WriteTitle = 64807;
constexpr int CancelText = 64838;
constexpr int OkText = 64853;
constexpr int WriteButtonText = 64823;
constexpr int PartialListQuestion = 64929;
constexpr int EmptyListQuestion = 64811;
constexpr int EraseButtonText = 64808;
constexpr int WholeListQuestion = 64812;
constexpr int OtherControllerText = 65151; // %s the project's controller, %s the connected one
constexpr int PasswordTitle = 64828;
constexpr int WrongPasswordText = 64813;

// A question of "Wyślij dane": true when the user chose `yes`.
bool Confirmed(const QString& question, int yes) {
    return ShowSuperMessage2(ResourceText(WriteTitle), question, ResourceText(yes),
                             ResourceText(CancelText), 2) == _mrBtn1;
}

bool Confirmed(int question, int yes) {
    return Confirmed(ResourceText(question), yes);
}

} // namespace

LinkQuestions::Passwords TForm1::HeldPasswords() {
    return {project_.ZVcfg.haslo(), project_.ZVcfg.haslo_bck()};
}

LinkQuestions::Answer TForm1::AskPassword(const QString& controllerPassword) {
    TFormKONF* konf = windows_->FormKONF;
    // The question shares its window with the settings pages: while one of them is open the
    // answer waits until it ends.
    if (konf->isVisible())
        return Answer::Later;
    for (;;) {
        konf->Edit_pass->clear();
        if (ShowPanelDialog(konf->Panel_Pass) != 1)
            return Answer::No;
        if (konf->Edit_pass->text().trimmed() == controllerPassword) {
            project_.TakePassword(controllerPassword);
            return Answer::Yes;
        }
        ShowSuperMessage2(ResourceText(PasswordTitle), ResourceText(WrongPasswordText),
                          QStringLiteral(" "), ResourceText(OkText), 2);
    }
}

bool TForm1::WriteDamagedList(int, int) {
    return AskDamagedListWrite();
}

bool TForm1::WriteCutShortList() {
    return Confirmed(PartialListQuestion, WriteButtonText);
}

bool TForm1::WriteEmptyList() {
    return Confirmed(EmptyListQuestion, EraseButtonText);
}

bool TForm1::WriteWholeList() {
    return Confirmed(WholeListQuestion, WriteButtonText);
}

bool TForm1::WriteToAnotherController(const QString& project, const QString& connected) {
    const QString question = QString::asprintf(qUtf8Printable(ResourceText(OtherControllerText)),
                                               qUtf8Printable(project), qUtf8Printable(connected));
    if (!Confirmed(question, WriteButtonText))
        return false;
    // Its list is not this controller's: written whole, never as edits of it.
    project_.PltListSync = false;
    return true;
}

bool TForm1::ReviewChanges(const ProjectDiff::Comparison& comparison, int unreadCleared,
                           PositionsOffer* offer) {
    if (!WriteReview::ConfirmChanges(this, comparison, unreadCleared, offer))
        return false;
    if (offer)
        RegWriteStr(InstallKey(), QLatin1String(SettingsKeys::KeepPositions),
                    offer->kept ? QStringLiteral("1") : QStringLiteral("0"));
    return true;
}
