/*
 * Paints each header section of the remote grid by hand: the fill, the grid lines, the model's
 * caption, the colour bars and the key symbols. The list is held by reference and read at every
 * paint to bold the caption of the column SortColumn gives for its sort type, so it must outlive
 * the view. The five symbol images are loaded once, in the constructor.
 */
#include "plt_header_view.h"

#include "plt_grid_rules.h"
#include "plt_pictures.h"
#include "remote_list.h"

#include <QPainter>

using namespace PltGrid;

namespace {

constexpr int BarHeight = 6;
constexpr int BarSpacing = 8;
constexpr int BarSlots = 3;
constexpr int DoubleSymbolShift = 7;
const QColor GridLine(224, 224, 224);
const QColor CaptionInk(40, 40, 40);

} // namespace

PltHeaderView::PltHeaderView(const PltList& list, QWidget* parent)
    : QHeaderView(Qt::Horizontal, parent)
    , list_(list) {
    // This order fixes the symbols_ indices that PaintKeySymbols uses.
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

    const QString caption =
        model() ? model()->headerData(logicalIndex, Qt::Horizontal).toString() : QString();
    if (!caption.isEmpty()) {
        QFont f = font();
        f.setBold(logicalIndex == SortColumn(list_.sortType));
        painter->setFont(f);
        painter->setPen(CaptionInk);
        // The caption starts a third of the way down, leaving the top for the key symbols drawn
        // just below the top edge.
        const QRect area(rect.left(), rect.top() + rect.height() / 3, rect.width(),
                         rect.height() - rect.height() / 3);
        painter->drawText(area, Qt::AlignHCenter | Qt::AlignTop, caption);
    }
    const QList<QColor> bars = HeaderBars(logicalIndex);
    for (int slot = 0; slot < bars.size(); ++slot) {
        // Bars stack upward from the bottom, each 6 pixels high. Slot 2 ends at the bottom, slot 1
        // 8 pixels higher and slot 0 16 pixels higher. Fewer than three colours leave the lower
        // slots empty.
        const int bottom = rect.bottom() + 1 - (BarSlots - 1 - slot) * BarSpacing;
        painter->fillRect(QRect(rect.left(), bottom - BarHeight, rect.width(), BarHeight),
                          bars[slot]);
    }
    PaintKeySymbols(painter, rect, logicalIndex);
    painter->restore();
}

void PltHeaderView::PaintKeySymbols(QPainter* painter, const QRect& rect, int column) const {
    if (column < ColKey1 || column > ColKey6)
        return;
    const auto at = [&](const QImage& symbol, int shift) {
        const int left = rect.left() + (rect.width() - symbol.width()) / 2 + shift;
        painter->drawImage(left, rect.top() + 1, symbol);
    };
    // The last key column shows two symbols, each shifted 7 pixels from the centre. The other key
    // columns show the symbol at their offset from ColKey1.
    if (column == ColKey6) {
        at(symbols_[1], DoubleSymbolShift);
        at(symbols_[0], -DoubleSymbolShift);
    } else {
        at(symbols_[size_t(column - ColKey1)], 0);
    }
}
