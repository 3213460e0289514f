/*
 * Draws the splash picture into a pixmap of the requested size: a vertical grey gradient, then a
 * green dot at 30% of the height with three pairs of arcs around it, then a title line just below
 * the middle. Positions follow the size, but the arc radii, pen width, dot and font are fixed
 * pixel sizes.
 */
#include "splash_picture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

QPixmap SplashPicture(const QSize& size) {
    QPixmap picture(size);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient background(0, 0, 0, size.height());
    background.setColorAt(0, QColor(92, 92, 92));
    background.setColorAt(1, QColor(62, 62, 62));
    p.fillRect(picture.rect(), background);

    // A keyfob sending to a receiver: three arcs on each side of the mark.
    const QPointF centre(size.width() * 0.5, size.height() * 0.30);
    p.setPen(QPen(QColor(103, 41, 35), 6, Qt::SolidLine, Qt::RoundCap));
    for (int i = 1; i <= 3; ++i) {
        const qreal r = 28.0 * i;
        const QRectF arc(centre.x() - r, centre.y() - r, 2 * r, 2 * r);
        // Qt counts angles in sixteenths of a degree, counter-clockwise from three o'clock. This
        // arc runs from 30° to 150° over the dot and the next one from 210° to 330° under it, at
        // radii 28, 56 and 84 px.
        p.drawArc(arc, 30 * 16, 120 * 16);
        p.drawArc(arc, 210 * 16, 120 * 16);
    }
    p.setBrush(QColor(0, 200, 0));
    p.setPen(Qt::NoPen);
    p.drawEllipse(centre, 9, 9);

    QFont title(QStringLiteral("Calibri Light"));
    title.setPixelSize(54);
    p.setFont(title);
    p.setPen(Qt::white);
    p.drawText(QRectF(0, size.height() * 0.56, size.width(), 70), Qt::AlignCenter,
               QStringLiteral("DE zozi"));
    return picture;
}
