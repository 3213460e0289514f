/*
 * Builds a numeric line edit with a minus button at its left and a plus button at its right. Each
 * button is a square wrapper widget holding an inner painted button. A left press on an inner
 * button starts a repeat timer that emits clicked again while the button stays held. The wrapper
 * turns clicked into UpClick or DownClick, which the edit connects to its step methods, and those
 * rewrite the text through SetValue. The edit stores its first height as a ratio of the font's
 * minimum height, and after each resize, font or style change it returns to that ratio before
 * placing the buttons and text margins.
 */
#include "my_spin_edit.h"

#include "control_accessibility.h"
#include "control_constants.h"
#include "shade_color.h"
#include "spin_rules.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

namespace {

// Searches every QPushButton under the window, at any depth, and answers true only for one that is
// default, visible and enabled at once, so a hidden or disabled default button does not count.
bool HasDefaultButton(const QWidget* window) {
    const auto buttons = window->findChildren<QPushButton*>();
    return std::any_of(buttons.begin(), buttons.end(), [](const QPushButton* b) {
        return b->isDefault() && b->isVisible() && b->isEnabled();
    });
}

} // namespace

TTimerSpeedButton::TTimerSpeedButton(bool downButton, const QFont* sharedFont, QWidget* parent)
    : QAbstractButton(parent)
    , downButton_(downButton)
    , bcl_(ControlLook::Silver())
    , bfn_(sharedFont) {
    // Hover repaints on enter and leave let paintEvent's underMouse shading follow the pointer.
    setAttribute(Qt::WA_Hover);
    // Pressing the button never moves the focus to it; the wrapper's InnerPressed decides who
    // takes the focus.
    setFocusPolicy(Qt::NoFocus);
}

void TTimerSpeedButton::SetBcl(const QColor& c) {
    if (bcl_ == c)
        return;
    bcl_ = c;
    // repaint paints at once instead of scheduling a later paint as update would.
    repaint();
}

void TTimerSpeedButton::mousePressEvent(QMouseEvent* event) {
    QAbstractButton::mousePressEvent(event);
    // The repeat starts only when tbAllowTimer is set and only for the left button; other presses
    // still get the normal handling above.
    if (!(TimeBtnState & tbAllowTimer) || event->button() != Qt::LeftButton)
        return;
    // The timer is created on the first qualifying press, parented to the button so it goes with
    // it, and reused by every later press.
    if (!repeatTimer_) {
        repeatTimer_ = new QTimer(this);
        connect(repeatTimer_, &QTimer::timeout, this, &TTimerSpeedButton::TimerExpired);
    }
    // Each press starts again with the first, longer interval; the first tick switches to the
    // shorter one.
    repeatTimer_->setInterval(ControlLook::FirstRepeat);
    repeatTimer_->start();
}

void TTimerSpeedButton::TimerExpired() {
    // A press that ended without a release (disabled, hidden, a modal box) stops repeating.
    if (!isEnabled() || !isVisible() || !(QGuiApplication::mouseButtons() & Qt::LeftButton)) {
        repeatTimer_->stop();
        return;
    }
    // The shorter interval is set before the isDown check, so a pointer that leaves and comes back
    // resumes at the fast rate.
    repeatTimer_->setInterval(ControlLook::NextRepeat);
    // While the pointer is off the held button it shows raised and steps nothing; the
    // repeat goes on when the pointer comes back.
    if (isDown())
        emit clicked(false);
}

void TTimerSpeedButton::mouseReleaseEvent(QMouseEvent* event) {
    QAbstractButton::mouseReleaseEvent(event);
    // The base handler runs first, so a release over the button still emits its own click; the
    // repeat then stops whether or not the timer ever fired.
    if (repeatTimer_)
        repeatTimer_->stop();
}

QFont TTimerSpeedButton::SignFont(const QFont& base, int buttonHeight) {
    // Half the height in points is the height of the character cell (ascent and descent),
    // not of the em square.
    const double cell = (buttonHeight / 2) * ControlLook::PixelsPerPoint;
    // buttonHeight / 2 is integer division, so a 21-pixel button gets the same cell as a 20-pixel
    // one.
    QFont font = base;
    font.setPixelSize(std::max(1, qRound(cell)));
    // The first guess is measured and scaled by cell / measured height, so the line height rather
    // than the em size fits the cell: a cell of 12 measured at 14 gives round(12 * 12 / 14) = 10
    // pixels, and max(1, …) keeps a tiny button from asking for size 0.
    const double cellAtThatSize = QFontMetricsF(font).height();
    // A zero measured height keeps the first guess.
    if (cellAtThatSize > 0)
        font.setPixelSize(std::max(1, qRound(cell * font.pixelSize() / cellAtThatSize)));
    return font;
}

// A disabled button takes the system shadow colour whatever its state; pressed or checked beats
// hover, and those two shade the fill by 20 in opposite directions.
void TTimerSpeedButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QColor colour = bcl_;
    if (!isEnabled())
        colour = SystemColours::ButtonShadow();
    else if (isDown() || isChecked())
        colour = ShadeColor(colour, 20);
    else if (underMouse())
        colour = ShadeColor(colour, -20);
    p.fillRect(rect(), colour);
    // The owner's font is read through the stored pointer at every paint, so a new font on the
    // spin edit shows at the next repaint; with no pointer the button's own font is used.
    const QFont font = SignFont(bfn_ ? *bfn_ : this->font(), height());
    p.setFont(font);
    const QString sign = downButton_ ? QStringLiteral("-") : QStringLiteral("+");
    const QFontMetrics fm(font);
    // The rectangle is exactly the sign's advance by the line height, placed centred, so AlignLeft
    // draws the sign in the middle.
    const int left = (width() - fm.horizontalAdvance(sign)) / 2;
    const int top = (height() - fm.height()) / 2;
    p.setPen(palette().color(QPalette::ButtonText));
    p.drawText(QRect(left, top, fm.horizontalAdvance(sign), fm.height()), Qt::AlignLeft, sign);
}

TMySpinButton::TMySpinButton(TMySpinEdit* owner, bool up)
    : QWidget(owner) {
    // The inner button shows "-" unless this is the up button, and reads the owner's font through
    // a pointer into the owner, which is also this wrapper's parent.
    inner_ = new TTimerSpeedButton(!up, owner->SharedButtonFont(), this);
    // A starting size only; the owner's LayoutButtons sets the real square.
    resize(20, 20);
    setFocusPolicy(Qt::NoFocus);
    // Clicks from the mouse, the keyboard and the repeat timer all arrive here and become one
    // direction signal.
    connect(inner_, &QAbstractButton::clicked, this, [this] {
        if (IsUp())
            emit UpClick();
        else
            emit DownClick();
    });
    connect(inner_, &QAbstractButton::pressed, this, &TMySpinButton::InnerPressed);
}

void TMySpinButton::SetFocusControl(QWidget* w) {
    focusControl_ = w;
}

void TMySpinButton::SetBtnColor(const QColor& c) {
    inner_->SetBcl(c);
}

void TMySpinButton::FontChanged() {
    inner_->FontChanged();
}

void TMySpinButton::InnerPressed() {
    // Focus goes to the focus control when it accepts tab focus, is enabled and lacks the focus;
    // otherwise to this wrapper only if it is a tab stop, which the NoFocus policy from the
    // constructor rules out unless changed.
    const bool tabStop = focusPolicy() & Qt::TabFocus;
    if (focusControl_ && (focusControl_->focusPolicy() & Qt::TabFocus) &&
        focusControl_->isEnabled() && !focusControl_->hasFocus())
        focusControl_->setFocus(Qt::MouseFocusReason);
    else if (tabStop && !hasFocus() && isEnabled())
        setFocus(Qt::MouseFocusReason);
}

void TMySpinButton::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // A width below 15 is widened to 15; that resize raises another resizeEvent which places the
    // inner button, so this pass returns.
    if (width() < 15) {
        resize(15, height());
        return;
    }
    inner_->setGeometry(0, 0, width(), height());
}

// Space clicks either button; an arrow key clicks only the button of its direction and is
// swallowed by the other without reaching the base handler.
void TMySpinButton::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Space:
        inner_->click();
        break;
    case Qt::Key_Up:
        if (IsUp())
            inner_->click();
        break;
    case Qt::Key_Down:
        if (!IsUp())
            inner_->click();
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

void TMySpinButton::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // Only the up button sets the focus-rectangle flag, while focusOutEvent clears it on both.
    if (IsUp())
        inner_->TimeBtnState |= TTimerSpeedButton::tbFocusRect;
}

void TMySpinButton::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    inner_->TimeBtnState &= ~TTimerSpeedButton::TTimeBtnState(TTimerSpeedButton::tbFocusRect);
}

TMySpinEdit::TMySpinEdit(QWidget* parent)
    : QLineEdit(parent) {
    // The button font is a member so both inner buttons can point into it; it starts as the
    // application font at 11 pixels.
    buttosFont_ = QApplication::font();
    buttosFont_.setPixelSize(11);
    setFrame(false);
    setText(QStringLiteral("0"));
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    buttonUp_ = new TMySpinButton(this, true);
    buttonDown_ = new TMySpinButton(this, false);
    for (TMySpinButton* b : {buttonUp_, buttonDown_}) {
        b->SetFocusControl(this);
        b->SetBtnColor(buttosColor_);
        b->setCursor(Qt::ArrowCursor);
    }
    // Each wrapper emits only its own direction, so one connection per button is enough.
    connect(buttonUp_, &TMySpinButton::UpClick, this, &TMySpinEdit::UpClick);
    connect(buttonDown_, &TMySpinButton::DownClick, this, &TMySpinEdit::DownClick);
    InstallControlAccessibility();
    // Every text change, typed or written by SetValue, reports the parsed Value, so text that does
    // not parse is reported as MinValue.
    connect(this, &QLineEdit::textChanged, this, [this] {
        QAccessibleValueChangeEvent changed(this, Value());
        QAccessible::updateAccessibility(&changed);
    });
}

void TMySpinEdit::SetButtosColor(const QColor& c) {
    if (buttosColor_ == c)
        return;
    buttosColor_ = c;
    buttonUp_->SetBtnColor(c);
    buttonDown_->SetBtnColor(c);
}

// Unlike the colour setter there is no equality check; the buttons read the font through their
// pointer, so they only need a repaint.
void TMySpinEdit::SetButtosFont(const QFont& f) {
    buttosFont_ = f;
    buttonUp_->FontChanged();
    buttonDown_->FontChanged();
}

int TMySpinEdit::Value() const {
    bool ok = false;
    const int v = text().toInt(&ok);
    // Anything toInt rejects, such as an empty field, a decimal or a number beyond int, reads as
    // minValue_ rather than 0: with limits 5..10 an empty field reads 5.
    return ok ? v : minValue_;
}

void TMySpinEdit::SetValue(int v) {
    // The value is limited before it becomes text, and the text margins are placed again
    // afterwards.
    setText(QString::number(SpinRules::LimitValue(v, minValue_, maxValue_)));
    SetEditRect();
}

void TMySpinEdit::UpClick() {
    if (isReadOnly())
        QApplication::beep();
    else
        SetValue(Value() + increment_);
}

void TMySpinEdit::DownClick() {
    if (isReadOnly())
        QApplication::beep();
    else
        SetValue(Value() - increment_);
}

int TMySpinEdit::MinimumHeight() const {
    return SpinRules::MinimumHeight(QFontMetrics(font()).height(),
                                    QFontMetrics(QApplication::font()).height());
}

// Before a ratio is stored, a height the program set explicitly (WA_Resized) counts, raised to the
// minimum; afterwards CheckedHeight works from the stored ratio.
int TMySpinEdit::WantedHeight() const {
    const int m = MinimumHeight();
    if (h2minH_ == 0) // not measured yet: the height the program gave, if any
        return std::max(m, testAttribute(Qt::WA_Resized) ? height() : m);
    return SpinRules::CheckedHeight(m, m, h2minH_);
}

QSize TMySpinEdit::sizeHint() const {
    // Layouts give the field the height it keeps anyway; QLineEdit's own hint follows the
    // text margins, which follow the height.
    return {QLineEdit::sizeHint().width(), WantedHeight()};
}

QSize TMySpinEdit::minimumSizeHint() const {
    return {QLineEdit::minimumSizeHint().width(), MinimumHeight()};
}

void TMySpinEdit::LayoutButtons() {
    // Both buttons are squares as tall as the field: minus flush left, plus flush right.
    const int side = height();
    buttonDown_->setGeometry(0, 0, side, side);
    buttonUp_->setGeometry(width() - side, 0, side, side);
}

void TMySpinEdit::SetEditRect() {
    const EditTextRect r =
        SpinEditTextRect(width(), height(), MinimumHeight(), buttonUp_->width(), hasFrame());
    // QLineEdit keeps a 2-pixel side and 1-pixel top inner margin of its own.
    const QMargins margins(r.left - 2, r.top - 1, width() - r.right, 0);
    // Setting margins asks the layout for a new geometry even when they stay the same.
    if (margins != textMargins())
        setTextMargins(margins);
}

void TMySpinEdit::ChkSize() {
    // The ratio is stored once: height 30 over minimum 20 gives 1.5, and a height of 15 is first
    // raised to 20, giving 1.0.
    const int m = MinimumHeight();
    if (h2minH_ == 0)
        h2minH_ = static_cast<double>(std::max(height(), m)) / m;
    const int target = WantedHeight();
    if (target == height())
        return;
    resize(width(), target);
    LayoutButtons();
    SetEditRect();
}

void TMySpinEdit::resizeEvent(QResizeEvent* event) {
    QLineEdit::resizeEvent(event);
    const int m = MinimumHeight();
    // Measured once the height is raised to the minimum, so the ratio is never below 1.
    if (h2minH_ == 0)
        h2minH_ = static_cast<double>(std::max(height(), m)) / m;
    if (height() != WantedHeight()) {
        resize(width(), WantedHeight()); // lays the buttons out in its own resize event
        return;
    }
    // Buttons before margins: SetEditRect reads buttonUp_->width(), which LayoutButtons has just
    // set.
    LayoutButtons();
    SetEditRect();
    update();
}

void TMySpinEdit::changeEvent(QEvent* event) {
    QLineEdit::changeEvent(event);
    // The height follows the font; a paint handler never changes the geometry.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        // updateGeometry lets a layout read the new size hints before ChkSize resizes the field
        // directly.
        updateGeometry();
        ChkSize();
    }
}

void TMySpinEdit::keyPressEvent(QKeyEvent* event) {
    // Up and Down step the value and then still go on through the checks below to QLineEdit's
    // handler, since they carry no text.
    if (event->key() == Qt::Key_Up)
        UpClick();
    else if (event->key() == Qt::Key_Down)
        DownClick();
    // Paste and cut go on only while typing is enabled and the field is writable; otherwise they
    // are dropped without a beep.
    if (event->matches(QKeySequence::Paste) || event->matches(QKeySequence::Cut)) {
        if (editorEnabled_ && !isReadOnly())
            QLineEdit::keyPressEvent(event);
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Enter goes on to the window's default button; with none it is refused.
        if (!HasDefaultButton(window()))
            QApplication::beep();
        // Both cases reach QLineEdit, which emits returnPressed and leaves the event unaccepted,
        // so the window still sees Enter.
        QLineEdit::keyPressEvent(event);
        return;
    }
    const QString typed = event->text();
    // Only printable characters and control characters below 32 are filtered; keys without text,
    // such as Home or the arrows, skip the filter.
    if (!typed.isEmpty() && (typed.at(0).isPrint() || typed.at(0).unicode() < 32)) {
        const QChar separator = locale().decimalPoint().at(0);
        if (!SpinRules::AcceptsCharacter(typed.at(0), separator, editorEnabled_)) {
            QApplication::beep();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

void TMySpinEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    // Select-all is skipped while the left button is held, so a focusing click keeps the cursor it
    // places.
    if (AutoSelect && !(QApplication::mouseButtons() & Qt::LeftButton))
        selectAll();
}

void TMySpinEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // Another window or a popup taking the focus is not leaving the field.
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason)
        return;
    // SetValue runs only when LimitValue changes the value, so text already accepted keeps its
    // exact spelling, such as 007 not becoming 7.
    const int v = Value();
    if (SpinRules::LimitValue(v, minValue_, maxValue_) != v)
        SetValue(v);
}
