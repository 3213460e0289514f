#include "caption_tip.h"

#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

bool ShowShortenedCaptionTip(QWidget* control, QEvent* event, const QString& shown,
                             const QString& full) {
    if (event->type() != QEvent::ToolTip || !control->toolTip().isEmpty() || shown == full)
        return false;
    QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), full, control);
    return true;
}
