#pragma once

#include <QStyledItemDelegate>

// Paints the cells of the remote grid: background and ink from the model, the text 4
// pixels from the left and 2 from the top (centred in the first column), the battery
// picture and the pattern's check mark, and a dotted frame round the current cell while
// the grid has the focus; edits through a flat line editor (the name's with
// its counter of characters).
// The fill and ink a cell is painted in: the model's, or the selection's, with the ink made
// readable on the fill (a deleted remote's faded row on an edited cell too).
struct CellColours {
    QColor fill;
    QColor ink;
};
CellColours PaintedCellColours(const QModelIndex& index, bool selected, const QColor& plainInk);

class PltGridDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit PltGridDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

private:
    void PaintContent(QPainter* painter, const QRect& r, const QStyleOptionViewItem& option,
                      const QModelIndex& index, const QColor& ink) const;

    QImage battery_;
};
