#pragma once

#include <QImage>
#include <QList>
#include <QSize>
#include <functional>
#include <map>

// A list of icons of one size (in logical pixels), shared by the controls that show them
// (not owned by them). An icon is a fixed image or a drawing made afresh for each device
// pixel ratio it is shown at, so that it stays sharp on a high-density screen.
class TImageList {
public:
    // Draws the icon for a device pixel ratio; the image carries that ratio.
    using Drawing = std::function<QImage(qreal devicePixelRatio)>;

    explicit TImageList(QSize size = QSize(16, 16))
        : size_(size) {}
    QSize Size() const { return size_; }
    int Width() const { return size_.width(); }
    int Height() const { return size_.height(); }
    int Count() const { return static_cast<int>(drawings_.size()); }
    void Add(const QImage& image);
    void Add(Drawing drawing);
    // The icon at index for the given device pixel ratio, or a null image outside
    // 0 .. Count() - 1.
    QImage Image(int index, qreal devicePixelRatio = 1) const;

private:
    QSize size_;
    QList<Drawing> drawings_;
    mutable std::map<std::pair<int, int>, QImage> drawn_; // by index and ratio in 1/100
};

// A picture from the resources for a device pixel ratio: above 1, its twice-size twin
// ("name@2x.png") when there is one, tagged with ratio 2.
QImage ResourcePicture(const QString& fileName, qreal devicePixelRatio);
