#pragma once

#include <QAccessible>
#include <QPointer>
#include <QWidget>

class TImageList;

// The selectable tile of the navigation column and the slide-out menu: a painted panel with
// an icon and a caption ("\r" breaks lines), hover/pressed/selected fills, one selected tile
// per group, a keyboard ring (DownPanel/UpPanel) and an optional sub-group held in a
// container with a Boolean property "expanded". A painted tile shows a dotted frame while
// it has the focus, and Enter or Space on it works as a click.
class TMyPanel : public QWidget {
    Q_OBJECT
public:
    explicit TMyPanel(QWidget* parent = nullptr);

    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption); // the window's caption text for the tile
    QString KeyText() const { return keyText_; }
    void SetKeyText(const QString& text); // the tile's shortcut, shown at its right end
    bool ShowCaption() const { return showCaption_; }
    void SetShowCaption(bool on); // off: icon and fill only
    QColor Color() const { return color_; }
    void SetColor(const QColor& c); // fill colour
    QColor FontColor() const { return fontColor_; }
    void SetFontColor(const QColor& c); // caption colour
    QColor SelectColor() const { return selectColor_; }
    void SetSelectColor(const QColor& c); // fill while selected (default white)
    bool CustomDraw() const { return customDraw_; }
    void SetCustomDraw(bool on); // own painting and mouse states
    const TImageList* Images() const { return images_; }
    void SetImages(const TImageList* list); // icons (not owned)
    const TImageList* SelectedImages() const { return selectedImages_; }
    void SetSelectedImages(const TImageList* list); // icons while selected (not owned)
    int ImageIndex() const { return imageIndex_; }
    void SetImageIndex(int i); // -1 = no icon
    int ImageTop() const { return imageTop_; }
    void SetImageTop(int top); // -1 = centred
    int ImageLeft() const { return imageLeft_; }
    void SetImageLeft(int left); // -1 = same as the icon top
    int TextLeft() const { return textLeft_; }
    void SetTextLeft(int left); // -1 centred, -2 just right of the icon
    QString ImgResName() const { return imgResName_; }
    void SetImgResName(const QString& path);    // PNG resource stem, e.g. ":/controls/icons/x"
    QString ResNameSuf = QStringLiteral("_on"); // suffix of the alternative resource name
    bool AltName = false;                       // draw the resource with the suffix
    bool Selected() const { return selected_; }
    void SetSelected(bool v); // selects, focuses, deselects the group
    TMyPanel* DownPanel() const { return downPanel_; }
    void SetDownPanel(TMyPanel* p); // next in the ring; sets p's UpPanel to this
    TMyPanel* UpPanel() const { return upPanel_; }
    int BarWidth = -1;             // selection bar width; <= 0 no bar
    QColor BarColor;               // selection bar colour
    int MouseOverShadowLevel = 10; // hover lightening in luminance steps
    // What a screen reader calls the tile: a page tab, a menu item or a push button.
    QAccessible::Role AccessibleRole = QAccessible::PushButton;

    // The caption as painted at the present size; a line too long for its room ends in
    // "..." (the full caption then shows as the tooltip).
    QString ShownCaption() const;
    // The width the tile needs to paint its caption (and key text) whole.
    int WholeCaptionWidth() const;

    bool IsHover() const { return hover_; }
    bool IsPressed() const { return pressed_; }
    // The colour the caption is painted in now, readable on the tile's present fill.
    QColor ShownCaptionInk() const;
    // The fill in the present state (hover, pressed, selected, an open sub-group).
    QColor FillColour() const;
    // Deselects every selected TMyPanel among pr's direct children except me, and inside
    // the sub-groups their DownPanels open.
    static void UnselectGroup(QWidget* pr, TMyPanel* me);
    // The panel's key handling (also reached by keys handed on through hidden panels);
    // true when the key moved the selection or opened or closed the sub-group.
    bool HandleKey(int key);
    // The container of DownPanel's sub-group: its parent or grandparent with "expanded".
    QWidget* GroupContainer() const;

signals:
    void clicked(); // released over the tile, or reached through the keyboard ring

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void SetPressed(bool on);
    template <typename T> void SetAndRepaint(T& field, const T& value);
    QWidget* SiblingInTabOrder(bool forward) const;
    struct CaptionPlace {
        QRect area;
        Qt::Alignment horizontal;
        QString text; // shortened to the area
    };
    static constexpr int CaptionRoomMargin = 10; // kept free right of a caption
    static constexpr int IconGap = 6;            // between the icon and a caption moved right of it
    static constexpr int KeyTextGap = 16;        // between a caption and the key text
    bool HasListIcon() const;
    int CaptionLeft() const; // < 0: centred
    CaptionPlace PlaceCaption() const;
    QColor CaptionInk(const QColor& fill) const;
    void PaintCaption(QPainter& p, const QColor& fill);
    void PaintIcon(QPainter& p);
    int KeyTextRoom() const; // the key text and its gap to the caption; 0 without one
    void PaintKeyText(QPainter& p, const QColor& fill);

    QString caption_;
    QString keyText_;
    bool showCaption_ = true;
    QColor color_;
    QColor fontColor_;
    bool hover_ = false;
    bool selected_ = false;
    QColor selectColor_ = Qt::white;
    bool customDraw_ = false;
    const TImageList* images_ = nullptr;
    const TImageList* selectedImages_ = nullptr;
    int imageIndex_ = -1;
    int imageTop_ = -1;
    int imageLeft_ = -1;
    int textLeft_ = -1;
    QString imgResName_;
    bool pressed_ = false;
    QPointer<TMyPanel> upPanel_;
    QPointer<TMyPanel> downPanel_;
};

// Navigation column tile: 41 high, RGB(103, 41, 35), white Calibri Light 13 px, white when
// selected with a 3-pixel lime bar, 25 x 25 icons, hover 20 steps lighter, reachable with Tab.
void ApplyNavigationTileStyle(TMyPanel* p, const TImageList* images,
                              const TImageList* selectedImages);
// Slide-out menu entry: 50 high in the menu colour, silver when selected, 32 x 45 icons at
// left 7, caption from x = 40, hover 30 steps lighter, reachable with Tab.
void ApplyMenuEntryStyle(TMyPanel* p, const QColor& menuColour, const TImageList* images);
