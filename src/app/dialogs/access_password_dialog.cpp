/*
 * Builds and runs a borderless password prompt. The constructor lays out a fixed 441 by 161 page
 * holding a title, a masked 16-character entry, and OK and Cancel buttons with modal results 1 and
 * 2. AskPassword puts the caller's question into the hidden Label_TMP, clears the entry and shows
 * the page. The page's enter handler then copies that question into the visible title, grows the
 * title and the page to fit it, and moves the entry and buttons down by the same amount. Label_TMP
 * is emptied whenever the dialog finishes, so the next showing falls back to the program password
 * question.
 */
#include "access_password_dialog.h"

#include "app/page_parts/dialog_parts.h"
#include "app/page_parts/field_rules.h"
#include "controls/my_bit_btn.h"
#include "controls/panel_dialog.h"
#include "lang/text_ids.h"
#include "lang/text_table.h"

#include <QLabel>
#include <QLineEdit>
#include <algorithm>

using namespace DialogParts;

namespace {
// The title's least height, three lines of the question; the entry and buttons are placed for it.
constexpr int QuestionHeight = 60;
} // namespace

TPSSForm::TPSSForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("PSSForm"));
    Panel_PSS = WhitePage(this, "Panel_PSS", 441, 161);
    Label_PSS = Title(Panel_PSS, "Label_PSS");
    Label_PSS->setGeometry(20, 20, 401, QuestionHeight);
    Label_PSS->setText(WithColon(ResourceText(Text::EnterProgramPassword)));
    Label_TMP = Title(Panel_PSS, "Label_TMP");
    Label_TMP->hide();
    Edit_pss = Entry(Panel_PSS, "Edit_pss", 16);
    Edit_pss->setGeometry(20, 84, 176, 29);
    UseBulletMask(Edit_pss);
    Label_PSS->setBuddy(Edit_pss);
    MBB_PSS_OK = TextButton(Panel_PSS, "MBB_PSS_OK", ResourceText(Text::Ok), 1);
    MBB_PSS_OK->setDefault(true);
    // OK starts at x 151 and Cancel at 296, leaving 5 px between them and 5 px to the right edge;
    // y 125 keeps both 5 px above the page's bottom.
    MBB_PSS_OK->setGeometry(441 - 2 * 140 - 10, 161 - 36, 140, 31);
    MBB_PSS_close = TextButton(Panel_PSS, "MBB_PSS_close", ResourceText(Text::Cancel), 2);
    MBB_PSS_close->setGeometry(441 - 140 - 5, 161 - 36, 140, 31);
    // However the dialog ends, a replacement title serves one showing only.
    connect(this, &QDialog::finished, this, [this] { Label_TMP->clear(); });
    connect(Panel_PSS, &TDialogPage::PageEnter, this, &TPSSForm::Panel_PSSEnter);
}

std::optional<QString> TPSSForm::AskPassword(const QString& question) {
    Label_TMP->setText(question);
    Edit_pss->clear();
    // Any result but OK's 1 gives no value, so an empty password typed and confirmed still differs
    // from a cancel.
    if (ShowPanelDialog(Panel_PSS) != 1)
        return std::nullopt;
    return Edit_pss->text();
}

void TPSSForm::Panel_PSSEnter() {
    Label_PSS->setText(Label_TMP->text().isEmpty()
                           ? WithColon(ResourceText(Text::EnterProgramPassword))
                           : Label_TMP->text());
    // A question longer than its three lines makes the page taller rather than cut it.
    const int grow = std::max(Label_PSS->heightForWidth(Label_PSS->width()), QuestionHeight) -
                     Label_PSS->height();
    Label_PSS->resize(Label_PSS->width(), Label_PSS->height() + grow);
    Panel_PSS->setFixedHeight(Panel_PSS->height() + grow);
    ShiftWidgets({Edit_pss, MBB_PSS_OK, MBB_PSS_close}, 0, grow);
}

void TPSSForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Focus goes to the entry on every showing, so the password can be typed at once.
    Edit_pss->setFocus();
}
