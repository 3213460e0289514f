#pragma once

#include <QString>

class QHelpEvent;
class QWidget;

// For a control that paints its caption shortened: answers a tooltip event with the full
// caption when the control has no tooltip of its own. True when the event was handled.
bool ShowShortenedCaptionTip(QWidget* control, const QHelpEvent* event, const QString& shown,
                             const QString& full);
