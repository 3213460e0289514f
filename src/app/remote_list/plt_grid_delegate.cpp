/*
 * Paints each cell of the remote grid itself and supplies its line editors. paint takes fill and
 * ink from PaintedCellColours, fills the cell, draws its content by column and adds the focus
 * frame. createEditor makes a frameless PltNameEditor for the name column, with room on the right
 * for its counter, and a QLineEdit limited by EditPattern for the other columns.
 * updateEditorGeometry widens the name editor by that same counter width. Text moves between
 * editor and model through the EditRole in both directions.
 */
#include "plt_grid_delegate.h"

#include "controls/contrast.h"
#include "controls/focus_frame.h"
#include "controls/shade_color.h"
#include "plt_grid_rules.h"
#include "plt_name_editor.h"
#include "plt_pictures.h"
#include "plt_table_model.h"

#include <QLineEdit>
#include <QPainter>
#include <QRegularExpressionValidator>

using namespace PltGrid;

namespace {

// The selection fill of a plain white cell, and the colour the focus frame's colour is derived
// from.
const QColor Highlight(0, 120, 215);
// A coloured fill is shaded by this amount when selected instead of being replaced, so edited and
// last-key cells stay told apart.
constexpr int SelectedDarkening = -30;
constexpr int TextLeft = 4;
constexpr int TextTop = 2;

} // namespace

// Loaded once and drawn in every battery cell that is marked.
PltGridDelegate::PltGridDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
    , battery_(PltPicture(QStringLiteral("attention-x_on-active"))) {}

CellColours PaintedCellColours(const QModelIndex& index, bool selected, const QColor& plainInk) {
    // A missing ForegroundRole gives a default brush, whose black is treated like an explicit
    // black: both take the palette's text colour.
    QColor fill = index.data(Qt::BackgroundRole).value<QBrush>().color();
    QColor ink = index.data(Qt::ForegroundRole).value<QBrush>().color();
    if (!ink.isValid() || ink == QColor(Qt::black))
        ink = plainInk;
    // On a plain white cell the selection puts in Highlight and, only when the model set no ink,
    // white ink; a coloured cell is darkened and keeps its ink. Either way the ink then passes
    // through Contrast::Readable against the final fill.
    if (selected) {
        const bool plain = fill == QColor(Qt::white);
        fill = plain ? Highlight : ShadeColor(fill, SelectedDarkening);
        if (plain && index.data(Qt::ForegroundRole).isNull())
            ink = Qt::white;
    }
    return {fill, Contrast::Readable(ink, fill)};
}

void PltGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const {
    const auto [fill, ink] = PaintedCellColours(index, option.state & QStyle::State_Selected,
                                                option.palette.color(QPalette::Text));
    const QRect r = option.rect;
    painter->fillRect(r, fill);
    PaintContent(painter, r, option, index, ink);
    // The current cell shows as soon as the grid has the focus, selected or not.
    if (option.state & QStyle::State_HasFocus)
        PaintFocusFrame(*painter, r, FocusFrameColour(fill, Highlight));
}

void PltGridDelegate::PaintContent(QPainter* painter, const QRect& r,
                                   const QStyleOptionViewItem& option, const QModelIndex& index,
                                   const QColor& ink) const {
    const int column = index.column();
    // The pattern and battery columns draw a mark instead of text and return before the text path.
    if (column == ColPattern) {
        if (index.data(PltTableModel::PatternRole).toBool())
            DrawCheckMark(*painter, r, QFontInfo(option.font).pixelSize() + 2, ink);
        return;
    }
    if (column == ColBattery) {
        if (index.data(PltTableModel::BatteryRole).toBool())
            painter->drawImage(r.center() - battery_.rect().center(), battery_);
        return;
    }
    const QString text = index.data(Qt::DisplayRole).toString();
    if (text.isEmpty())
        return;
    painter->setPen(ink);
    painter->setFont(option.font);
    // Drawn at a point, without a text layout: a page holds hundreds of cells.
    const QFontMetrics metrics(option.font);
    // The number column centres its text: a 64-pixel cell with text 30 pixels wide starts it 17
    // pixels in; other columns start 4 pixels in.
    const int left = column == ColNo ? r.left() + (r.width() - metrics.horizontalAdvance(text)) / 2
                                     : r.left() + TextLeft;
    // save and restore keep the clip from reaching the next cells drawn with the same painter.
    painter->save();
    painter->setClipRect(r);
    // The baseline is set at the top plus 2 plus the ascent, so the glyphs' top lies 2 pixels
    // under the cell's top.
    painter->drawText(QPoint(left, r.top() + TextTop + metrics.ascent()), text);
    painter->restore();
}

QWidget* PltGridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                       const QModelIndex& index) const {
    const int column = index.column();
    // The conditional needs PltNameEditor to convert to QLineEdit, so every editor made here is a
    // QLineEdit; setEditorData and setModelData rely on that in their casts.
    auto* editor = column == ColName ? new PltNameEditor(parent) : new QLineEdit(parent);
    editor->setFrame(false);
    editor->setFont(option.font);
    if (auto* name = qobject_cast<PltNameEditor*>(editor)) {
        // The right margin as wide as the counter keeps typed text clear of it.
        editor->setTextMargins(TextLeft - 2, 0, name->CounterWidth(), 0);
    } else {
        editor->setTextMargins(TextLeft - 2, 0, 0, 0);
        // The validator is parented to the editor and goes away with it.
        editor->setValidator(
            new QRegularExpressionValidator(QRegularExpression(EditPattern(column)), editor));
    }
    return editor;
}

void PltGridDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    static_cast<QLineEdit*>(editor)->setText(index.data(Qt::EditRole).toString());
}

void PltGridDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                   const QModelIndex& index) const {
    model->setData(index, static_cast<QLineEdit*>(editor)->text(), Qt::EditRole);
}

void PltGridDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                           const QModelIndex&) const {
    // The name's counter takes room of its own, over the next cell while editing.
    const auto* name = qobject_cast<PltNameEditor*>(editor);
    // Widened to the right by the counter's width, the name editor covers part of the next cell
    // while open.
    editor->setGeometry(option.rect.adjusted(0, 0, name ? name->CounterWidth() : 0, 0));
}
