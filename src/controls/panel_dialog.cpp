#include "panel_dialog.h"

#include "form_shadow.h"

#include <QDialog>
#include <QLabel>

namespace {

// A page is named by its title, the label at its top: what a screen reader says as the
// dialog opens.
QString PageTitle(const TDialogPage* page) {
    const QLabel* top = nullptr;
    for (const QLabel* label : page->findChildren<QLabel*>()) {
        if (!label->isVisibleTo(page) || label->text().trimmed().isEmpty())
            continue;
        const QPoint at = label->mapTo(page, QPoint(0, 0));
        if (!top || at.y() < top->mapTo(page, QPoint(0, 0)).y())
            top = label;
    }
    return top ? top->text() : QString();
}

} // namespace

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
    dialog->setAccessibleName(PageTitle(panel));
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
