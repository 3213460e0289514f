/*
 * Implements ProjectDocument's change notice and list ordering. Changed first resets a list that
 * was just replaced to position order, then emits changed, so listeners already see the new order.
 */
#include "project_document.h"

ProjectDocument::ProjectDocument(QObject* parent)
    : QObject(parent) {}

// The differs flag is not used here.
void ProjectDocument::Changed(ProjectChange why, ProjectPart part, bool) {
    PutReplacedListInPositionOrder(why, part);
    emit changed(why, part);
}

void ProjectDocument::PutReplacedListInPositionOrder(ProjectChange why, ProjectPart part) {
    const bool replaced =
        why == ProjectChange::Opened || why == ProjectChange::Read || why == ProjectChange::Reading;
    if (!replaced || !Touches(part, ProjectPart::List))
        return;
    // A list already kept in position order is not sorted again.
    if (PltList.sortType.isEmpty() && !PltList.sortDescending)
        return;
    PltList.sortType.clear();
    PltList.sortDescending = false;
    PltList.SortList(QString());
}

void ProjectDocument::SortListBy(const QString& sortType, bool descending) {
    PltList.sortType = sortType;
    PltList.sortDescending = descending;
    PltList.SortList(sortType, descending);
}

void ProjectDocument::MakeRoomInFullList() {
    // Only a full list is compacted. Renumber then packs the remaining positions to 0..n-1,
    // leaving room at the top.
    if (PltList.size() < ::PltList::MaxRemotes)
        return;
    PltList.RemoveEmpty();
    PltList.Renumber();
}
