#pragma once

#include <QImage>
#include <QList>
#include <QSize>

// A list of icons of one size, shared by the controls that show them (not owned by them).
class TImageList {
public:
    explicit TImageList(QSize size = QSize(16, 16))
        : size_(size) {}
    QSize Size() const { return size_; }
    int Width() const { return size_.width(); }
    int Height() const { return size_.height(); }
    int Count() const { return static_cast<int>(images_.size()); }
    void Add(const QImage& image) { images_.append(image); }
    // The image at index, or a null image outside 0 .. Count() - 1.
    QImage Image(int index) const { return images_.value(index); }

private:
    QSize size_;
    QList<QImage> images_;
};
