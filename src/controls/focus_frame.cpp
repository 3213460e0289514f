#include "focus_frame.h"

#include <QPainter>
#include <cstdlib>

namespace {

// Lightness apart (0..255) for a line to read against a fill.
constexpr int Contrast = 96;

} // namespace

QColor FocusFrameColour(const QColor& fill, const QColor& highlight) {
    if (std::abs(highlight.lightness() - fill.lightness()) >= Contrast)
        return highlight;
    return fill.lightness() < 128 ? QColor(Qt::white) : QColor(Qt::black);
}

void PaintFocusFrame(QPainter& p, const QRect& area, const QColor& colour) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    QPen dots(colour, 1);
    dots.setDashPattern({1, 1}); // every other pixel, as the desktop draws focus
    p.setPen(dots);
    p.setBrush(Qt::NoBrush);
    p.drawRect(area.adjusted(0, 0, -1, -1));
    p.restore();
}
