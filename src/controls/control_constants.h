#pragma once

#include <QColor>
#include <QFont>
#include <chrono>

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

// Fixed colours, sizes and times of the program's controls.
namespace ControlLook {

inline QColor ActionButton() {
    return QColor(103, 35, 65);
}
inline QColor NavigationTile() {
    return QColor(103, 41, 35);
}
inline QColor Lime() {
    return QColor(0, 255, 0);
}
inline QColor Navy() {
    return QColor(0, 0, 128);
}
inline QColor Silver() {
    return QColor(192, 192, 192);
}
inline QColor DialogCaption() {
    return QColor(113, 184, 255);
}
inline QColor MessageText() {
    return QColor(112, 112, 112); // grey that still reads on white (WCAG AA)
}
inline QColor GridLine() {
    return QColor(224, 224, 224);
}
inline QColor TraceMarked() {
    return QColor(255, 20, 147);
}
inline QColor TraceUnmarked() {
    return QColor(0, 255, 255);
}
constexpr int ShadowOpacity = 127; // of 255

constexpr int NavigationTileHeight = 41;
constexpr int MenuEntryHeight = 50;
constexpr int MessageButtonWidth = 163; // MinBtnWidth: the design width of MyBitBtn0
constexpr int MessageButtonHeight = 31;
constexpr int MessageButtonBarHeight = 41;
constexpr int MessageSideMargin = 20;

constexpr double PixelsPerPoint = 96.0 / 72.0; // logical pixels are 1/96 inch

constexpr std::chrono::milliseconds FirstRepeat{400};
constexpr std::chrono::milliseconds NextRepeat{100};
constexpr std::chrono::milliseconds RestoreWait{200}; // after restoring a minimised window

} // namespace ControlLook

// Font size in points of a font given either in points or in pixels (96 dpi).
inline int FontPoints(const QFont& font) {
    if (font.pointSize() > 0)
        return font.pointSize();
    return (font.pixelSize() * 72 + 48) / 96;
}
