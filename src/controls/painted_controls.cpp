/*
 * Flat-painted variants of Qt's line edit, combo box, check box and table view. The edit and the
 * combo box share one rule built on ParentBackground: when their colour equals the background
 * behind them they shade it by -10 while painting. TEdit and the editable combo box colour
 * themselves through the palette's Base and Button roles, whereas the non-editable combo box and
 * the check box paint their faces by hand. TStringGrid installs its own proxy style so the grid
 * line colour can change at run time, and it swaps cell and row selection as the focus comes and
 * goes.
 */
#include "painted_controls.h"

#include "control_constants.h"
#include "focus_frame.h"
#include "my_panel.h"
#include "shade_color.h"
#include "spin_rules.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionButton>

namespace {

// Paints the grid lines of one table in its own colour.
class GridLineStyle : public QProxyStyle {
public:
    explicit GridLineStyle(const QColor& colour)
        : colour_(colour) {}
    void SetColour(const QColor& colour) { colour_ = colour; }
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override {
        // The colour is returned as its ARGB value cast to int, the form the table view reads for
        // this hint; every other hint goes to the wrapped style.
        if (hint == QStyle::SH_Table_GridLineColor)
            return static_cast<int>(colour_.rgba());
        return QProxyStyle::styleHint(hint, option, widget, data);
    }

private:
    QColor colour_;
};

void SetBase(QWidget* w, const QColor& c) {
    QPalette pal = w->palette();
    // Returns early when both roles already hold the colour, so the calls made from
    // TMyComboBox::paintEvent do not set the palette again.
    if (pal.color(QPalette::Base) == c && pal.color(QPalette::Button) == c)
        return;
    pal.setColor(QPalette::Base, c);
    pal.setColor(QPalette::Button, c);
    w->setPalette(pal);
}

// A white field shows light grey, as a themed edit does on a white window.
QColor EditBrush(const QColor& colour) {
    return colour == SystemColours::Window() ? ShadeColor(colour, -10) : colour;
}

} // namespace

QColor ParentBackground(const QWidget* w) {
    const QWidget* parent = w->parentWidget();
    // A widget without a parent gets an invalid colour, which never equals a valid one, so the
    // darkening rule does not fire there.
    if (!parent)
        return QColor();
    if (const auto* panel = qobject_cast<const TMyPanel*>(parent))
        return panel->Color();
    return parent->palette().color(parent->backgroundRole());
}

TEdit::TEdit(QWidget* parent)
    : QLineEdit(parent)
    , color_(SystemColours::Window()) {
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetBase(this, EditBrush(color_));
    // A field that takes nothing now still reads: the desktop's grey text, not a faint one.
    QPalette pal = palette();
    pal.setColor(QPalette::Disabled, QPalette::Text, SystemColours::GrayText());
    setPalette(pal);
}

void TEdit::SetColor(const QColor& c) {
    if (color_ == c)
        return;
    color_ = c;
    SetBase(this, EditBrush(color_));
}

int TEdit::MinimumHeight() const {
    // Two pixels more than TMySpinEdit's minimum for the same fonts.
    return SpinRules::MinimumHeight(QFontMetrics(font()).height(),
                                    QFontMetrics(QApplication::font()).height()) +
           2;
}

void TEdit::PlaceTextRect() {
    const EditTextRect r = PlainEditTextRect(width(), height(), MinimumHeight(), hasFrame());
    // Margins are set on every resize, without the equality check TMySpinEdit makes.
    setTextMargins(r.left - 2, r.top - 1, width() - r.right, 0);
}

void TEdit::resizeEvent(QResizeEvent* event) {
    QLineEdit::resizeEvent(event);
    PlaceTextRect();
}

void TEdit::paintEvent(QPaintEvent* event) {
    // The shade runs once per match: afterwards color_ differs from the background, unless the
    // background later changes to equal the new colour.
    if (color_ == ParentBackground(this))
        SetColor(ShadeColor(color_, -10));
    QLineEdit::paintEvent(event);
}

void TEdit::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->ignore(); // the window still sees Enter
        return;
    }
    const QString typed = event->text();
    // With Fmaxlen set, a printable character is refused silently once the text minus the
    // selection it would replace holds Fmaxlen characters: with Fmaxlen 5 and "abcde" with "cd"
    // selected, 5 - 2 = 3, so typing goes on.
    if (Fmaxlen > 0 && !typed.isEmpty() && typed.at(0).unicode() >= 32 && typed.at(0).isPrint() &&
        text().size() - selectedText().size() >= Fmaxlen)
        return;
    QLineEdit::keyPressEvent(event);
}

TMyComboBox::TMyComboBox(QWidget* parent)
    : QComboBox(parent)
    , color_(SystemColours::Window()) {}

void TMyComboBox::SetColor(const QColor& c) {
    if (color_ == c)
        return;
    color_ = c;
    update();
}

void TMyComboBox::paintEvent(QPaintEvent* event) {
    if (color_ == ParentBackground(this))
        SetColor(ShadeColor(color_, -10));
    // An editable combo keeps Qt's painting with Base and Button set to the colour; the rest of
    // the method paints the non-editable face by hand.
    if (isEditable()) {
        SetBase(this, color_);
        QComboBox::paintEvent(event);
        return;
    }
    QPainter p(this);
    p.fillRect(rect(), color_);
    if (hasFocus()) {
        // Focus is drawn as a one-pixel border shaded by -40; adjusted(0, 0, -1, -1) keeps the
        // right and bottom lines inside the widget.
        p.setPen(ShadeColor(color_, -40));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    // The arrow takes a square as wide as the control is tall at the right end, and the current
    // text gets what remains.
    const int arrowBox = height();
    p.setPen(isEnabled() ? palette().color(QPalette::Text) : SystemColours::GrayText());
    PaintCurrent(p, rect().adjusted(0, 0, -arrowBox, 0));
    // A small chevron in the square at the right end.
    const QPointF c(width() - arrowBox / 2.0, height() / 2.0 + 1);
    // The chevron's half-width is a sixth of the square, at least 3: a 24-pixel box gives 4, an
    // 18-pixel box gives 3.
    const qreal s = std::max(3.0, arrowBox / 6.0);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(110, 110, 110), 1.5));
    p.drawPolyline(
        QPolygonF{c + QPointF(-s, -s / 2), c + QPointF(0, s / 2), c + QPointF(s, -s / 2)});
}

void TMyComboBox::PaintCurrent(QPainter& p, const QRect& area) {
    // Text starts 5 pixels in and is elided at the area's right edge, so it never runs under the
    // arrow.
    const QRect text = area.adjusted(5, 0, 0, 0);
    p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
               fontMetrics().elidedText(currentText(), Qt::ElideRight, text.width()));
}

TMyCheckBox::TMyCheckBox(QWidget* parent)
    : QCheckBox(parent)
    , color_(SystemColours::Window()) {
    setAttribute(Qt::WA_Hover);
}

void TMyCheckBox::SetColor(const QColor& c) {
    if (color_ == c)
        return;
    color_ = c;
    update();
}

QRect TMyCheckBox::CheckBoxRect() const {
    QStyleOptionButton option;
    option.initFrom(this);
    // The style's indicator gives the left edge and the side; the square is then centred
    // vertically in the whole widget.
    const QRect indicator = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, this);
    const int side = indicator.width();
    return QRect(indicator.left(), (height() - side) / 2, side, side);
}

void TMyCheckBox::changeEvent(QEvent* event) {
    QCheckBox::changeEvent(event);
    // Repaints on an enabled change because the caption ink and the tick both depend on it.
    if (event->type() == QEvent::EnabledChange)
        update();
}

void TMyCheckBox::enterEvent(QEnterEvent* event) {
    QCheckBox::enterEvent(event);
    hover_ = true;
    update();
}

void TMyCheckBox::leaveEvent(QEvent* event) {
    QCheckBox::leaveEvent(event);
    hover_ = false;
    update();
}

void TMyCheckBox::paintEvent(QPaintEvent*) {
    // baseColor_ is fixed to color_ at the first paint; later SetColor calls change only the
    // caption background, and focus shades by -20 only while the two still match.
    if (!baseColor_.isValid())
        baseColor_ = color_;
    QPainter p(this);
    p.fillRect(rect(), baseColor_);
    QStyleOptionButton option;
    option.initFrom(this);
    option.rect = CheckBoxRect();
    option.state |= isChecked() ? QStyle::State_On : QStyle::State_Off;
    // With CheckIfDisabled off, a disabled box is drawn unchecked whatever its real state.
    if (!isEnabled() && !CheckIfDisabled)
        option.state = (option.state & ~QStyle::State_On) | QStyle::State_Off;
    style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, &p, this);

    const int edge = 2;
    // The caption starts two edges, 4 pixels, right of the square; the trailing space widens the
    // filled caption area by one space.
    const int textLeft = option.rect.right() + 1 + 2 * edge;
    const QColor background =
        (color_ == baseColor_ && hasFocus()) ? ShadeColor(color_, -20) : color_;
    const QString caption = text() + QLatin1Char(' ');
    const QFontMetrics fm = fontMetrics();
    const QRect textRect(textLeft, (height() - fm.height()) / 2, fm.horizontalAdvance(caption),
                         fm.height());
    p.fillRect(textRect, background);
    const QColor ink =
        isEnabled() ? palette().color(QPalette::WindowText) : SystemColours::GrayText();
    p.setPen(ink);
    p.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, caption);
    // The darker caption alone does not show on a caption marked in its own colour.
    if (hasFocus())
        PaintFocusFrame(p, textRect.adjusted(-2, 0, 0, 0), FocusFrameColour(background, ink));
}

TStringGrid::TStringGrid(QWidget* parent)
    : QTableView(parent)
    , gridLineColor_(ControlLook::GridLine()) {
    // setStyle does not take ownership, so the style is parented to the grid and is deleted with
    // it.
    auto* style = new GridLineStyle(gridLineColor_);
    style->setParent(this);
    setStyle(style);
}

void TStringGrid::SetGridLineColor(const QColor& c) {
    gridLineColor_ = c;
    static_cast<GridLineStyle*>(style())->SetColour(c);
    // Cells and grid lines paint on the viewport, so that is what is repainted.
    viewport()->update();
}

void TStringGrid::focusInEvent(QFocusEvent* event) {
    // Selection switches to single cells before the base handler runs; focusOutEvent returns to
    // whole rows.
    if (AutoRowSelect)
        setSelectionBehavior(QAbstractItemView::SelectItems);
    QTableView::focusInEvent(event);
    // The focus lands on a cell: the first one when none was current.
    if (!currentIndex().isValid() && model() && model()->rowCount() > 0) {
        // Row 0's first visible column becomes current without changing the selection; when every
        // column is hidden the loop stops at the last one.
        int column = 0;
        while (column < model()->columnCount() - 1 && isColumnHidden(column))
            ++column;
        selectionModel()->setCurrentIndex(model()->index(0, column), QItemSelectionModel::NoUpdate);
    }
    viewport()->update();
}

void TStringGrid::focusOutEvent(QFocusEvent* event) {
    if (AutoRowSelect)
        setSelectionBehavior(QAbstractItemView::SelectRows);
    QTableView::focusOutEvent(event);
}
