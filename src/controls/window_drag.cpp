/*
 * Makes a widget a drag handle for its top-level window through an event filter that the handle
 * owns, so the filter is destroyed with it. A left press first asks the window system to move the
 * window. Only when that is not offered does the filter keep the press offset and move the window
 * on each mouse move until the left button is released.
 */
#include "window_drag.h"

#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace {

class WindowDrag : public QObject {
public:
    explicit WindowDrag(QWidget* handle)
        : QObject(handle)
        , handle_(handle) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != handle_)
            return false;
        QWidget* window = handle_->window();
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            const auto* press = static_cast<QMouseEvent*>(event);
            if (press->button() != Qt::LeftButton)
                return false;
            if (window->windowHandle() && window->windowHandle()->startSystemMove())
                return true;
            dragging_ = true;
            offset_ = press->globalPosition().toPoint() - window->frameGeometry().topLeft();
            return true;
        }
        case QEvent::MouseMove: {
            const auto* move = static_cast<QMouseEvent*>(event);
            if (!dragging_ || !(move->buttons() & Qt::LeftButton))
                return false;
            window->move(move->globalPosition().toPoint() - offset_);
            return true;
        }
        // The release is not consumed, so the handle still receives it.
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
                dragging_ = false;
            return false;
        default:
            return false;
        }
    }

private:
    QWidget* handle_;
    QPoint offset_;
    bool dragging_ = false;
};

} // namespace

void DragWindowBy(QWidget* handle) {
    handle->installEventFilter(new WindowDrag(handle));
}
