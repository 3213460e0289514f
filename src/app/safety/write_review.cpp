#include "write_review.h"

#include "backup_store.h"
#include "changes_dialog.h"
#include "panel_dialog.h"

namespace WriteReview {

bool ConfirmChanges(QWidget* parent, const ProjectDiff::Comparison& comparison, int unreadCleared) {
    TFormChanges page(parent);
    page.Fill(comparison);
    if (unreadCleared >= 0)
        page.ShowListNotRead(unreadCleared);
    return ShowPanelDialog(page.Panel_Changes) == 1;
}

QString SaveBackup(const QString& dataFolder, const QString& keyText, const TCfgClass& heldConfig,
                   const TStatClass& status, const PltList& heldList, const QDateTime& when,
                   QString* error) {
    return Backups::Save(Backups::FolderIn(dataFolder), keyText, heldConfig, status, heldList, when,
                         error);
}

} // namespace WriteReview
