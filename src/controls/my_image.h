#pragma once

#include "bar_trace.h"
#include "control_constants.h"

#include <QImage>
#include <QWidget>

// The header picture: a fixed image, or a four-channel bar trace of byte samples.
class TMyImage : public QWidget {
    Q_OBJECT
public:
    explicit TMyImage(QWidget* parent = nullptr);

    void SetPicture(const QImage& image);     // shown at the top left in its own size
    void SetRange(int mul, int min, int max); // multiplier, lower and upper limit
    // One sample per channel (bit 7 marks it); false and nothing added for a negative input.
    bool AddData(int b0, int b1, int b2, int b3);
    bool AddData(int b0);                         // channel 0 only
    QColor Xcolor = ControlLook::TraceMarked();   // marked sample
    QColor Ncolor = ControlLook::TraceUnmarked(); // unmarked sample
    const BarTrace& Trace() const { return trace_; }
    QImage Picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void DrawChannel(int channel, int offset);

    BarTrace trace_;
    QImage picture_;
};
