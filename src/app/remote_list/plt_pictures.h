#pragma once

#include <QColor>
#include <QImage>
#include <QString>

class QPainter;
class QRect;

// The pictures of the remote list page, drawn by the program: the key symbols of the
// header ("o", "oo", "p", "t", "pp"), the flat-battery mark "attention-x_on-active", the
// clear mark "x2" of the search box, and the button pictures "add", "del", "search" and
// "import". An unknown name gives an empty picture.
QImage PltPicture(const QString& name, const QColor& ink = QColor(60, 60, 60));
// The pattern remote's check mark, centred in the rectangle, sized like a glyph of
// pixelSize.
void DrawCheckMark(QPainter& p, const QRect& rect, int pixelSize, const QColor& ink);
