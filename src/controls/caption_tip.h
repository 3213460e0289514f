#pragma once

#include <QString>

class QEvent;
class QWidget;

// For a control that paints its caption shortened: on a tooltip event, shows the full
// caption when the control has no tooltip of its own. True when the event was handled.
bool ShowShortenedCaptionTip(QWidget* control, QEvent* event, const QString& shown,
                             const QString& full);
