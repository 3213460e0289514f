#pragma once

#include <QPointer>
#include <QWidget>

// The program's main window, over which message boxes and dialog pages are centred and
// shaded; the application sets it once its main window exists.
void SetMainWindow(QWidget* window);
QWidget* MainWindow();

// Restores a minimised main window and waits 200 ms for it to come back.
void RestoreMainWindow();
// Centres a top-level window on the main window by outer bounds.
void CentreOnMainWindow(QWidget* window);

// Dims a window while a message box or a dialog page is open: a child overlay painting
// black at half opacity over the window's client area (no compositor needed).
class TFormShadow : public QWidget {
    Q_OBJECT
public:
    explicit TFormShadow(QWidget* owner = nullptr);
    void ShowShadow(QWidget* f); // lays the shadow over f and shows it, not modal

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// A shadow over the main window for the life of a scope (one modal box or page).
class ScopedShadow {
public:
    ScopedShadow();
    ~ScopedShadow();
    ScopedShadow(const ScopedShadow&) = delete;
    ScopedShadow& operator=(const ScopedShadow&) = delete;

private:
    QPointer<TFormShadow> shadow_;
};
