/*
 * Builds the frameless language window: a 414 x 140 white page with a title and a close button in
 * its lower-right corner.
 */
#include "language_dialog.h"
#include "panel_dialog.h"

#include "dialog_parts.h"
#include "my_bit_btn.h"
#include "text_table.h"

#include <QLabel>

using namespace DialogParts;

TFormLANG::TFormLANG(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("FormLANG"));
    Panel_Lang = WhitePage(this, "Panel_Lang", 414, 140);
    auto* title = Title(Panel_Lang, "Label1");
    title->setText(ResourceText(64817));
    title->setGeometry(20, 16, 374, 32);
    auto* close = TextButton(Panel_Lang, "MBB_LangClose", ResourceText(64838), 2);
    // Leaves a 5 px margin: x = 414 − 145 = 269 and 269 + 140 = 409; y = 140 − 36 = 104 and 104 +
    // 31 = 135.
    close->setGeometry(414 - 145, 140 - 36, 140, 31);
}

void TFormLANG::Lang_init() {}
