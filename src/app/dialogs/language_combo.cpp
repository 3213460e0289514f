/*
 * Paints the entries of the language combo box: a flag, the language code and the language's own
 * name, placed by LanguageItemLayout and LanguageNameLeft. DrawLanguageItem serves both the open
 * list, through LanguageItemDelegate, and the closed box, through PaintCurrent; both take the
 * language index from the item's data. Flag images are loaded from resources on first use and
 * cached. LanguageItemWidth measures the widest language name so that NamesWidth can size the box.
 */
#include "language_combo.h"

#include "lang/language_codes.h"

#include <QListView>
#include <QPainter>
#include <algorithm>

LanguageItemPlaces LanguageItemLayout(const QRect& item, QSize picture) {
    // With a 29 px item and a 12 px flag, d = 17 * 2 / 3 = 11: the flag sits 11 px in from the top
    // left, and the code starts at left + 2 * 11 + 20 = left + 42.
    const int d = (item.height() - picture.height()) * 2 / 3;
    return {item.topLeft() + QPoint(d, d), item.left() + 2 * d + picture.width()};
}

int LanguageNameLeft(const QFontMetrics& metrics, int textLeft) {
    return textLeft + metrics.horizontalAdvance(QStringLiteral("MM "));
}

int LanguageItemWidth(const QFontMetrics& metrics, int itemHeight) {
    // Only the height counts here; at left 0 the flag's x equals d, which then serves as the right
    // margin.
    const QRect item(0, 0, 0, itemHeight);
    const LanguageItemPlaces places = LanguageItemLayout(item, FlagSize);
    int widest = 0;
    for (int i = 0; i < LanguageCodes::Count; ++i)
        widest = std::max(widest, metrics.horizontalAdvance(LanguageCodes::LanguageName(i)));
    return LanguageNameLeft(metrics, places.textLeft) + widest + places.flag.x();
}

const QList<QImage>& FlagPngs() {
    // The lambda runs once, on the first call; an image that fails to load stays as a null entry,
    // so positions still match the code table.
    static const QList<QImage> flags = [] {
        QList<QImage> images;
        for (int i = 0; i < LanguageCodes::Count; ++i)
            images.append(QImage(QStringLiteral(":/lang/flags/%1_%2.png")
                                     .arg(i, 2, 10, QLatin1Char('0'))
                                     .arg(LanguageCodes::LanguageCode(i))));
        return images;
    }();
    return flags;
}

void DrawLanguageItem(QPainter& p, const QRect& item, int languageIndex, const QColor& fill,
                      const QColor& ink) {
    p.fillRect(item, fill);
    const QList<QImage>& flags = FlagPngs();
    const LanguageItemPlaces places = LanguageItemLayout(item, FlagSize);
    // An index out of the table's range draws no flag.
    if (languageIndex >= 0 && languageIndex < flags.size())
        p.drawImage(places.flag, flags[languageIndex]);
    p.setPen(ink);
    const int nameLeft = LanguageNameLeft(p.fontMetrics(), places.textLeft);
    // The code fills the column from textLeft up to where the name starts.
    p.drawText(QRect(places.textLeft, item.top(), nameLeft - places.textLeft, item.height()),
               Qt::AlignLeft | Qt::AlignVCenter, LanguageCodes::LanguageCode(languageIndex));
    // right() + 1 because QRect::right is the last pixel inside; the name then reaches the item's
    // right edge.
    p.drawText(QRect(nameLeft, item.top(), item.right() + 1 - nameLeft, item.height()),
               Qt::AlignLeft | Qt::AlignVCenter, LanguageCodes::LanguageName(languageIndex));
}

void LanguageItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
    const bool selected = option.state & QStyle::State_Selected;
    const bool enabled = option.state & QStyle::State_Enabled;
    const QPalette& palette = option.palette;
    painter->save();
    QFont font = option.font;
    font.setStrikeOut(!enabled); // a damaged file: listed, not chosen
    painter->setFont(font);
    // Items marked unusable take their colours from the Disabled group.
    const QPalette::ColorGroup group = enabled ? QPalette::Active : QPalette::Disabled;
    DrawLanguageItem(*painter, option.rect, index.data(Qt::UserRole).toInt(),
                     palette.color(group, selected ? QPalette::Highlight : QPalette::Base),
                     palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    painter->restore();
}

QSize LanguageItemDelegate::sizeHint(const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const {
    // The style's width is kept, but every item is 29 px high, the height DrawLanguageItem lays
    // out for.
    return {QStyledItemDelegate::sizeHint(option, index).width(), TLanguageComboBox::ItemHeight};
}

TLanguageComboBox::TLanguageComboBox(QWidget* parent)
    : TMyComboBox(parent) {
    QFont font(QStringLiteral("Calibri"));
    font.setPixelSize(19);
    setFont(font);
    setView(new QListView(this)); // a plain list, so the delegate draws every item
    setItemDelegate(new LanguageItemDelegate(this));
}

int TLanguageComboBox::NamesWidth() const {
    // The box paints its item beside a square arrow box as high as itself.
    return LanguageItemWidth(fontMetrics(), height()) + height();
}

void TLanguageComboBox::PaintCurrent(QPainter& p, const QRect& area) {
    // With no current item the box paints nothing here, not even the fill.
    if (currentIndex() < 0)
        return;
    // The ink is the pen the caller's painter already holds.
    DrawLanguageItem(p, area, currentData().toInt(), Color(), p.pen().color());
}
