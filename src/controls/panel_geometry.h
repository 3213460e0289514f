#pragma once

#include <QPoint>
#include <QSize>

// Placement rules of the navigation tile; divisions truncate toward zero.
namespace PanelGeometry {

// Icon from an image list: top = ImageTop or centred (at least 1); left = ImageLeft or top.
QPoint ListIconPosition(int panelHeight, int listImageHeight, int imageTop, int imageLeft);
// Icon from a resource: the square of the panel height moved by ImageTop/ImageLeft, or
// centred at (d, d) when ImageTop is negative and the image is lower than the panel.
QPoint ResourceIconPosition(int panelHeight, QSize image, int imageTop, int imageLeft);
// Caption left: TextLeft, or just right of the icon for -2 when an icon is set.
int CaptionLeft(int textLeft, int imageLeft, bool hasListIcon, int listImageWidth);
// Top of a two-line caption block: (panel height - 2 x line height) div 2.
int MultiLineTop(int panelHeight, int lineHeight);

} // namespace PanelGeometry
