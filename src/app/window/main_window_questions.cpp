// The conversation's questions, answered by the window's dialogs.
#include "app/dialogs/settings_dialog.h"
#include "app/safety/write_review.h"
#include "app_windows.h"
#include "controls/message_box.h"
#include "controls/panel_dialog.h"
#include "files/settings_keys.h"
#include "files/settings_store.h"
#include "lang/formatted_text.h"
#include "lang/text_ids.h"
#include "lang/text_table.h"
#include "main_window.h"

#include <QLineEdit>

namespace {

// A question of "Wyślij dane": true when the user chose `yes`.
bool Confirmed(const QString& question, int yes) {
    return ShowSuperMessage2(ResourceText(Text::WriteTitle), question, ResourceText(yes),
                             ResourceText(Text::Cancel), 2) == TMyRes::_mrBtn1;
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
        const std::optional<QString> typed = konf->AskCommPassword();
        if (!typed)
            return Answer::No;
        if (*typed == controllerPassword) {
            project_.TakePassword(controllerPassword);
            return Answer::Yes;
        }
        ShowOkMessage(ResourceText(Text::LinkPassword), ResourceText(Text::WrongPassword));
    }
}

bool TForm1::WriteDamagedList(int, int) {
    return AskDamagedListWrite();
}

bool TForm1::WriteCutShortList() {
    return Confirmed(Text::PartialListQuestion, Text::WriteButton);
}

bool TForm1::WriteEmptyList() {
    return Confirmed(Text::EraseAllQuestion, Text::Erase);
}

bool TForm1::WriteWholeList() {
    return Confirmed(Text::WriteAllQuestion, Text::WriteButton);
}

bool TForm1::WriteToAnotherController(const QString& project, const QString& connected) {
    const QString question = FormattedText(Text::OtherController, project, connected);
    if (!Confirmed(question, Text::WriteButton))
        return false;
    // Its list is not this controller's: written whole, never as edits of it.
    project_.ForgetListSync();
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
