#include "focus_ring.h"

#include <QApplication>
#include <QWidget>

namespace {

bool TakesTabFocus(const QWidget* w) {
    return w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) &&
           !w->focusProxy();
}

} // namespace

bool MoveFocusWithin(QWidget* area, bool next) {
    QWidget* focus = QApplication::focusWidget();
    QWidget* start = focus && area->isAncestorOf(focus) ? focus : area;
    // The focus chain is a ring over the whole window: one turn finds every candidate.
    for (QWidget* w = next ? start->nextInFocusChain() : start->previousInFocusChain(); w != start;
         w = next ? w->nextInFocusChain() : w->previousInFocusChain()) {
        if (area->isAncestorOf(w) && TakesTabFocus(w)) {
            w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return false;
}
