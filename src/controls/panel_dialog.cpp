#include "panel_dialog.h"

#include "form_shadow.h"

#include <QDialog>

QDialog* PreparePanelDialog(TDialogPage* panel) {
    auto* dialog = panel ? qobject_cast<QDialog*>(panel->parentWidget()) : nullptr;
    if (!dialog)
        return nullptr;
    const auto pages = dialog->findChildren<TDialogPage*>(QString(), Qt::FindDirectChildrenOnly);
    for (TDialogPage* page : pages)
        page->setVisible(page == panel);
    dialog->hide();
    panel->show();
    // The page fills in its texts first: a long text may make it grow.
    emit panel->PageEnter(panel);
    dialog->resize(panel->size());
    panel->move(0, 0);
    return dialog;
}

quint16 ShowPanelDialog(TDialogPage* panel) {
    QDialog* dialog = PreparePanelDialog(panel);
    if (!dialog)
        return 0;
    RestoreMainWindow();
    CentreOnMainWindow(dialog);
    ScopedShadow shadow;
    return static_cast<quint16>(dialog->exec());
}
