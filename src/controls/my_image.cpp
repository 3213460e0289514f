/*
 * Shows either a fixed picture or a bar trace of byte samples kept in trace_. Each AddData call
 * lets trace_ take the samples, then redraws the picture on black. The four-sample form repaints
 * all four channels, interleaved one pixel apart in 4-pixel columns; the one-sample form repaints
 * channel 0 only.
 */
#include "my_image.h"

#include <QPainter>

TMyImage::TMyImage(QWidget* parent)
    : QWidget(parent) {}

void TMyImage::SetPicture(const QImage& image) {
    picture_ = image;
    update();
}

void TMyImage::SetRange(int mul, int min, int max) {
    trace_.SetRange(mul, min, max);
}

// A false return from trace_ leaves both the trace picture and the screen untouched.
bool TMyImage::AddData(int b0, int b1, int b2, int b3) {
    if (!trace_.AddData(b0, b1, b2, b3, width()))
        return false;
    picture_ = QImage(size(), QImage::Format_RGB32);
    picture_.fill(Qt::black);
    // Channel i goes in column offset i, so channel 2's third sample is drawn at x = 4 * 2 + 2 =
    // 10.
    for (int i = 0; i < 4; ++i)
        DrawChannel(i, i);
    update();
    return true;
}

bool TMyImage::AddData(int b0) {
    if (!trace_.AddData(b0, width()))
        return false;
    // The picture is kept when it is not null; DrawChannel still replaces it when its size no
    // longer matches the widget.
    if (picture_.isNull())
        picture_ = QImage(size(), QImage::Format_RGB32);
    picture_.fill(Qt::black);
    DrawChannel(0, 0);
    update();
    return true;
}

void TMyImage::DrawChannel(int channel, int offset) {
    if (trace_.At(channel).values.isEmpty())
        return;
    if (picture_.size() != size()) {
        picture_ = QImage(size(), QImage::Format_RGB32);
        picture_.fill(Qt::black);
    }
    // Only width() / 4 samples fit, one per 4-pixel column; a 200-pixel widget keeps the newest
    // 50.
    trace_.Trim(channel, width() / 4);
    const BarTrace::Channel& c = trace_.At(channel);
    QPainter p(&picture_);
    const int h = height();
    for (int m = 0; m < c.values.size(); ++m) {
        const bool marked = c.marks.at(m) != 0;
        // A sample with a mark is drawn in Xcolor with a 2-pixel pen, so it spills into the next
        // channel's column.
        p.setPen(QPen(marked ? Xcolor : Ncolor, marked ? 2 : 1));
        const int x = 4 * m + offset;
        p.drawLine(x, h, x, h - trace_.BarHeight(c.values.at(m), h));
    }
}

void TMyImage::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (!picture_.isNull())
        p.drawImage(0, 0, picture_);
}
