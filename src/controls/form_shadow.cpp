/*
 * Keeps a guarded pointer to the main window and uses it to restore, centre on and dim that
 * window. TFormShadow is a child overlay that follows its parent's size through an event filter.
 * ScopedShadow lays one over the main window when constructed, then closes it and schedules its
 * deletion when destroyed, so the window stays shaded while a modal box or page runs.
 */
#include "form_shadow.h"

#include "control_constants.h"

#include <QEvent>
#include <QEventLoop>
#include <QPainter>
#include <QTimer>

namespace {
// QPointer reads as null once the window is destroyed, so callers never get a dangling pointer.
QPointer<QWidget> theMainWindow;
} // namespace

void SetMainWindow(QWidget* window) {
    theMainWindow = window;
}

QWidget* MainWindow() {
    return theMainWindow;
}

void RestoreMainWindow() {
    QWidget* main = MainWindow();
    if (!main || !main->isMinimized())
        return;
    // Back to the state it had before it was minimised (maximised stays maximised); clicks
    // wait until the window is back.
    main->setWindowState(main->windowState() & ~Qt::WindowMinimized);
    QEventLoop wait;
    QTimer::singleShot(ControlLook::RestoreWait, &wait, &QEventLoop::quit);
    // User input is held back until the loop ends, while paint and timer events still run during
    // the wait.
    wait.exec(QEventLoop::ExcludeUserInputEvents);
}

void CentreOnMainWindow(QWidget* window) {
    QWidget* main = MainWindow();
    if (!main)
        return;
    const QRect outer = main->frameGeometry();
    const QSize box = window->frameGeometry().size();
    window->move(outer.left() + (outer.width() - box.width()) / 2,
                 outer.top() + (outer.height() - box.height()) / 2);
}

TFormShadow::TFormShadow(QWidget* owner)
    : QWidget(owner) {
    setAttribute(Qt::WA_NoSystemBackground);
    hide();
}

void TFormShadow::ShowShadow(QWidget* f) {
    if (!f)
        return;
    if (parentWidget() != f)
        setParent(f);
    f->installEventFilter(this);
    setGeometry(f->rect());
    raise();
    show();
}

bool TFormShadow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

void TFormShadow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), QColor(0, 0, 0, ControlLook::ShadowOpacity));
}

ScopedShadow::ScopedShadow() {
    if (QWidget* main = MainWindow()) {
        shadow_ = new TFormShadow(main);
        shadow_->ShowShadow(main);
    }
}

ScopedShadow::~ScopedShadow() {
    if (shadow_) {
        shadow_->close();
        shadow_->deleteLater();
    }
}
