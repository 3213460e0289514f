#pragma once

#include <QColor>
#include <QRect>

class QPainter;

// The keyboard focus frame of the painted controls: a line of every other pixel inside the
// control, in its highlight colour where that stands out from the fill, else in black or
// white.
QColor FocusFrameColour(const QColor& fill, const QColor& highlight);
void PaintFocusFrame(QPainter& p, const QRect& area, const QColor& colour);
