/*
 * Shows the full caption as a tooltip only when the control has no tooltip of its own and the
 * shown text differs from the full one.
 */
#include "caption_tip.h"

#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

bool ShowShortenedCaptionTip(QWidget* control, const QHelpEvent* event, const QString& shown,
                             const QString& full) {
    if (!control->toolTip().isEmpty() || shown == full)
        return false;
    QToolTip::showText(event->globalPos(), full, control);
    return true;
}
