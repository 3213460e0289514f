#pragma once

#include <QColor>
#include <QImage>
#include <QString>

// The program's pictures, drawn by the program itself as simple line icons so that they
// stay crisp at any scale: "ic_conf", "ic_keyfob", "toolbar_open", "recent", "find",
// "toolbar_save", "polaczenia1", "kon_16a", "toolbar_config", "oprog", "disconn", "conn", "conn1",
// "read", "write", "menu", "eye", "undo", "redo". An unknown name gives an empty picture. Sizes are
// in logical pixels; the picture is drawn for the device pixel ratio given (0: the highest ratio of
// the screens) and carries it.
QImage AppIcon(const QString& name, const QColor& colour = Qt::white, int size = 24,
               qreal devicePixelRatio = 0);
// An icon of the given size placed at `at` in a transparent cell.
QImage AppIconInCell(const QString& name, const QColor& colour, int size, QSize cell, QPoint at,
                     qreal devicePixelRatio = 0);
// The maker's logo of the top bar, 253 x 43.
QImage AppLogo(qreal devicePixelRatio = 0);
