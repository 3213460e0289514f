/*
 * Runs the review steps that come before a write: the changes page, through a TFormChanges built
 * for each call, and the backup, passed on to the backup store in the data folder's backups
 * location.
 */
#include "write_review.h"

#include "changes_dialog.h"
#include "files/backup_store.h"

namespace WriteReview {

bool ConfirmChanges(QWidget* parent, const ProjectDiff::Comparison& comparison, int unreadCleared,
                    PositionsOffer* offer) {
    // The page is built fresh for each call. ShowListNotRead follows Fill so its text replaces the
    // counts. The offer's choice is read back even when the user cancels.
    TFormChanges page(parent);
    page.Fill(comparison);
    if (unreadCleared >= 0)
        page.ShowListNotRead(unreadCleared);
    if (offer)
        page.OfferKeptPositions(offer->keptSeconds, offer->renumberedSeconds, offer->kept,
                                offer->changes);
    const bool confirmed = page.Confirm();
    if (offer)
        offer->kept = page.KeptPositions();
    return confirmed;
}

QString SaveBackup(const QString& dataFolder, const QString& keyText, const TCfgClass& heldConfig,
                   const TStatClass& status, const PltList& heldList, const QDateTime& when,
                   QString* error) {
    return Backups::Save(Backups::FolderIn(dataFolder), keyText, heldConfig, status, heldList, when,
                         error);
}

} // namespace WriteReview
