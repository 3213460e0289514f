/*
 * Caches icons per index and device pixel ratio, drawing each one on first request, and loads
 * resource pictures with an optional @2x twin for high-density screens.
 */
#include "image_list.h"

#include <QFileInfo>
#include <cmath>

void TImageList::Add(const QImage& image) {
    // A fixed image ignores the ratio and is returned the same at every density.
    drawings_.append([image](qreal) { return image; });
}

void TImageList::Add(Drawing drawing) {
    drawings_.append(std::move(drawing));
}

QImage TImageList::Image(int index, qreal devicePixelRatio) const {
    if (index < 0 || index >= Count())
        return QImage();
    // The ratio is keyed in hundredths, so 1.25 and 1.249 both map to 125 and share one drawing.
    const std::pair<int, int> key(index, static_cast<int>(std::lround(devicePixelRatio * 100)));
    const auto found = drawn_.find(key);
    if (found != drawn_.end())
        return found->second;
    // Entries are never evicted, so each drawing runs once per index and ratio.
    return drawn_[key] = drawings_.at(index)(devicePixelRatio);
}

QImage ResourcePicture(const QString& fileName, qreal devicePixelRatio) {
    if (devicePixelRatio > 1) {
        const QFileInfo info(fileName);
        const QString twin = info.path() + QLatin1Char('/') + info.completeBaseName() +
                             QStringLiteral("@2x.") + info.suffix();
        QImage image(twin);
        if (!image.isNull()) {
            image.setDevicePixelRatio(2);
            return image;
        }
    }
    return QImage(fileName);
}
