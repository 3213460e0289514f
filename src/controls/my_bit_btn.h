#pragma once

#include "button_layout.h"
#include "image_effects.h"

#include <QImage>
#include <QPushButton>

enum TCaptionOption : unsigned char {
    cpHiLight = 0x01,
    cpHiColor = 0x02,
    cpSelHi = 0x04,
    cpSelColor = 0x08
};
Q_DECLARE_FLAGS(TCaptionOptions, TCaptionOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TCaptionOptions)

enum class TMBBShape { bbsDefault, bbsFlat, bbsEllipse, bbsFlatEllipse, bbsClear };

// The program's flat owner-painted push button: a PNG image (and a hover image), a caption
// from text() ("\r" breaks lines), an optional smaller second line, and colours that follow
// the hover, active, pressed and disabled states, and a dotted frame while it has the focus.
// Default role, Space and clicks are those of QPushButton; Enter presses it wherever it has
// the focus, in a dialog or not.
class TMyBitBtn : public QPushButton {
    Q_OBJECT
public:
    explicit TMyBitBtn(QWidget* parent = nullptr);
    ~TMyBitBtn() override;

    QColor Color() const { return color_; }
    void SetColor(const QColor& c); // background fill colour
    QColor oColor() const { return oColor_; }
    void SetoColor(const QColor& c); // highlight colour (bar, frame, hover caption)
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool on); // no background fill, no bar
    QString Text() const { return text2_; }
    void SetText(const QString& line); // second line under the caption (not text())
    QImage PngImage() const { return pngImage_; }
    void SetPngImage(const QImage& image);       // normal image; a null image clears it
    void SetPngImageData(const QByteArray& png); // normal image from PNG bytes, gAMA dropped
    QImage PngHImage() const { return pngHImage_; }
    void SetPngHImage(const QImage& image);       // hover image, used when not empty
    void SetPngHImageData(const QByteArray& png); // hover image from PNG bytes, gAMA dropped
    TPngOptions PngOptions() const { return pngOptions_; }
    void SetPngOptions(TPngOptions o); // effects while active (default pngFocus)
    TPngOptions PngDisableOptions() const { return pngDisableOptions_; }
    void SetPngDisableOptions(TPngOptions o); // effects while disabled (default pngGrayscale)
    TCaptionOptions CaptionOptions() const { return captionOptions_; }
    void SetCaptionOptions(TCaptionOptions o); // extra caption colouring
    TMBBShape Shape() const { return shape_; }
    void SetShape(TMBBShape s); // stored only
    int ImageTop() const { return imageTop_; }
    void SetImageTop(int top); // glyph shift with glyph-top layout and a 2nd line
    TButtonLayout Layout() const { return layout_; }
    void SetLayout(TButtonLayout l); // glyph side, default glyph left
    int Margin() const { return margin_; }
    void SetMargin(int m); // -1 centres glyph and caption
    int Spacing() const { return spacing_; }
    void SetSpacing(int s); // gap between glyph and caption, default 4
    QColor FontColor() const;
    void SetFontColor(const QColor& c); // caption colour
    int ModalResult() const { return modalResult_; }
    void SetModalResult(int r); // a click ends the holding QDialog with it
    bool Cancel() const { return cancel_; }
    void SetCancel(bool on); // Escape in the window clicks the button

    // The caption as painted at the present size: each line too long for the room beside
    // the glyph ends in "..." (the full caption then shows as the tooltip).
    QString ShownCaption() const;
    // The width the button needs to paint its caption whole.
    int WholeCaptionWidth() const;

    // The caption's colour in the present state, and the colour behind it.
    QColor CaptionColour() const;
    QColor CaptionFill() const;

    bool IsHover() const { return hover_; }
    // Active: has the focus, or is the default button while the focus is on a non-button.
    bool IsActive() const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    template <typename T> void SetAndRepaint(T& field, const T& value);
    static constexpr int CaptionEdge = 1; // least gap between a caption and the button's edge
    QSize GlyphSize() const;
    int CaptionChrome() const;
    void PaintCaption(QPainter& p, QPoint textPos, const QString& lines);
    void PaintBar(QPainter& p, const QRect& content);
    void PaintFocus(QPainter& p);

    QImage pngImage_;
    QImage pngHImage_;
    TPngOptions pngDisableOptions_ = pngGrayscale;
    TPngOptions pngOptions_ = pngFocus;
    TCaptionOptions captionOptions_;
    bool hover_ = false;
    bool transparent_ = false;
    TMBBShape shape_ = TMBBShape::bbsDefault;
    QColor color_;
    QColor oColor_;
    QString text2_;
    int imageTop_ = -1;
    TButtonLayout layout_ = TButtonLayout::GlyphLeft;
    int margin_ = -1;
    int spacing_ = 4;
    int modalResult_ = 0;
    bool cancel_ = false;
    QColor brush_ = Qt::white; // the fill colour left by the previous painting
    QMetaObject::Connection focusWatch_;
};

// The three looks of the program's buttons.
// Header icon: transparent, highlight = window colour, normal and hover icon, no caption.
void ApplyHeaderIconStyle(TMyBitBtn* b, const QImage& icon, const QImage& hoverIcon,
                          const QColor& windowColour);
// Coloured action button: RGB(103, 35, 65) with a lime bar, white Calibri Light 13 px, an icon.
void ApplyActionButtonStyle(TMyBitBtn* b, const QImage& icon);
// Dialog text button: transparent, navy highlight, light-blue Calibri 19 px caption and a
// fully transparent image of the given size (18 x 18; 1 x 18 in the message box).
void ApplyDialogTextButtonStyle(TMyBitBtn* b, QSize imageSize = QSize(18, 18));
