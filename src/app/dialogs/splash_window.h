#pragma once

#include <QDialog>

class QLabel;
class TDialogPage;
class QTimer;
class QWidget;

// The start-up splash and, as a second instance, the About box: 600 x 330, no border,
// on top, grey 77/77/77. It closes itself 2 s after its first showing; later showings
// stay until clicked.
class TFormSplash : public QDialog {
    Q_OBJECT
public:
    // Result when the maker's mark is clicked.
    static constexpr int MarkClicked = 9;

    explicit TFormSplash(QWidget* parent = nullptr);

    TDialogPage* Panel_Splash() const { return panel_; }
    // The window as the about box, until it is closed.
    void ShowAbout();
    bool TimerRunning() const;
    // The window has shown once: later showings do not start the closing timer.
    bool WasShown() const { return wasShown_; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnClick(QObject* target);

    TDialogPage* panel_ = nullptr;
    QLabel* image_ = nullptr;
    QLabel* labelVersion_ = nullptr;
    QLabel* labelMark_ = nullptr;
    QLabel* labelMiddle_ = nullptr;
    QTimer* timer_ = nullptr;
    bool wasShown_ = false;
};
