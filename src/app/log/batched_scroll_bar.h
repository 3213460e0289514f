#pragma once

#include <QPointer>
#include <QScrollBar>

// A scroll bar whose changes during a batch are drawn once, at its end, and only when they
// show. A trace growing by a few lines at a time moves the range and the value with every
// line, while the handle, drawn in whole pixels, mostly stays where it was.
class BatchedScrollBar : public QScrollBar {
    Q_OBJECT
public:
    using QScrollBar::QScrollBar;

    // Holds the drawing of `bar` while it lives, if `bar` is a batched one.
    class Batch {
    public:
        explicit Batch(QScrollBar* bar);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        QPointer<BatchedScrollBar> bar_;
    };

protected:
    void sliderChange(SliderChange change) override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct Look {
        QRect handle;
        bool atMinimum = false;
        bool atMaximum = false;
        bool operator==(const Look& other) const {
            return handle == other.handle && atMinimum == other.atMinimum &&
                   atMaximum == other.atMaximum;
        }
    };
    Look CurrentLook() const;
    void EndBatch();

    bool inBatch_ = false;
    bool changedInBatch_ = false;
    bool drawnOnce_ = false;
    Look drawn_;
};
