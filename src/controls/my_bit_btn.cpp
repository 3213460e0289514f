/*
 * A push button that paints itself: an optional style bevel, a flat fill, a PNG glyph whose
 * effects follow the enabled, hover and active state, a caption elided line by line to fit, an
 * optional smaller second line, then a bottom bar or outline and a focus frame. The setters store
 * a value and repaint. paintEvent computes the layout and calls PaintCaption, which ends in
 * PaintBar. brush_ carries the last fill colour from one paint to the next. A cancel button
 * watches its window's key presses for Escape, and a nonzero modal result closes the enclosing
 * dialog. The free functions at the end apply three fixed looks.
 */
#include "my_bit_btn.h"

#include "caption_shortening.h"
#include "caption_tip.h"
#include "contrast.h"
#include "control_accessibility.h"
#include "control_constants.h"
#include "focus_frame.h"
#include "painted_controls.h"
#include "rounding.h"
#include "shade_color.h"

#include <QApplication>
#include <QColorSpace>
#include <QDialog>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <cstdlib>

// color_ and oColor_ start equal, which throughout the paint code means no highlight colour: the
// comparisons oColor_ != color_ pick the bars and pressed fill.
TMyBitBtn::TMyBitBtn(QWidget* parent)
    : QPushButton(parent)
    , color_(SystemColours::ButtonFace())
    , oColor_(color_) {
    // Hover events drive enterEvent and leaveEvent, which track hover_.
    setAttribute(Qt::WA_Hover);
    InstallControlAccessibility();
    // Both press and release report a change of the pressed state to accessibility clients.
    const auto sayPressed = [this] {
        QAccessible::State changed;
        changed.pressed = true;
        SayStateChanged(this, changed);
    };
    connect(this, &QAbstractButton::pressed, this, sayPressed);
    connect(this, &QAbstractButton::released, this, sayPressed);
    // A modal result of 0 means none; any other value ends the enclosing QDialog's exec with that
    // value, and outside a dialog nothing happens.
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (modalResult_ == 0)
            return;
        if (auto* dialog = qobject_cast<QDialog*>(window()))
            dialog->done(modalResult_);
    });
    // The default button looks active while the focus sits on a control that is no button.
    focusWatch_ = connect(qApp, &QApplication::focusChanged, this, [this] {
        // IsActive of a default button depends on which widget in the window has focus, so any
        // focus move may change its look.
        if (isDefault())
            update();
    });
}

// The widget's own teardown moves the focus; the button must no longer answer by then.
TMyBitBtn::~TMyBitBtn() {
    // Disconnecting here keeps the focus handler from running on a half-destroyed button.
    disconnect(focusWatch_);
}

// An unchanged value causes no repaint; T needs operator==.
template <typename T> void TMyBitBtn::SetAndRepaint(T& field, const T& value) {
    if (field == value)
        return;
    field = value;
    update();
}

void TMyBitBtn::SetColor(const QColor& c) {
    SetAndRepaint(color_, c);
}
void TMyBitBtn::SetoColor(const QColor& c) {
    SetAndRepaint(oColor_, c);
}
void TMyBitBtn::SetTransparent(bool on) {
    SetAndRepaint(transparent_, on);
}
void TMyBitBtn::SetText(const QString& line) {
    SetAndRepaint(text2_, line);
}
void TMyBitBtn::SetPngOptions(TPngOptions o) {
    SetAndRepaint(pngOptions_, o);
}
void TMyBitBtn::SetPngDisableOptions(TPngOptions o) {
    SetAndRepaint(pngDisableOptions_, o);
}
void TMyBitBtn::SetCaptionOptions(TCaptionOptions o) {
    SetAndRepaint(captionOptions_, o);
}
void TMyBitBtn::SetShape(TMBBShape s) {
    SetAndRepaint(shape_, s);
}
void TMyBitBtn::SetImageTop(int top) {
    SetAndRepaint(imageTop_, top);
}
void TMyBitBtn::SetLayout(TButtonLayout l) {
    SetAndRepaint(layout_, l);
}
void TMyBitBtn::SetMargin(int m) {
    SetAndRepaint(margin_, m);
}
void TMyBitBtn::SetSpacing(int s) {
    SetAndRepaint(spacing_, s);
}
// Only read on click, so no repaint.
void TMyBitBtn::SetModalResult(int r) {
    modalResult_ = r;
}

void TMyBitBtn::SetPngImage(const QImage& image) {
    pngImage_ = image;
    // Clearing the colour space keeps painting from converting the glyph's colours.
    pngImage_.setColorSpace(QColorSpace());
    update();
}

void TMyBitBtn::SetPngImageData(const QByteArray& png) {
    SetPngImage(LoadPngWithoutGamma(png));
}

void TMyBitBtn::SetPngHImage(const QImage& image) {
    pngHImage_ = image;
    pngHImage_.setColorSpace(QColorSpace());
    update();
}

void TMyBitBtn::SetPngHImageData(const QByteArray& png) {
    SetPngHImage(LoadPngWithoutGamma(png));
}

QColor TMyBitBtn::FontColor() const {
    return palette().color(QPalette::ButtonText);
}

void TMyBitBtn::SetFontColor(const QColor& c) {
    QPalette pal = palette();
    pal.setColor(QPalette::ButtonText, c);
    setPalette(pal);
}

void TMyBitBtn::SetCancel(bool on) {
    cancel_ = on;
    // A button not yet in a window is its own window(), so the filter waits for showEvent; turning
    // cancel off leaves the filter in place, but it checks cancel_.
    if (on && window() != this)
        window()->installEventFilter(this);
}

void TMyBitBtn::showEvent(QShowEvent* event) {
    QPushButton::showEvent(event);
    if (cancel_)
        window()->installEventFilter(this);
}

bool TMyBitBtn::eventFilter(QObject* watched, QEvent* event) {
    // Escape reaches the window once the focused control has ignored it.
    if (cancel_ && watched == window() && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier && isEnabled() &&
            isVisible()) {
            // A hidden or disabled cancel button lets Escape pass on; otherwise the click runs and
            // the event is consumed.
            click();
            return true;
        }
    }
    return QPushButton::eventFilter(watched, event);
}

// Active means focused, or default while the window's focus widget is not a button (or there is
// none).
bool TMyBitBtn::IsActive() const {
    if (hasFocus())
        return true;
    if (!isDefault())
        return false;
    const QWidget* focus = window() ? window()->focusWidget() : nullptr;
    return !qobject_cast<const QAbstractButton*>(focus);
}

void TMyBitBtn::enterEvent(QEnterEvent* event) {
    QPushButton::enterEvent(event);
    if (!hover_) {
        hover_ = true;
        update();
    }
}

void TMyBitBtn::leaveEvent(QEvent* event) {
    QPushButton::leaveEvent(event);
    if (hover_) {
        hover_ = false;
        update();
    }
}

void TMyBitBtn::focusInEvent(QFocusEvent* event) {
    QPushButton::focusInEvent(event);
    update();
}

void TMyBitBtn::focusOutEvent(QFocusEvent* event) {
    QPushButton::focusOutEvent(event);
    update();
}

void TMyBitBtn::keyPressEvent(QKeyEvent* event) {
    // Outside a dialog QPushButton leaves Enter to the window; the focused button takes it.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // The keypad modifier is ignored, so both Enter keys click, but Shift+Enter or Ctrl+Return go
    // to QPushButton.
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void TMyBitBtn::paintEvent(QPaintEvent*) {
    // Painting is skipped while the application is shutting down.
    if (QCoreApplication::closingDown())
        return;
    QPainter p(this);
    p.setFont(font());
    const QRect client = rect();
    const bool pressed = isDown();
    const bool enabled = isEnabled();

    if (pngImage_.isNull()) {
        QStyleOptionButton face;
        face.initFrom(this);
        // Hover, sunken and focus are stripped so the style draws a plain raised bevel; the button
        // paints those states itself. A PNG glyph suppresses the bevel altogether.
        face.state &= ~(QStyle::State_MouseOver | QStyle::State_Sunken | QStyle::State_HasFocus);
        face.state |= QStyle::State_Raised;
        style()->drawControl(QStyle::CE_PushButtonBevel, &face, &p, this);
    }

    QRect content = client.adjusted(1, 1, -1, -1);
    if (!transparent_) {
        if (pressed) {
            // The whole client is filled with the brush left by the last paint, for instance the
            // hover bar colour, so the 1-pixel rim keeps that colour while the content shifts
            // down-right by one pixel.
            p.fillRect(client, brush_);
            content.translate(1, 1);
            brush_ = oColor_ != color_ ? oColor_ : ShadeColor(color_, 10);
        } else {
            // Disabled buttons whose disable options include blend get a shaded fill; otherwise
            // the plain colour.
            brush_ = (!enabled && pngDisableOptions_.testFlag(pngBlend)) ? ShadeColor(color_, 40)
                                                                         : color_;
        }
        p.fillRect(content, brush_);
    }

    // Measured with its line breaks, so a two-line caption is centred as a block.
    const QString caption = ShownCaption();
    const QSize glyph = GlyphSize();
    QSize textSize(0, 0);
    if (!caption.isEmpty())
        textSize = fontMetrics().size(0, caption);
    ButtonLayoutInput in{client,  glyph,    textSize, layout_,
                         margin_, spacing_, pressed,  layoutDirection() == Qt::RightToLeft};
    ButtonLayoutResult pos = LayoutButton(in);

    if (!text2_.isEmpty()) {
        const int points = std::abs(FontPoints(font()));
        if (layout_ == TButtonLayout::GlyphTop) {
            int shift = 0;
            // A negative imageTop_ lifts glyph and caption by points * |imageTop_ - 1|, for
            // example 10 * 2 = 20 pixels for -1; a positive one moves the glyph to y = imageTop_;
            // zero leaves both where they are. This runs only with a second line.
            if (imageTop_ < 0)
                shift = points * std::abs(imageTop_ - 1);
            else if (imageTop_ > 0)
                shift = pos.glyph.y() - imageTop_;
            pos.glyph.ry() -= shift;
            pos.text.ry() -= shift;
        } else if (layout_ == TButtonLayout::GlyphLeft) {
            // Beside the glyph, the caption rises by two font sizes but not above y = 3.
            pos.text.setY(std::max(pos.text.y() - 2 * points, 3));
        }
    }

    if (!pngImage_.isNull()) {
        // Without a hover image, hovering shows the normal image.
        const QImage& hoverImage = pngHImage_.isNull() ? pngImage_ : pngHImage_;
        const bool active = IsActive();
        QImage shown;
        // Disabled always gets the disable effects; when enabled, the effects apply only while
        // active, so a hovered inactive button shows its hover image plain.
        if (!enabled)
            shown = ApplyPngOptions(pngImage_, pngDisableOptions_);
        else if (hover_)
            shown = active ? ApplyPngOptions(hoverImage, pngOptions_) : hoverImage;
        else
            shown = active ? ApplyPngOptions(pngImage_, pngOptions_) : pngImage_;
        p.drawImage(pos.glyph, shown);
    }

    if (!caption.isEmpty())
        PaintCaption(p, pos.text, caption);
    // The focus frame is painted last so it lies over the glyph and caption.
    PaintFocus(p);
}

void TMyBitBtn::PaintFocus(QPainter& p) {
    if (!hasFocus())
        return;
    const QColor behind = ParentBackground(this);
    // A transparent button frames against the parent's background when that is known, otherwise
    // against its own colour.
    const QColor fill = transparent_ && behind.isValid() ? behind : color_;
    PaintFocusFrame(p, rect().adjusted(3, 3, -3, -3), FocusFrameColour(fill, oColor_));
}

QSize TMyBitBtn::GlyphSize() const {
    // Logical pixels: a picture drawn for a high-density screen is no bigger.
    return pngImage_.isNull() ? QSize(0, 0) : pngImage_.deviceIndependentSize().toSize();
}

int TMyBitBtn::CaptionChrome() const {
    // Beside the caption: the glyph and its spacing, and the margin (or a small edge on both
    // sides when glyph and caption are centred together).
    const bool beside = layout_ == TButtonLayout::GlyphLeft || layout_ == TButtonLayout::GlyphRight;
    const int glyphWidth = GlyphSize().width();
    // A negative margin means glyph and caption are centred together, so only an edge on each side
    // is kept.
    int chrome = margin_ >= 0 ? margin_ + CaptionEdge : 2 * CaptionEdge;
    // A glyph above or below the caption takes no width beside it.
    if (beside && glyphWidth > 0)
        chrome += glyphWidth + spacing_;
    return chrome;
}

int TMyBitBtn::WholeCaptionWidth() const {
    int widest = 0;
    for (const QString& line : ExpandLineBreaks(text()).split(QLatin1Char('\n')))
        widest = std::max(widest, fontMetrics().horizontalAdvance(line));
    return widest + CaptionChrome();
}

QString TMyBitBtn::ShownCaption() const {
    // Clamped so a button narrower than its chrome elides to nothing rather than to a negative
    // width.
    const int room = std::max(width() - CaptionChrome(), 0);
    QStringList lines = ExpandLineBreaks(text()).split(QLatin1Char('\n'));
    // Measured as WholeCaptionWidth measures, so a button that wide shows the caption whole.
    for (QString& line : lines)
        if (fontMetrics().horizontalAdvance(line) > room)
            line = fontMetrics().elidedText(line, Qt::ElideRight, room);
    return lines.join(QLatin1Char('\n'));
}

bool TMyBitBtn::event(QEvent* event) {
    // When the caption tip helper reports that it handled the event, the normal tooltip is
    // skipped.
    if (event->type() == QEvent::ToolTip &&
        ShowShortenedCaptionTip(this, static_cast<QHelpEvent*>(event), ShownCaption(),
                                ExpandLineBreaks(text())))
        return true;
    if (event->type() == QEvent::ToolTipChange) {
        SayTextChanged(this, QAccessible::DescriptionChanged);
        // An icon button is named after its hint.
        if (text().trimmed().isEmpty())
            SayTextChanged(this, QAccessible::NameChanged);
    }
    return QPushButton::event(event);
}

QColor TMyBitBtn::CaptionFill() const {
    // Mirrors the fill choices of paintEvent, so contrast is judged against the colour that is
    // actually painted behind the caption.
    if (transparent_) {
        const QColor behind = ParentBackground(this);
        return behind.isValid() ? behind : palette().color(QPalette::Window);
    }
    if (isDown())
        return oColor_ != color_ ? oColor_ : ShadeColor(color_, 10);
    return !isEnabled() && pngDisableOptions_.testFlag(pngBlend) ? ShadeColor(color_, 40) : color_;
}

QColor TMyBitBtn::CaptionColour() const {
    const bool enabled = isEnabled();
    // Unlike IsActive alone, this needs real focus, so a default button without focus counts as
    // inactive here.
    const bool active = IsActive() && hasFocus();
    const bool pressed = isDown();
    QColor colour = FontColor();
    if (!enabled)
        colour = SystemColours::ButtonShadow();
    // The default colouring runs only when no caption option is set.
    if (captionOptions_ == TCaptionOptions()) {
        if (active && !pressed)
            colour = transparent_ ? ShadeColor(colour, -80) : ShadeColor(colour, 50);
        if (transparent_ && hover_)
            colour = oColor_;
    }
    // Later steps overwrite earlier ones: cpHiColor wins over cpHiLight, and the active options
    // win over both.
    if (hover_) {
        if (captionOptions_.testFlag(cpHiLight))
            colour = ShadeColor(colour, 50);
        if (captionOptions_.testFlag(cpHiColor))
            colour = oColor_;
    }
    if (active) {
        if (captionOptions_.testFlag(cpSelHi))
            colour = ShadeColor(colour, 50);
        if (captionOptions_.testFlag(cpSelColor))
            colour = oColor_;
    }
    // Every state's caption stays readable on what lies behind it, the greyed one too.
    const QFontInfo shown(font());
    return Contrast::Readable(colour, CaptionFill(),
                              Contrast::Needed(shown.pixelSize(), shown.bold()));
}

void TMyBitBtn::PaintCaption(QPainter& p, QPoint textPos, const QString& lines) {
    const QColor colour = CaptionColour();
    // A caption with a negative x when the glyph is on top starts 3 pixels from the left instead.
    if (layout_ == TButtonLayout::GlyphTop && textPos.x() < 0)
        textPos.setX(3);
    // The text rectangle runs to the bottom-right pixel and clips drawing to it.
    const QRect textRect(textPos, QPoint(width() - 1, height() - 1));
    p.setPen(colour);
    p.save();
    p.setClipRect(textRect);
    p.drawText(textRect, Qt::AlignLeft | Qt::AlignTop, lines);
    p.restore();

    if (!text2_.isEmpty()) {
        // The second line starts 1.1 line heights below the caption top: a 19-pixel line gives
        // 20.9, rounded to 21.
        const int lineTop = textPos.y() + RoundHalfEven(11.0 * fontMetrics().height() / 10.0);
        const int left = layout_ == TButtonLayout::GlyphLeft ? textPos.x() : 0;
        const QRect second(QPoint(left, lineTop), QPoint(width() - 1, height() - 1));
        QFont small = font();
        if (small.pointSize() > 0)
            small.setPointSize(std::max(1, small.pointSize() - 2));
        else
            small.setPixelSize(std::max(1, small.pixelSize() - (2 * 96 + 36) / 72));
        p.save();
        p.setFont(small);
        // The second line is a shade of the caption colour, kept readable against the same fill.
        p.setPen(Contrast::Readable(ShadeColor(colour, 60), CaptionFill()));
        const Qt::Alignment align =
            (layout_ == TButtonLayout::GlyphTop ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop;
        p.drawText(second, align, ExpandLineBreaks(text2_));
        p.restore();
    }

    // The bar is drawn only on opaque, enabled buttons that are not pressed.
    if (!transparent_ && isEnabled() && !isDown())
        PaintBar(p, rect().adjusted(1, 1, -1, -1));
}

void TMyBitBtn::PaintBar(QPainter& p, const QRect& content) {
    // Hover with a distinct highlight draws a 4-pixel bar at the bottom, focused and active draws
    // a 1-pixel outline, otherwise a darker bar of the base colour; with equal colours and no
    // focus nothing is drawn. brush_ keeps the chosen colour for the next pressed paint.
    if (hover_ && oColor_ != color_) {
        brush_ = oColor_;
        p.fillRect(QRect(content.left(), content.bottom() - 3, content.width(), 4), brush_);
    } else if (IsActive() && hasFocus()) {
        brush_ = oColor_ != color_ ? oColor_ : ShadeColor(color_, -40);
        p.setPen(brush_);
        p.setBrush(Qt::NoBrush);
        p.drawRect(content.adjusted(0, 0, -1, -1));
    } else if (oColor_ != color_) {
        brush_ = ShadeColor(color_, -40);
        p.fillRect(QRect(content.left(), content.bottom() - 3, content.width(), 4), brush_);
    }
}

namespace {

QFont PixelFont(const QString& family, int pixels) {
    QFont f(family);
    f.setPixelSize(pixels);
    // Unlike the message box labels' font, this one asks for full hinting.
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

} // namespace

void ApplyHeaderIconStyle(TMyBitBtn* b, const QImage& icon, const QImage& hoverIcon,
                          const QColor& windowColour) {
    b->SetTransparent(true);
    b->SetColor(windowColour);
    b->SetoColor(windowColour);
    b->SetPngImage(icon);
    b->SetPngHImage(hoverIcon);
    b->SetPngDisableOptions(pngBlend | pngGrayscale);
    b->setText(QString());
}

void ApplyActionButtonStyle(TMyBitBtn* b, const QImage& icon) {
    b->SetTransparent(false);
    b->SetColor(ControlLook::ActionButton());
    // The lime highlight differs from the base colour, so hover and rest both draw bottom bars.
    b->SetoColor(ControlLook::Lime());
    b->SetFontColor(Qt::white);
    b->setFont(PixelFont(QStringLiteral("Calibri Light"), 13));
    b->SetPngImage(icon);
}

void ApplyDialogTextButtonStyle(TMyBitBtn* b, QSize imageSize) {
    b->SetTransparent(true);
    b->SetoColor(ControlLook::Navy());
    b->SetFontColor(ControlLook::DialogCaption());
    b->setFont(PixelFont(QStringLiteral("Calibri"), 19));
    // The clear image leaves nothing visible but suppresses the style bevel, and its size sets the
    // glyph size used in the layout.
    QImage clear(imageSize, QImage::Format_ARGB32);
    clear.fill(Qt::transparent);
    b->SetPngImage(clear);
}
