#pragma once

#include "control_constants.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPointer>

class QTimer;

// The inner "+" or "-" button of a spin button; held down it repeats its click after
// 400 ms and then every 100 ms, and clicks once more when released over it.
class TTimerSpeedButton : public QAbstractButton {
    Q_OBJECT
public:
    enum TTimeBtnStateFlag { tbFocusRect = 0x01, tbAllowTimer = 0x02 };
    Q_DECLARE_FLAGS(TTimeBtnState, TTimeBtnStateFlag)

    TTimerSpeedButton(bool downButton, const QFont* sharedFont, QWidget* parent);

    TTimeBtnState TimeBtnState = tbAllowTimer;        // tbAllowTimer enables the repeat
    bool IsDownButton() const { return downButton_; } // shows "-" (else "+")
    QColor Bcl() const { return bcl_; }
    void SetBcl(const QColor& c);                        // fill colour, repaints at once
    void FontChanged() { update(); }                     // the shared font changed
    QTimer* RepeatTimer() const { return repeatTimer_; } // null until the first press
    // One tick of the repeat timer: next interval 100 ms, a click while still held.
    void TimerExpired();
    // The font of the sign on a button of the given height.
    static QFont SignFont(const QFont& base, int buttonHeight);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool downButton_;
    QColor bcl_;
    const QFont* bfn_;
    QTimer* repeatTimer_ = nullptr;
};
Q_DECLARE_OPERATORS_FOR_FLAGS(TTimerSpeedButton::TTimeBtnState)

class TMySpinEdit;

// A square plus or minus button of the spin edit holding one TTimerSpeedButton.
class TMySpinButton : public QWidget {
    Q_OBJECT
public:
    // owner: the spin edit whose button font is shared; up: the plus button.
    TMySpinButton(TMySpinEdit* owner, bool up);

    TTimerSpeedButton* InnerButton() const { return inner_; }
    bool IsUp() const { return !inner_->IsDownButton(); }
    QWidget* FocusControl() const { return focusControl_; }
    void SetFocusControl(QWidget* w);  // takes the focus when the button is pressed
    void SetBtnColor(const QColor& c); // passed to the inner button
    void FontChanged();                // the shared font changed

signals:
    void UpClick();   // the plus inner button clicked
    void DownClick(); // the minus inner button clicked

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void InnerPressed();

    TTimerSpeedButton* inner_;
    QPointer<QWidget> focusControl_;
};

// The numeric field of the output times: a borderless edit between a "-" and a "+" button,
// Value limited to MinValue..MaxValue (equal limits mean none), Up/Down keys, a character
// filter with beeps, clamping when the field is left and a height kept in ratio to its font.
class TMySpinEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TMySpinEdit(QWidget* parent = nullptr);

    int MinValue() const { return minValue_; }
    void SetMinValue(int v) { minValue_ = v; } // lower limit
    int MaxValue() const { return maxValue_; }
    void SetMaxValue(int v) { maxValue_ = v; } // upper limit; equal limits mean none
    int Increment() const { return increment_; }
    void SetIncrement(int v) { increment_ = v; } // step of buttons and arrow keys
    bool EditorEnabled() const { return editorEnabled_; }
    void SetEditorEnabled(bool on) { editorEnabled_ = on; } // typing, paste and cut allowed
    QColor ButtosColor() const { return buttosColor_; }
    void SetButtosColor(const QColor& c); // colour of both buttons (default silver)
    QFont ButtosFont() const { return buttosFont_; }
    void SetButtosFont(const QFont& f); // font of both buttons
    int Value() const;                  // the text as a number, MinValue when not one
    void SetValue(int v);               // writes the limited value as text
    bool AutoSelect = true;             // select all text on entering the field

    TMySpinButton* ButtonUp() const { return buttonUp_; }     // the "+" button at the right
    TMySpinButton* ButtonDown() const { return buttonDown_; } // the "-" button at the left
    int MinimumHeight() const;                                // the height the font needs
    int WantedHeight() const; // the stored ratio of MinimumHeight, at least MinimumHeight
    void ChkSize();           // restores the stored height ratio
    void UpClick();           // one step up (a beep when read-only)
    void DownClick();         // one step down (a beep when read-only)
    const QFont* SharedButtonFont() const { return &buttosFont_; } // read by the buttons

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void LayoutButtons();
    void SetEditRect();

    int minValue_ = 0;
    int maxValue_ = 0;
    int increment_ = 1;
    TMySpinButton* buttonUp_ = nullptr;
    TMySpinButton* buttonDown_ = nullptr;
    bool editorEnabled_ = true;
    QColor buttosColor_ = ControlLook::Silver();
    QFont buttosFont_;
    double h2minH_ = 0;
};
