/*
 * Integer placement helpers for the navigation tile's icon and caption. A negative stored offset
 * means automatic placement. Each function returns plain coordinates and keeps no state.
 */
#include "panel_geometry.h"

#include <algorithm>

namespace PanelGeometry {

QPoint ListIconPosition(int panelHeight, int listImageHeight, int imageTop, int imageLeft) {
    int top = imageTop;
    if (top < 0)
        top = std::max((panelHeight - listImageHeight) / 2, 1);
    const int left = imageLeft < 0 ? top : imageLeft;
    return {left, top};
}

QPoint ResourceIconPosition(int panelHeight, QSize image, int imageTop, int imageLeft) {
    if (imageTop < 0 && image.height() < panelHeight) {
        const int d = (panelHeight - image.height()) / 2;
        return {d, d};
    }
    int top = 0;
    int left = 0;
    if (imageTop >= 0)
        top = imageTop;
    if (imageLeft >= 0)
        left = imageLeft;
    if (left < top)
        left = top;
    return {left, top};
}

int CaptionLeft(int textLeft, int imageLeft, bool hasListIcon, int listImageWidth) {
    if (textLeft == -2 && imageLeft >= 0 && hasListIcon)
        return imageLeft + listImageWidth;
    return textLeft;
}

int MultiLineTop(int panelHeight, int lineHeight) {
    return (panelHeight - 2 * lineHeight) / 2;
}

} // namespace PanelGeometry
