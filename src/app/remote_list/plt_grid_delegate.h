#pragma once

#include <QStyledItemDelegate>

// Paints the cells of the remote grid: background and ink from the model, the text 4
// pixels from the left and 2 from the top (centred in the first column), the battery
// picture and the pattern's check mark; edits through a flat line editor (the name's with
// its counter of characters).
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
    QImage battery_;
};
