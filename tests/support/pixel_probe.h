#pragma once

#include <QImage>
#include <QPoint>

// Top-left corner of the first pixel of the given colour; (-1, -1) when there is none.
inline QPoint FindColour(const QImage& image, QRgb colour) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == colour)
                return {x, y};
    return {-1, -1};
}
