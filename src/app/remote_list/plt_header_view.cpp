/*
 * Draws the remote grid's horizontal header by hand: each section gets its fill, grid lines, a
 * caption elided to fit, colour bars from HeaderBars, the key pictures and, on the sorting column,
 * a chevron. The list reference is read at paint time for sortType and sortDescending, so the bold
 * caption and the arrow follow the list's order. Captions come from the model's headerData, and
 * the tooltip handler offers the full caption when the shown one is shortened.
 */
#include "plt_header_view.h"

#include "controls/caption_tip.h"
#include "model/remote_list.h"
#include "plt_grid_rules.h"
#include "plt_pictures.h"

#include <QHelpEvent>
#include <QPainter>

using namespace PltGrid;

namespace {

constexpr int BarHeight = 6;
constexpr int CaptionEdge = 2; // least gap between a caption and its column's edges
constexpr int BarSpacing = 8;
constexpr int BarSlots = 3;
constexpr int DoubleSymbolShift = 7;
constexpr int ArrowHalfWidth = 4;
constexpr int ArrowHeight = 4;
constexpr int ArrowTop = 3;
const QColor GridLine(224, 224, 224);
const QColor CaptionInk(40, 40, 40);
const QColor ArrowInk(96, 96, 96);

} // namespace

PltHeaderView::PltHeaderView(const PltList& list, QWidget* parent)
    : QHeaderView(Qt::Horizontal, parent)
    , list_(list) {
    // The pictures in this order: key columns 1 to 5 use index key - 1, and key 6 draws the first
    // two side by side.
    const char* const names[] = {"o", "oo", "p", "t", "pp"};
    for (size_t i = 0; i < symbols_.size(); ++i)
        symbols_[i] = PltPicture(QLatin1String(names[i]));
    setSectionsClickable(true);
    setHighlightSections(false);
    setFixedHeight(HeaderHeight);
}

void PltHeaderView::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    painter->save();
    painter->fillRect(rect, HeaderFill);
    painter->setPen(GridLine);
    painter->drawLine(rect.topRight(), rect.bottomRight());
    painter->drawLine(rect.bottomLeft(), rect.bottomRight());

    const QString caption = ShownCaption(logicalIndex);
    if (!caption.isEmpty()) {
        painter->setFont(CaptionFont(logicalIndex));
        painter->setPen(CaptionInk);
        // The caption area starts a third of the way down: in the 38-pixel header it starts 12
        // pixels below the top and is 26 tall.
        const QRect area(rect.left(), rect.top() + rect.height() / 3, rect.width(),
                         rect.height() - rect.height() / 3);
        painter->drawText(area, Qt::AlignHCenter | Qt::AlignTop, caption);
    }
    const QList<QColor> bars = HeaderBars(logicalIndex);
    for (int slot = 0; slot < bars.size(); ++slot) {
        // Slot 0 ends 16 pixels above the bottom, slot 1 ends 8 above and slot 2 at the bottom,
        // each bar 6 pixels tall.
        const int bottom = rect.bottom() + 1 - (BarSlots - 1 - slot) * BarSpacing;
        painter->fillRect(QRect(rect.left(), bottom - BarHeight, rect.width(), BarHeight),
                          bars[slot]);
    }
    PaintKeySymbols(painter, rect, logicalIndex);
    if (logicalIndex == SortColumn(list_.sortType))
        PaintSortArrow(painter, rect);
    painter->restore();
}

QString PltHeaderView::Caption(int logicalIndex) const {
    return model() ? model()->headerData(logicalIndex, Qt::Horizontal).toString() : QString();
}

QFont PltHeaderView::CaptionFont(int logicalIndex) const {
    QFont f = font();
    // The sort column's caption is bold, and ShownCaption measures with this same font, so the
    // elision matches what is drawn.
    f.setBold(logicalIndex == SortColumn(list_.sortType));
    return f;
}

QString PltHeaderView::ShownCaption(int logicalIndex) const {
    const QFontMetrics metrics(CaptionFont(logicalIndex));
    const QString caption = Caption(logicalIndex);
    // The room is the section width less 2 pixels on each side, never below 0; a caption that fits
    // is shown whole, otherwise elided on the right.
    const int room = std::max(sectionSize(logicalIndex) - 2 * CaptionEdge, 0);
    // Measured as WholeCaptionWidth measures, so a column that wide shows the caption whole.
    return metrics.horizontalAdvance(caption) <= room
               ? caption
               : metrics.elidedText(caption, Qt::ElideRight, room);
}

int PltHeaderView::WholeCaptionWidth(int logicalIndex) const {
    QFont bold = font();
    bold.setBold(true);
    // Measured always in bold, the widest the caption is ever drawn, so a column this wide shows
    // it whole whether it sorts or not.
    return QFontMetrics(bold).horizontalAdvance(Caption(logicalIndex)) + 2 * CaptionEdge;
}

bool PltHeaderView::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const int column = logicalIndexAt(help->pos());
        // The event is consumed only when the helper takes it; otherwise the base view handles it.
        if (column >= 0 &&
            ShowShortenedCaptionTip(viewport(), help, ShownCaption(column), Caption(column)))
            return true;
    }
    return QHeaderView::viewportEvent(event);
}

void PltHeaderView::PaintKeySymbols(QPainter* painter, const QRect& rect, int column) const {
    if (column < ColKey1 || column > ColKey6)
        return;
    const auto at = [&](const QImage& symbol, int shift) {
        // Each picture is centred in the section and then shifted; key 6 puts its two pictures 7
        // pixels either side of the centre.
        const int left = rect.left() + (rect.width() - symbol.width()) / 2 + shift;
        painter->drawImage(left, rect.top() + 1, symbol);
    };
    if (column == ColKey6) {
        at(symbols_[1], DoubleSymbolShift);
        at(symbols_[0], -DoubleSymbolShift);
    } else {
        at(symbols_[size_t(column - ColKey1)], 0);
    }
}

// A chevron centred above the caption: up for the ascending order, down for descending.
void PltHeaderView::PaintSortArrow(QPainter* painter, const QRect& rect) const {
    const qreal x = rect.left() + rect.width() / 2.0;
    // Descending puts the tip at the lower edge (top + 7) and the base at top + 3, so the chevron
    // points down; ascending swaps them.
    const qreal tip =
        list_.sortDescending ? rect.top() + ArrowTop + ArrowHeight : rect.top() + ArrowTop;
    const qreal base =
        list_.sortDescending ? rect.top() + ArrowTop : rect.top() + ArrowTop + ArrowHeight;
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(ArrowInk, 1.2));
    painter->drawPolyline(QPolygonF{QPointF(x - ArrowHalfWidth, base), QPointF(x, tip),
                                    QPointF(x + ArrowHalfWidth, base)});
}
