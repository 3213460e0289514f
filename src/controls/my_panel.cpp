/*
 * Paints and drives the TMyPanel tiles. Setters repaint only on a real change. SetSelected opens
 * or closes the DownPanel's sub-group container, moves it under the tile, takes the focus and
 * deselects the other tiles of the group. HandleKey moves the selection along the
 * DownPanel/UpPanel ring or to tab-order siblings, handing keys on through hidden tiles. A painted
 * tile picks its fill by state, then draws the caption and key text, the icon (faded when
 * disabled), the selection bar and the focus frame.
 */
#include "my_panel.h"

#include "caption_shortening.h"
#include "caption_tip.h"
#include "contrast.h"
#include "control_accessibility.h"
#include "control_constants.h"
#include "focus_frame.h"
#include "image_list.h"
#include "panel_geometry.h"
#include "shade_color.h"

#include <QAbstractButton>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// On a disabled tile this is the painter opacity for icon, bar and frame, and the share of caption
// ink blended into the fill.
constexpr double FadedOpacity = 0.45;

// `share` of `ink` over the rest of `fill`, as ink painted at that opacity shows.
QColor Blend(const QColor& ink, const QColor& fill, double share) {
    // The result is opaque: alpha is not mixed. White ink over black at share 0.7 gives grey 0.7.
    QColor mixed;
    mixed.setRgbF(share * ink.redF() + (1 - share) * fill.redF(),
                  share * ink.greenF() + (1 - share) * fill.greenF(),
                  share * ink.blueF() + (1 - share) * fill.blueF());
    return mixed;
}

bool HasExpanded(const QWidget* w) {
    // A widget is a group container when the property exists at all, whatever its value; a null
    // widget never is.
    return w && w->property("expanded").isValid();
}

bool Expanded(const QWidget* w) {
    return HasExpanded(w) && w->property("expanded").toBool();
}

void SetExpanded(QWidget* w, bool on) {
    // A widget without the property is left alone, so no container is ever created by accident.
    if (HasExpanded(w))
        w->setProperty("expanded", on);
}

bool CanTakeFocus(const QWidget* w) {
    // Needs the TabFocus bit; a tile with the constructor's ClickFocus alone is skipped.
    return w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus);
}

QColor ControlColour(const QWidget* w) {
    // A tile's own fill colour counts, since its palette is not what it paints.
    if (const auto* panel = qobject_cast<const TMyPanel*>(w))
        return panel->Color();
    return w->palette().color(w->backgroundRole());
}

// Device pixels per logical pixel where the painter draws; a widget rendered into an image
// of another density reports its screen's ratio, the painter's transform the real one.
qreal DevicePixelRatio(const QPainter& p) {
    const QTransform t = p.deviceTransform();
    // The length of the transform's first row is its x scale even under rotation: a 1x screen
    // drawing into a 2x image gives 2.
    return std::max(p.device()->devicePixelRatioF(), std::hypot(t.m11(), t.m12()));
}

void UnselectGroupOnce(QWidget* pr, TMyPanel* me, QSet<QWidget*>& visited) {
    // The visited set stops the walk when DownPanel links loop back to a container already seen.
    if (!pr || visited.contains(pr))
        return;
    visited.insert(pr);
    const auto panels = pr->findChildren<TMyPanel*>(QString(), Qt::FindDirectChildrenOnly);
    for (TMyPanel* panel : panels) {
        if (panel != me && panel->Selected())
            panel->SetSelected(false);
        TMyPanel* down = panel->DownPanel();
        // Only a tile with a sub-group container leads the walk down into its DownPanel's parent.
        if (down && panel->GroupContainer())
            UnselectGroupOnce(down->parentWidget(), me, visited);
    }
}

} // namespace

TMyPanel::TMyPanel(QWidget* parent)
    : QWidget(parent)
    , color_(SystemColours::ButtonFace())
    , fontColor_(SystemColours::WindowText()) {
    // ClickFocus keeps plain tiles out of the Tab order until a style sets StrongFocus.
    BarColor = ShadeColor(color_, 40);
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::ClickFocus);
    InstallControlAccessibility();
}

template <typename T> void TMyPanel::SetAndRepaint(T& field, const T& value) {
    // Equal values return before update(), so repeated setting causes no repaint.
    if (field == value)
        return;
    field = value;
    update();
}

void TMyPanel::SetCaption(const QString& caption) {
    // The early check keeps the accessibility notice to real changes, which SetAndRepaint alone
    // cannot report.
    if (caption == caption_)
        return;
    SetAndRepaint(caption_, caption);
    SayTextChanged(this, QAccessible::NameChanged);
}
void TMyPanel::SetKeyText(const QString& text) {
    if (text == keyText_)
        return;
    SetAndRepaint(keyText_, text);
    SayTextChanged(this, QAccessible::DescriptionChanged);
}
void TMyPanel::SetShowCaption(bool on) {
    SetAndRepaint(showCaption_, on);
}
void TMyPanel::SetColor(const QColor& c) {
    SetAndRepaint(color_, c);
}
void TMyPanel::SetFontColor(const QColor& c) {
    SetAndRepaint(fontColor_, c);
}
void TMyPanel::SetSelectColor(const QColor& c) {
    SetAndRepaint(selectColor_, c);
}
void TMyPanel::SetCustomDraw(bool on) {
    SetAndRepaint(customDraw_, on);
}
void TMyPanel::SetImages(const TImageList* list) {
    SetAndRepaint(images_, list);
}
void TMyPanel::SetSelectedImages(const TImageList* list) {
    SetAndRepaint(selectedImages_, list);
}
void TMyPanel::SetImageIndex(int i) {
    SetAndRepaint(imageIndex_, i);
}
void TMyPanel::SetImageTop(int top) {
    SetAndRepaint(imageTop_, top);
}
void TMyPanel::SetImageLeft(int left) {
    SetAndRepaint(imageLeft_, left);
}
void TMyPanel::SetTextLeft(int left) {
    SetAndRepaint(textLeft_, left);
}
void TMyPanel::SetImgResName(const QString& path) {
    SetAndRepaint(imgResName_, path);
}

void TMyPanel::SetDownPanel(TMyPanel* p) {
    // Both links are QPointers, so they read null once the other tile is deleted.
    downPanel_ = p;
    if (p)
        p->upPanel_ = this;
}

QWidget* TMyPanel::GroupContainer() const {
    if (!downPanel_)
        return nullptr;
    // The container is the DownPanel's parent, or failing that its grandparent, with the property.
    QWidget* parent = downPanel_->parentWidget();
    if (HasExpanded(parent))
        return parent;
    QWidget* grand = parent ? parent->parentWidget() : nullptr;
    return HasExpanded(grand) ? grand : nullptr;
}

void TMyPanel::SetSelected(bool v) {
    // A disabled tile neither changes selection nor moves its group.
    if (!isEnabled())
        return;
    if (QWidget* group = GroupContainer()) {
        if (v)
            SetExpanded(group, selected_ ? !Expanded(group) : true);
        const QMargins m = contentsMargins();
        // Done before the equality return, so even a repeated select places the group under the
        // tile: y 41, height 41, no margins gives y 82.
        group->move(group->x(), y() + height() + m.top() + m.bottom());
    }
    if (v == selected_)
        return;
    if (v)
        setFocus(Qt::OtherFocusReason);
    selected_ = v;
    update();
    // Tabs report selection state; other roles get no notice here.
    if (AccessibleRole == QAccessible::PageTab) {
        QAccessible::State changed;
        changed.selected = true;
        SayStateChanged(this, changed);
        // The Linux bridge passes a tab's selection on from this event only.
        QAccessibleEvent selection(this, QAccessible::Selection);
        QAccessible::updateAccessibility(&selection);
    }
    if (!selected_)
        return;
    // Climbs out of the expanded containers, and one level further past an intermediate parent, to
    // reach the widget holding the outer tiles, so one selection spans the column and its
    // sub-groups.
    QWidget* c = parentWidget();
    while (c && HasExpanded(c))
        c = c->parentWidget();
    if (c && HasExpanded(c->parentWidget()))
        c = c->parentWidget()->parentWidget();
    if (c)
        UnselectGroup(c, this);
}

void TMyPanel::UnselectGroup(QWidget* pr, TMyPanel* me) {
    QSet<QWidget*> visited;
    UnselectGroupOnce(pr, me, visited);
}

bool TMyPanel::focusNextPrevChild(bool) {
    // Returning false stops QWidget::event from moving the focus on Tab, so Tab reaches
    // keyPressEvent and HandleKey.
    return false;
}

void TMyPanel::keyPressEvent(QKeyEvent* event) {
    QWidget::keyPressEvent(event);
    // A key that moved the selection is used up: the parent must not move the focus again.
    // Enter and Space click a tile as the mouse does; any other key goes on, so Tab still
    // leaves an entry that is not selected.
    const int key = event->key();
    if (HandleKey(key)) {
        event->accept();
    } else if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
        if (customDraw_)
            SetSelected(true);
        emit clicked();
        event->accept();
    } else {
        event->ignore();
    }
}

QWidget* TMyPanel::SiblingInTabOrder(bool forward) const {
    // Walks the focus chain until it comes round to this tile; null when no sibling with the same
    // parent can take Tab focus.
    const QWidget* self = this;
    QWidget* w = forward ? self->nextInFocusChain() : self->previousInFocusChain();
    while (w && w != this) {
        if (w->parentWidget() == parentWidget() && CanTakeFocus(w))
            return w;
        w = forward ? w->nextInFocusChain() : w->previousInFocusChain();
    }
    return nullptr;
}

bool TMyPanel::HandleKey(int key) {
    // A hidden tile still works, so keys handed on through it continue along the ring.
    if (isVisible() && !selected_)
        return false;
    QWidget* group = GroupContainer();
    bool handled = false;
    if (group) {
        // Enter or Space toggles the group and is reported as handled, with no candidate to move
        // to.
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
            SetExpanded(group, !Expanded(group));
            handled = true;
        }
        // Left on an open group and Right on a closed one only close or open it and are used up.
        if (key == Qt::Key_Left && Expanded(group)) {
            SetExpanded(group, false);
            return true;
        }
        if (key == Qt::Key_Right && !Expanded(group)) {
            SetExpanded(group, true);
            return true;
        }
    }
    QWidget* candidate = nullptr;
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Right ||
        key == Qt::Key_Down) {
        candidate = SiblingInTabOrder(true);
        // DownPanel wins over the tab-order sibling unless its sub-group is closed.
        if (downPanel_ && (!group || Expanded(group)))
            candidate = downPanel_;
    } else if (key == Qt::Key_Left || key == Qt::Key_Up) {
        candidate = SiblingInTabOrder(false);
        if (upPanel_) {
            QWidget* parent = upPanel_->parentWidget();
            QWidget* grand = parent ? parent->parentWidget() : nullptr;
            // UpPanel is the target only when its own container is open, or when it sits in no
            // container.
            const bool open = HasExpanded(parent)  ? Expanded(parent)
                              : HasExpanded(grand) ? Expanded(grand)
                                                   : true;
            if (open)
                candidate = upPanel_;
        }
    }
    if (!candidate)
        return handled;
    if (auto* panel = qobject_cast<TMyPanel*>(candidate)) {
        // A hidden tile passes the same key on, so the selection skips it and lands on the next
        // reachable tile.
        if (panel->isHidden())
            return panel->HandleKey(key) || handled;
        // A disabled tile stops the move and the selection stays.
        if (!panel->isEnabled())
            return handled;
        // Deselect first so SetSelected(true) on the target takes the focus from a tile no longer
        // selected.
        SetSelected(false);
        panel->SetSelected(true);
        emit panel->clicked();
        return true;
    }
    if (auto* button = qobject_cast<QAbstractButton*>(candidate))
        button->click();
    return handled;
}

void TMyPanel::enterEvent(QEnterEvent* event) {
    QWidget::enterEvent(event);
    // Only painted tiles track hover, since plain painting never shows it.
    if (customDraw_) {
        hover_ = true;
        update();
    }
}

void TMyPanel::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    if (customDraw_) {
        hover_ = false;
        // Leaving clears the pressed look, so a press dragged out does not stay shown.
        SetPressed(false);
        update();
    }
}

void TMyPanel::mousePressEvent(QMouseEvent* event) {
    QWidget::mousePressEvent(event);
    if (customDraw_ && event->button() == Qt::LeftButton) {
        // Selection follows the press; clicked waits for the release.
        SetPressed(true);
        SetSelected(true);
    }
}

void TMyPanel::mouseReleaseEvent(QMouseEvent* event) {
    QWidget::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    if (customDraw_)
        SetPressed(false);
    // A release outside the tile cancels the click; plain tiles emit it too.
    if (rect().contains(event->position().toPoint()))
        emit clicked();
}

void TMyPanel::SetPressed(bool on) {
    if (on == pressed_)
        return;
    pressed_ = on;
    update();
    // Screen readers learn of the change only when pressed_ really flipped.
    QAccessible::State changed;
    changed.pressed = true;
    SayStateChanged(this, changed);
}

QColor TMyPanel::FillColour() const {
    QColor fill = color_;
    const QWidget* group = GroupContainer();
    // An open sub-group lends the tile the colour of the container's first child, so tile and
    // group read as one.
    if (Expanded(group)) {
        const auto children = group->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        if (!children.isEmpty())
            fill = ControlColour(children.first());
    }
    // Pressed beats selected, which beats hover. Pressed darkens four times the hover level: level
    // 20 gives shade 80.
    if (pressed_)
        fill = ShadeColor(color_, std::abs(4 * MouseOverShadowLevel));
    else if (selected_)
        fill = selectColor_;
    else if (hover_)
        fill = ShadeColor(color_, MouseOverShadowLevel);
    return fill;
}

void TMyPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setFont(font());
    // Plain tiles get a flat fill and a centred caption, with no icon, bar or frame.
    if (!customDraw_) {
        p.fillRect(rect(), color_);
        if (showCaption_) {
            p.setPen(fontColor_);
            p.drawText(rect(), Qt::AlignCenter, ExpandLineBreaks(caption_));
        }
        return;
    }
    const QColor fill = FillColour();
    p.fillRect(rect(), fill);
    if (showCaption_) {
        // The caption is drawn before the opacity drops; it fades through CaptionInk's blend
        // instead.
        PaintCaption(p, fill);
        PaintKeyText(p, fill);
    }
    // A command with nothing to do shows faded on its fill (a menu entry with nothing to undo);
    // its caption fades only as far as it stays readable.
    if (!isEnabled())
        p.setOpacity(FadedOpacity);
    PaintIcon(p);
    if (selected_ && BarWidth > 0)
        p.fillRect(QRect(0, 0, BarWidth, height()), BarColor);
    if (hasFocus())
        PaintFocusFrame(p, rect().adjusted(2, 2, -2, -2), FocusFrameColour(fill, CaptionInk(fill)));
}

int TMyPanel::KeyTextRoom() const {
    // "Ctrl+S" at 40 pixels needs 40 + 16 = 56.
    return keyText_.isEmpty() ? 0 : fontMetrics().horizontalAdvance(keyText_) + KeyTextGap;
}

void TMyPanel::PaintKeyText(QPainter& p, const QColor& fill) {
    if (keyText_.isEmpty())
        return;
    // Dimmer than the caption: the command reads first, its key second.
    const QColor ink = CaptionInk(fill);
    // 70% ink over the fill, corrected until readable.
    p.setPen(Contrast::Readable(Blend(ink, fill, 0.7), fill));
    p.drawText(rect().adjusted(0, 0, -CaptionRoomMargin, 0),
               Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, keyText_);
}

bool TMyPanel::HasListIcon() const {
    return images_ && imageIndex_ >= 0;
}

int TMyPanel::CaptionLeft() const {
    return PanelGeometry::CaptionLeft(textLeft_, imageLeft_, HasListIcon(),
                                      images_ ? images_->Width() : 0);
}

TMyPanel::CaptionPlace TMyPanel::PlaceCaption() const {
    // A negative left from CaptionLeft means centred.
    const int tl = CaptionLeft();
    const QFontMetrics fm = fontMetrics();
    const QString full = ExpandLineBreaks(caption_);
    CaptionPlace place{rect(), tl < 0 ? Qt::AlignHCenter : Qt::AlignLeft, {}};
    if (tl >= 0) {
        place.area.setLeft(tl);
    } else if (HasListIcon()) {
        // A centred caption too wide to pass the icon starts right of it instead.
        const int iconRight =
            PanelGeometry::ListIconPosition(height(), images_->Height(), imageTop_, imageLeft_)
                .x() +
            images_->Width() + IconGap;
        // Width 200 and a 120-pixel caption centre at 40; an icon ending at 45 moves the caption
        // to x = 45, left-aligned.
        if ((width() - fm.size(0, full).width()) / 2 < iconRight) {
            place.area.setLeft(iconRight);
            place.horizontal = Qt::AlignLeft;
        }
    }
    place.area.setRight(place.area.right() - KeyTextRoom());
    const int room = place.area.width() - CaptionRoomMargin;
    const TextWidthFn measure = [&fm](const QString& s) { return fm.horizontalAdvance(s); };
    // A tile two lines high takes a long caption on two lines before shortening it.
    const QString lines = height() >= 2 * fm.height() ? WrapCaption(full, room, measure) : full;
    place.text = ShortenCaption(lines, room, measure);
    // Breaks become single "\n" so drawText and PaintCaption's check see one break each.
    place.text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return place;
}

int TMyPanel::WholeCaptionWidth() const {
    int widest = 0;
    for (const QString& line : ExpandLineBreaks(caption_).split(QLatin1Char('\n')))
        widest = std::max(widest, fontMetrics().horizontalAdvance(line.trimmed()));
    return std::max(CaptionLeft(), 0) + widest + CaptionRoomMargin + KeyTextRoom();
}

QString TMyPanel::ShownCaption() const {
    return PlaceCaption().text;
}

bool TMyPanel::event(QEvent* event) {
    // Only shortening hides text; a caption wrapped onto two lines is shown whole.
    const auto flat = [](QString text) {
        return text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    };
    // The tip is handled only when the helper shows it; otherwise QWidget handles the event.
    if (event->type() == QEvent::ToolTip && showCaption_ && customDraw_ &&
        ShowShortenedCaptionTip(this, static_cast<QHelpEvent*>(event), flat(ShownCaption()),
                                flat(ExpandLineBreaks(caption_).trimmed())))
        return true;
    if (event->type() == QEvent::ToolTipChange)
        SayTextChanged(this, QAccessible::DescriptionChanged);
    return QWidget::event(event);
}

QColor TMyPanel::CaptionInk(const QColor& fill) const {
    // A caption the colour of its fill would vanish: it turns to the inverse.
    QColor ink =
        fontColor_.rgb() == fill.rgb() ? QColor::fromRgb(~fill.rgb() & 0xffffffu) : fontColor_;
    if (!isEnabled())
        ink = Blend(ink, fill, FadedOpacity);
    const QFontInfo shown(font());
    // The needed contrast follows the shown pixel size and weight.
    return Contrast::Readable(ink, fill, Contrast::Needed(shown.pixelSize(), shown.bold()));
}

QColor TMyPanel::ShownCaptionInk() const {
    return CaptionInk(FillColour());
}

void TMyPanel::PaintCaption(QPainter& p, const QColor& fill) {
    CaptionPlace place = PlaceCaption();
    p.setPen(CaptionInk(fill));
    // One line is centred vertically; several are placed from MultiLineTop downwards.
    if (!place.text.contains(QLatin1Char('\n'))) {
        p.drawText(place.area, place.horizontal | Qt::AlignVCenter | Qt::TextSingleLine,
                   place.text);
        return;
    }
    place.area.setTop(place.area.top() +
                      PanelGeometry::MultiLineTop(height(), fontMetrics().height()));
    p.drawText(place.area, place.horizontal | Qt::AlignTop, place.text);
}

void TMyPanel::PaintIcon(QPainter& p) {
    // A resource name takes priority over the image list.
    if (!imgResName_.isEmpty()) {
        // Loaded at the painter's density and placed by its device-independent size, so a 2x image
        // keeps its logical size.
        const QImage image = ResourcePicture(imgResName_ + (AltName ? ResNameSuf : QString()) +
                                                 QStringLiteral(".png"),
                                             DevicePixelRatio(p));
        if (!image.isNull())
            p.drawImage(PanelGeometry::ResourceIconPosition(height(),
                                                            image.deviceIndependentSize().toSize(),
                                                            imageTop_, imageLeft_),
                        image);
        return;
    }
    if (!images_ || imageIndex_ < 0)
        return;
    // The selected list is used only when set and the tile is selected; the position still follows
    // images_'s height.
    const TImageList* list = (selected_ && selectedImages_) ? selectedImages_ : images_;
    p.drawImage(PanelGeometry::ListIconPosition(height(), images_->Height(), imageTop_, imageLeft_),
                list->Image(imageIndex_, DevicePixelRatio(p)));
}

namespace {

QFont LightFont13() {
    QFont f(QStringLiteral("Calibri Light"));
    // Pixel size keeps the font the same height whatever the screen's point scaling.
    f.setPixelSize(13);
    return f;
}

} // namespace

void ApplyNavigationTileStyle(TMyPanel* p, const TImageList* images,
                              const TImageList* selectedImages) {
    p->setFixedHeight(ControlLook::NavigationTileHeight);
    p->SetColor(ControlLook::NavigationTile());
    p->SetFontColor(Qt::white);
    p->setFont(LightFont13());
    p->SetSelectColor(Qt::white);
    p->SetImages(images);
    p->SetSelectedImages(selectedImages);
    p->SetImageLeft(-1);
    p->SetTextLeft(-1);
    // A 3-pixel bar on selection; StrongFocus below puts the tile in the Tab order.
    p->BarWidth = 3;
    p->BarColor = ControlLook::Lime();
    p->MouseOverShadowLevel = 20;
    p->setFocusPolicy(Qt::StrongFocus);
    p->SetCustomDraw(true);
    p->AccessibleRole = QAccessible::PageTab;
}

void ApplyMenuEntryStyle(TMyPanel* p, const QColor& menuColour, const TImageList* images) {
    p->setFixedHeight(ControlLook::MenuEntryHeight);
    p->SetColor(menuColour);
    p->SetFontColor(Qt::white);
    p->setFont(LightFont13());
    p->SetSelectColor(ControlLook::Silver());
    p->SetImages(images);
    p->SetImageLeft(7);
    p->SetTextLeft(40);
    // -1 means no selection bar; the silver fill alone shows the selection.
    p->BarWidth = -1;
    p->BarColor = Qt::white;
    p->MouseOverShadowLevel = 30;
    p->setFocusPolicy(Qt::StrongFocus);
    p->SetCustomDraw(true);
    p->AccessibleRole = QAccessible::MenuItem;
}
