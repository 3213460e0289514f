#pragma once

#include <QColor>

// The colours of the main window.
namespace MainStyle {

inline const QColor TopBar(27, 24, 24);
inline const QColor Accent(103, 41, 35); // menu, tiles, connection button, progress strip
inline const QColor Navigation(199, 197, 192);
inline const QColor VersionGrey(160, 160, 160);
inline const QColor Lime(0, 255, 0);
inline const QColor Edited(255, 128, 128);

constexpr int TopBarHeight = 51;
constexpr int ProgressPanelHeight = 7;
constexpr int NavigationWidth = 161;
constexpr int MenuWidth = 147;
constexpr int ClientWidth = 1030;
constexpr int ClientHeight = 698;

} // namespace MainStyle
