/*
 * Draws the page's small pictures in code instead of loading them. PltPicture sends a name to the
 * key-symbol, battery or icon painter. Each of these paints with antialiasing onto a transparent
 * square image from Blank. DrawCheckMark instead paints a tick directly onto the caller's painter
 * and rectangle. Sizes are fixed in pixels: 14 for key symbols, 16 for the battery and 22 for
 * icons.
 */
#include "plt_pictures.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int KeySymbolSize = 14;
constexpr int IconSize = 22;

// Premultiplied ARGB filled with transparency, so whatever lies beneath shows around the drawn
// shape.
QImage Blank(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// A remote's button: round ("o"), square ("p") or a triangle ("t").
void KeyShape(QPainter& p, char shape, const QPointF& centre, qreal radius) {
    switch (shape) {
    case 'o':
        p.drawEllipse(centre, radius, radius);
        break;
    case 'p':
        p.drawRoundedRect(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius),
                          1.5, 1.5);
        break;
    // Any character other than 'o' and 'p' draws the upward triangle, with its base 0.8 of the
    // radius below the centre.
    default: {
        QPainterPath path;
        path.moveTo(centre.x(), centre.y() - radius);
        path.lineTo(centre.x() + radius, centre.y() + radius * 0.8);
        path.lineTo(centre.x() - radius, centre.y() + radius * 0.8);
        path.closeSubpath();
        p.drawPath(path);
    }
    }
}

QImage KeySymbol(const QString& name, const QColor& ink) {
    QImage image = Blank(KeySymbolSize);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(ink, 1.2));
    p.setBrush(ink);
    // Only the first character sets the shape, and the name's length picks one large key or two
    // small ones. The name must not be empty, because at(0) is read unchecked.
    const char shape = name.at(0).toLatin1();
    if (name.size() == 1) {
        KeyShape(p, shape, QPointF(7, 7), 4.5);
    } else {
        // With radius 2.8 at x 3.8 and 10.2, the two keys span 1.0 to 13.0 of the 14-pixel image
        // and leave 0.8 pixels between them.
        KeyShape(p, shape, QPointF(3.8, 7), 2.8);
        KeyShape(p, shape, QPointF(10.2, 7), 2.8);
    }
    return image;
}

QImage Battery() {
    QImage image = Blank(16);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor red(210, 30, 30);
    p.setPen(QPen(red, 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(1.5, 4.5, 11, 7), 1.2, 1.2);
    p.fillRect(QRectF(12.8, 6.5, 2, 3), red);
    p.fillRect(QRectF(3.2, 6.2, 2, 3.6), red); // the last, nearly empty charge bar
    return image;
}

QImage Icon(const QString& name, const QColor& ink) {
    QImage image = Blank(IconSize);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The shapes below use a 24-unit grid that is scaled into the 22-pixel image, a factor of
    // about 0.917.
    p.scale(IconSize / 24.0, IconSize / 24.0);
    p.setPen(QPen(ink, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (name == QLatin1String("add")) {
        p.drawLine(QPointF(12, 5), QPointF(12, 19));
        p.drawLine(QPointF(5, 12), QPointF(19, 12));
    } else if (name == QLatin1String("del")) {
        p.drawLine(QPointF(5, 7), QPointF(19, 7));
        p.drawLine(QPointF(10, 4.5), QPointF(14, 4.5));
        p.drawRoundedRect(QRectF(7, 7, 10, 13), 1.5, 1.5);
    } else if (name == QLatin1String("search")) {
        p.drawEllipse(QPointF(10, 10), 5.5, 5.5);
        p.drawLine(QPointF(14, 14), QPointF(20, 20));
    } else if (name == QLatin1String("import")) {
        p.drawLine(QPointF(12, 3), QPointF(12, 14));
        p.drawLine(QPointF(8, 10), QPointF(12, 14));
        p.drawLine(QPointF(16, 10), QPointF(12, 14));
        p.drawPolyline(
            QPolygonF({QPointF(4, 14), QPointF(4, 20), QPointF(20, 20), QPointF(20, 14)}));
    } else if (name == QLatin1String("x2")) {
        p.drawLine(QPointF(7, 7), QPointF(17, 17));
        p.drawLine(QPointF(17, 7), QPointF(7, 17));
    } else {
        // An unknown name returns a null QImage, not the transparent square painted so far.
        return QImage();
    }
    return image;
}

} // namespace

QImage PltPicture(const QString& name, const QColor& ink) {
    // Built once on the first call. Only these five exact names are key symbols, so any other name
    // falls through to Icon.
    static const QStringList keys = {QStringLiteral("o"), QStringLiteral("oo"), QStringLiteral("p"),
                                     QStringLiteral("t"), QStringLiteral("pp")};
    if (keys.contains(name))
        return KeySymbol(name, ink);
    if (name == QLatin1String("attention-x_on-active"))
        return Battery();
    return Icon(name, ink);
}

void DrawCheckMark(QPainter& p, const QRect& rect, int pixelSize, const QColor& ink) {
    // The tick spans 0.95 of size across. For example, pixelSize 14 gives size 11.2, a tick from
    // 5.04 left of centre to 5.6 right of it, and a pen of max(1.5, 2.0) = 2.0.
    const qreal size = pixelSize * 0.8;
    const QPointF c = QRectF(rect).center();
    QPainterPath tick;
    tick.moveTo(c.x() - size * 0.45, c.y());
    tick.lineTo(c.x() - size * 0.1, c.y() + size * 0.35);
    tick.lineTo(c.x() + size * 0.5, c.y() - size * 0.4);
    // save and restore leave the caller's pen and render hints as they were before the tick.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(ink, std::max(1.5, pixelSize / 7.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(tick);
    p.restore();
}
