#include "panel_dialog.h"

#include "form_shadow.h"

#include <QDialog>
#include <QPointer>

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
    QPointer<TFormShadow> shadow;
    if (QWidget* main = MainWindow()) {
        shadow = new TFormShadow(main);
        shadow->ShowShadow(main);
    }
    const int result = dialog->exec();
    if (shadow) {
        shadow->close();
        shadow->deleteLater();
    }
    return static_cast<quint16>(result);
}
