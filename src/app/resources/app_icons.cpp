/*
 * Named line icons are drawn as vector strokes instead of being loaded from files. A table, built
 * once on first use, maps each name to a function that draws on a 24 x 24 grid. AppIcon looks the
 * name up, makes a transparent image for the device pixel ratio, and scales the painter from 24
 * units to the requested size. It then runs the drawing with a round-capped, unfilled pen.
 * AppIconInCell places one such icon inside a larger transparent image. AppLogo paints a fixed
 * picture of arcs, a dot and text at 253 x 43.
 */
#include "app_icons.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <functional>
#include <map>

namespace {

using Drawing = std::function<void(QPainter&)>;

// A 12 x 16 sheet of cells at x and an arrow along y = 12 from one x to another (pointing
// to `to`): the CSV export and import pictures.
void DrawSheetArrow(QPainter& p, qreal x, qreal from, qreal to) {
    // The sheet spans y 4 to 20. The lines at y 9.5 and y 15 and the middle line at x + 6 split it
    // into three rows of two cells.
    p.drawRect(QRectF(x, 4, 12, 16));
    p.drawLine(QPointF(x, 9.5), QPointF(x + 12, 9.5));
    p.drawLine(QPointF(x, 15), QPointF(x + 12, 15));
    p.drawLine(QPointF(x + 6, 4), QPointF(x + 6, 20));
    p.drawLine(QPointF(from, 12), QPointF(to, 12));
    // The two head strokes go back 3 units from `to`, so the head reads right only when `to` is
    // greater than `from`. For "csv_out" (x = 3), the sheet runs from 3 to 15 and the arrow from
    // 14 to 22. For "csv_in" (x = 9), the arrow runs from 2 to 10 and ends just inside the sheet's
    // left edge.
    p.drawLine(QPointF(to - 3, 9), QPointF(to, 12));
    p.drawLine(QPointF(to - 3, 15), QPointF(to, 12));
}

// An arrow turning back to the left (the undo picture), or mirrored to the right (redo).
void DrawTurnArrow(QPainter& p, bool mirrored) {
    // Translating by 24 and scaling x by -1 maps each x to 24 - x. This mirrors the picture about
    // x = 12, so the tip at x = 5 lands at x = 19.
    if (mirrored) {
        p.translate(24, 0);
        p.scale(-1, 1);
    }
    QPainterPath turn;
    // The curve rises from the lower right, (19, 19), to the tip at (5, 9). That is where both
    // head strokes meet.
    turn.moveTo(19, 19);
    turn.cubicTo(19, 10, 14, 8.5, 5, 9);
    p.drawPath(turn);
    p.drawLine(QPointF(9, 5), QPointF(5, 9));
    p.drawLine(QPointF(9, 13), QPointF(5, 9));
}

// Every drawing works on a 24 x 24 grid; the painter is scaled to the requested size.
const std::map<QString, Drawing>& Drawings() {
    // A function-local static builds the map only once, on first use. Lookups match the exact
    // name, and any name not listed is not drawn.
    static const std::map<QString, Drawing> drawings = {
        {QStringLiteral("ic_conf"),
         [](QPainter& p) {
             p.drawEllipse(QPointF(12, 12), 3.2, 3.2);
             for (int i = 0; i < 8; ++i) {
                 // save and restore wrap each tick so the rotations do not add up. Each of the
                 // eight ticks turns 45 degrees from the top and runs from radius 6.5 to radius
                 // 9.5, just outside the ring.
                 p.save();
                 p.translate(12, 12);
                 p.rotate(45 * i);
                 p.drawLine(QPointF(0, -6.5), QPointF(0, -9.5));
                 p.restore();
             }
             p.drawEllipse(QPointF(12, 12), 6.5, 6.5);
         }},
        {QStringLiteral("ic_keyfob"),
         [](QPainter& p) {
             p.drawRoundedRect(QRectF(7, 3, 10, 18), 4, 4);
             p.drawEllipse(QPointF(12, 9), 1.8, 1.8);
             p.drawEllipse(QPointF(12, 15), 1.8, 1.8);
         }},
        {QStringLiteral("toolbar_open"),
         [](QPainter& p) {
             // The back of the folder is an open path; only the front flap is closed.
             QPainterPath folder;
             folder.moveTo(3, 19);
             folder.lineTo(3, 6);
             folder.lineTo(9, 6);
             folder.lineTo(11, 8);
             folder.lineTo(19, 8);
             folder.lineTo(19, 11);
             p.drawPath(folder);
             QPainterPath front;
             front.moveTo(3, 19);
             front.lineTo(6.5, 11);
             front.lineTo(21.5, 11);
             front.lineTo(18, 19);
             front.closeSubpath();
             p.drawPath(front);
         }},
        {QStringLiteral("recent"),
         [](QPainter& p) {
             // A clock face over a list: the files used last.
             for (int row = 0; row < 3; ++row)
                 p.drawLine(QPointF(3, 6 + 5 * row), QPointF(10, 6 + 5 * row));
             // Lines at y 6, 11 and 16 come from the loop and a fourth line sits at y 21. The
             // clock's hands start at its centre.
             p.drawLine(QPointF(3, 21), QPointF(10, 21));
             p.drawEllipse(QPointF(16, 13), 6, 6);
             p.drawLine(QPointF(16, 13), QPointF(16, 9.5));
             p.drawLine(QPointF(16, 13), QPointF(18.5, 14.5));
         }},
        {QStringLiteral("find"),
         [](QPainter& p) {
             // A lens over a keyfob: the remote looked for in every project.
             p.drawEllipse(QPointF(10, 10), 7, 7);
             p.drawRoundedRect(QRectF(8.2, 6, 3.6, 8), 1.6, 1.6);
             // The handle starts at (15, 15), about 7.07 units from the lens centre, which is just
             // on the rim of radius 7.
             p.drawLine(QPointF(15, 15), QPointF(21, 21));
         }},
        {QStringLiteral("toolbar_save"),
         [](QPainter& p) {
             p.drawRoundedRect(QRectF(4, 4, 16, 16), 2, 2);
             p.drawRect(QRectF(8, 4, 8, 5));
             p.drawRect(QRectF(7, 13, 10, 7));
         }},
        {QStringLiteral("polaczenia1"),
         [](QPainter& p) {
             p.drawRoundedRect(QRectF(6, 9, 12, 7), 2, 2);
             p.drawLine(QPointF(9, 9), QPointF(9, 4));
             p.drawLine(QPointF(15, 9), QPointF(15, 4));
             p.drawLine(QPointF(12, 16), QPointF(12, 21));
         }},
        {QStringLiteral("kon_16a"),
         [](QPainter& p) {
             // Each of the three lines carries a knob at x = 9, except the middle one, whose knob
             // sits at x = 15.
             for (int row = 0; row < 3; ++row) {
                 const qreal y = 6 + 6 * row;
                 p.drawLine(QPointF(4, y), QPointF(20, y));
                 const qreal knob = row == 1 ? 15 : 9;
                 p.drawEllipse(QPointF(knob, y), 2, 2);
             }
         }},
        {QStringLiteral("toolbar_config"),
         [](QPainter& p) {
             p.drawEllipse(QPointF(12, 12), 8.5, 8.5);
             p.drawEllipse(QPointF(12, 12), 3.5, 8.5);
             p.drawLine(QPointF(3.5, 12), QPointF(20.5, 12));
         }},
        {QStringLiteral("oprog"),
         [](QPainter& p) {
             p.drawEllipse(QPointF(12, 12), 8.5, 8.5);
             p.drawLine(QPointF(12, 11), QPointF(12, 16.5));
             p.drawPoint(QPointF(12, 7.5));
         }},
        {QStringLiteral("disconn"),
         [](QPainter& p) {
             // Apart, the two plugs leave a gap from x 11.5 to 14, and their short prongs stop at
             // 11.5.
             p.drawRoundedRect(QRectF(3, 9, 7, 6), 1.5, 1.5);
             p.drawLine(QPointF(1, 12), QPointF(3, 12));
             p.drawRoundedRect(QRectF(14, 9, 7, 6), 1.5, 1.5);
             p.drawLine(QPointF(21, 12), QPointF(23, 12));
             p.drawLine(QPointF(10, 10.5), QPointF(11.5, 10.5));
             p.drawLine(QPointF(10, 13.5), QPointF(11.5, 13.5));
         }},
        {QStringLiteral("connecting"), // the port is open, no controller has answered yet
         [](QPainter& p) {
             // The plugs here sit further apart than in "disconn", with dots at x 10, 12 and 14 in
             // the gap.
             p.drawRoundedRect(QRectF(2, 9, 6, 6), 1.5, 1.5);
             p.drawLine(QPointF(0.5, 12), QPointF(2, 12));
             p.drawRoundedRect(QRectF(16, 9, 6, 6), 1.5, 1.5);
             p.drawLine(QPointF(22, 12), QPointF(23.5, 12));
             for (const qreal x : {10.0, 12.0, 14.0})
                 p.drawPoint(QPointF(x, 12));
         }},
        {QStringLiteral("conn"),
         [](QPainter& p) {
             // The plugs touch at x = 12 with no gap between them.
             p.drawRoundedRect(QRectF(5, 9, 7, 6), 1.5, 1.5);
             p.drawLine(QPointF(1, 12), QPointF(5, 12));
             p.drawRoundedRect(QRectF(12, 9, 7, 6), 1.5, 1.5);
             p.drawLine(QPointF(19, 12), QPointF(23, 12));
         }},
        {QStringLiteral("read"),
         [](QPainter& p) {
             p.drawLine(QPointF(12, 3), QPointF(12, 15));
             p.drawLine(QPointF(7, 10), QPointF(12, 15));
             p.drawLine(QPointF(17, 10), QPointF(12, 15));
             p.drawLine(QPointF(4, 20), QPointF(20, 20));
         }},
        {QStringLiteral("write"),
         [](QPainter& p) {
             p.drawLine(QPointF(12, 16), QPointF(12, 4));
             p.drawLine(QPointF(7, 9), QPointF(12, 4));
             p.drawLine(QPointF(17, 9), QPointF(12, 4));
             p.drawLine(QPointF(4, 20), QPointF(20, 20));
         }},
        {QStringLiteral("menu"),
         [](QPainter& p) {
             for (int row = 0; row < 3; ++row)
                 p.drawLine(QPointF(5, 7 + 5 * row), QPointF(19, 7 + 5 * row));
         }},
        {QStringLiteral("print"),
         [](QPainter& p) {
             p.drawRect(QRectF(7, 3, 10, 6));
             p.drawRoundedRect(QRectF(3, 9, 18, 8), 1.5, 1.5);
             p.drawRect(QRectF(7, 14, 10, 7));
             p.drawLine(QPointF(9, 17), QPointF(15, 17));
         }},
        {QStringLiteral("pdf"),
         [](QPainter& p) {
             QPainterPath sheet;
             sheet.moveTo(5, 3);
             sheet.lineTo(14, 3);
             sheet.lineTo(19, 8);
             sheet.lineTo(19, 21);
             sheet.lineTo(5, 21);
             sheet.closeSubpath();
             p.drawPath(sheet);
             p.drawLine(QPointF(14, 3), QPointF(14, 8));
             p.drawLine(QPointF(14, 8), QPointF(19, 8));
             for (int row = 0; row < 3; ++row)
                 p.drawLine(QPointF(8, 11 + 3 * row), QPointF(16, 11 + 3 * row));
         }},
        {QStringLiteral("backup"),
         [](QPainter& p) {
             // drawArc takes angles in sixteenths of a degree. The arc starts at the top, 90
             // degrees, and sweeps 270 degrees counter-clockwise, which leaves the top-right
             // quarter open. The arrowhead sits at the top end, (12, 4).
             p.drawArc(QRectF(4, 4, 16, 16), 90 * 16, 270 * 16);
             p.drawLine(QPointF(12, 4), QPointF(9, 1.5));
             p.drawLine(QPointF(12, 4), QPointF(9, 6.5));
             p.drawLine(QPointF(12, 8), QPointF(12, 12));
             p.drawLine(QPointF(12, 12), QPointF(15, 14));
         }},
        {QStringLiteral("csv_out"), [](QPainter& p) { DrawSheetArrow(p, 3, 14, 22); }},
        {QStringLiteral("csv_in"), [](QPainter& p) { DrawSheetArrow(p, 9, 2, 10); }},
        {QStringLiteral("undo"), [](QPainter& p) { DrawTurnArrow(p, false); }},
        {QStringLiteral("redo"), [](QPainter& p) { DrawTurnArrow(p, true); }},
        {QStringLiteral("eye"),
         [](QPainter& p) {
             QPainterPath eye;
             // The two quadratic curves have their control points at y 2 and y 22. This gives an
             // almond shape from x 2 to x 22.
             eye.moveTo(2, 12);
             eye.quadTo(12, 2, 22, 12);
             eye.quadTo(12, 22, 2, 12);
             p.drawPath(eye);
             p.drawEllipse(QPointF(12, 12), 3, 3);
         }},
    };
    return drawings;
}

// A transparent picture of the logical size for the ratio, painted in logical pixels.
QImage BlankPicture(QSize size, qreal devicePixelRatio) {
    qreal ratio = devicePixelRatio;
    // A ratio of 0 or less falls back to QGuiApplication's ratio, which is the highest ratio among
    // the screens. With no application object, 1 is used.
    if (ratio <= 0)
        ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    // The pixel size is rounded up. For example, 24 at a ratio of 1.25 gives 30, and the logo's
    // 253 at 1.5 gives 380.
    QImage image(qCeil(size.width() * ratio), qCeil(size.height() * ratio),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    // A new QImage holds no defined pixels, so it is cleared to transparent before anything is
    // drawn.
    image.fill(Qt::transparent);
    return image;
}

} // namespace

QImage AppIcon(const QString& name, const QColor& colour, int size, qreal devicePixelRatio) {
    QString key = name;
    QColor ink = colour;
    // "conn1" is not in the table. It draws "conn" and replaces the caller's colour with green.
    if (key == QLatin1String("conn1")) { // the open port's hover picture: lit green
        key = QStringLiteral("conn");
        ink = QColor(120, 255, 120);
    }
    const auto found = Drawings().find(key);
    // An unknown name returns a null QImage.
    if (found == Drawings().end())
        return QImage();
    QImage image = BlankPicture(QSize(size, size), devicePixelRatio);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Scaling also changes the pen width. The width of 1.8 is in grid units, so at size 16 (scale
    // 2/3) the stroke is 1.2 logical pixels.
    p.scale(size / 24.0, size / 24.0);
    p.setPen(QPen(ink, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // With no brush, every ellipse, rectangle and path in the table is drawn as an outline only.
    p.setBrush(Qt::NoBrush);
    found->second(p);
    return image;
}

QImage AppIconInCell(const QString& name, const QColor& colour, int size, QSize cell, QPoint at,
                     qreal devicePixelRatio) {
    QImage image = BlankPicture(cell, devicePixelRatio);
    QPainter p(&image);
    // The ratio already resolved for the cell is passed on, so the icon's pixels match the cell's.
    // drawImage honours that ratio, so `at` is in logical pixels.
    p.drawImage(at, AppIcon(name, colour, size, image.devicePixelRatio()));
    return image;
}

QImage AppLogo(qreal devicePixelRatio) {
    QImage image = BlankPicture(QSize(253, 43), devicePixelRatio);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(200, 60, 50), 2.4, Qt::SolidLine, Qt::RoundCap));
    // The arcs have radii 5, 10 and 15 around (20, 21). Each spans 120 degrees from -60, so all
    // three face right from the filled dot.
    for (int i = 1; i <= 3; ++i) {
        const qreal r = 5.0 * i;
        p.drawArc(QRectF(20 - r, 21 - r, 2 * r, 2 * r), -60 * 16, 120 * 16);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 60, 50));
    p.drawEllipse(QPointF(20, 21), 3, 3);
    QFont font(QStringLiteral("Calibri"));
    font.setPixelSize(26);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    // The text box starts at x 44 and is 209 wide, reaching the full 253.
    p.drawText(QRectF(44, 0, 209, 43), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("DE zozi"));
    return image;
}
