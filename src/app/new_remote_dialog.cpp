/*
 * Builds the frameless add-remotes window: a hidden white page of 553 by 227 pixels holding one
 * title label, whose text comes from the resource table.
 */
#include "new_remote_dialog.h"
#include "panel_dialog.h"

#include "dialog_parts.h"
#include "text_table.h"

#include <QLabel>

using namespace DialogParts;

TForm_NewCz::TForm_NewCz(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("Form_NewCz"));
    Panel_New = WhitePage(this, "Panel_New", 553, 227);
    auto* title = Title(Panel_New, "Label_capt");
    title->setText(ResourceText(64859));
    title->setGeometry(20, 16, 513, 32);
}
