#pragma once

#include <QColor>
#include <QFont>

// The desktop colours the painted controls name, as Windows 10 gives them.
namespace SystemColours {

inline QColor Window() {
    return QColor(255, 255, 255);
}
inline QColor WindowText() {
    return QColor(0, 0, 0);
}
inline QColor ButtonFace() {
    return QColor(240, 240, 240);
}
inline QColor ButtonShadow() {
    return QColor(160, 160, 160);
}
inline QColor GrayText() {
    return QColor(109, 109, 109);
}

} // namespace SystemColours

// Font size in points of a font given either in points or in pixels (96 dpi).
inline int FontPoints(const QFont& font) {
    if (font.pointSize() > 0)
        return font.pointSize();
    return (font.pixelSize() * 72 + 48) / 96;
}
