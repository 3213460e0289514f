/*
 * Holds the redraws of a scroll bar while a Batch lives. Changes inside a batch only raise a flag,
 * and the batch's end redraws only if the handle rectangle or an end flag differs from what the
 * last paint drew.
 */
#include "batched_scroll_bar.h"

#include <QStyle>
#include <QStyleOptionSlider>

BatchedScrollBar::Batch::Batch(QScrollBar* bar)
    : bar_(qobject_cast<BatchedScrollBar*>(bar)) {
    if (bar_)
        bar_->inBatch_ = true;
}

BatchedScrollBar::Batch::~Batch() {
    if (bar_)
        bar_->EndBatch();
}

BatchedScrollBar::Look BatchedScrollBar::CurrentLook() const {
    QStyleOptionSlider option;
    initStyleOption(&option);
    return {
        style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this),
        value() == minimum(), value() == maximum()};
}

void BatchedScrollBar::EndBatch() {
    inBatch_ = false;
    if (changedInBatch_ && (!drawnOnce_ || !(CurrentLook() == drawn_)))
        update();
    changedInBatch_ = false;
}

void BatchedScrollBar::sliderChange(SliderChange change) {
    if (inBatch_) {
        changedInBatch_ = true;
        // The base call, which would schedule a repaint for this change, is skipped.
        return;
    }
    QScrollBar::sliderChange(change);
}

void BatchedScrollBar::paintEvent(QPaintEvent* event) {
    drawn_ = CurrentLook();
    drawnOnce_ = true;
    QScrollBar::paintEvent(event);
}
