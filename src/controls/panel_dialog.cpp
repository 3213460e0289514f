#include "panel_dialog.h"

#include "form_shadow.h"

#include <QDialog>

quint16 ShowPanelDialog(TDialogPage* panel) {
    auto* dialog = panel ? qobject_cast<QDialog*>(panel->parentWidget()) : nullptr;
    if (!dialog)
        return 0;
    const auto pages = dialog->findChildren<TDialogPage*>(QString(), Qt::FindDirectChildrenOnly);
    for (TDialogPage* page : pages)
        page->setVisible(page == panel);
    dialog->hide();
    panel->show();
    dialog->resize(panel->size());
    panel->move(0, 0);
    emit panel->PageEnter(panel);
    RestoreMainWindow();
    CentreOnMainWindow(dialog);
    ScopedShadow shadow;
    return static_cast<quint16>(dialog->exec());
}
