#pragma once

#include "controls/painted_controls.h"

#include <QStyledItemDelegate>

// Where an item of the language list draws its flag and code: d is two thirds of the free
// height beside the picture, the flag sits at (d, d), the code starts 2d right of it.
struct LanguageItemPlaces {
    QPoint flag;
    int textLeft;
};
LanguageItemPlaces LanguageItemLayout(const QRect& item, QSize picture);

// Where the language's own name starts: after a column for the code as wide as "MM ".
int LanguageNameLeft(const QFontMetrics& metrics, int textLeft);
// The width an item needs to show the longest language name whole, its right margin d.
int LanguageItemWidth(const QFontMetrics& metrics, int itemHeight);

// The flags of the language code table, 20 x 12, in its order.
constexpr QSize FlagSize(20, 12);
const QList<QImage>& FlagPngs();

// Draws one language: the item's rectangle filled, its flag (when the index has one), its
// code and its own name; the full path the item holds is never shown.
void DrawLanguageItem(QPainter& p, const QRect& item, int languageIndex, const QColor& fill,
                      const QColor& ink);

// Items of the open list, 29 px high, drawn as above.
class LanguageItemDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

// The language combo box: item text the file's path, item data its language index; the box
// and the list show flag, code and the language's own name.
class TLanguageComboBox : public TMyComboBox {
    Q_OBJECT
public:
    static constexpr int ItemHeight = 29;
    explicit TLanguageComboBox(QWidget* parent = nullptr);
    // The width at the current height that shows every language name whole beside the arrow.
    int NamesWidth() const;

protected:
    void PaintCurrent(QPainter& p, const QRect& area) override;
};
