#pragma once

#include <QHeaderView>
#include <array>

class PltList;

// The header row of the remote grid, 38 pixels high on cream: the captions (the one of
// the column that sets the order in bold, with the order's arrow above it), the key symbols
// of columns 3 to 8 and the colour bars of columns 3 to 6.
class PltHeaderView : public QHeaderView {
    Q_OBJECT
public:
    PltHeaderView(const PltList& list, QWidget* parent = nullptr);

    // A column's caption as painted: shortened with "..." when wider than the column (the
    // full caption then shows as the tooltip).
    QString ShownCaption(int logicalIndex) const;
    // The width a column needs for its caption whole, in bold (the sort column's look).
    int WholeCaptionWidth(int logicalIndex) const;

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    bool viewportEvent(QEvent* event) override;

private:
    QString Caption(int logicalIndex) const;
    QFont CaptionFont(int logicalIndex) const;
    void PaintKeySymbols(QPainter* painter, const QRect& rect, int column) const;
    void PaintSortArrow(QPainter* painter, const QRect& rect) const;

    const PltList& list_;
    std::array<QImage, 5> symbols_; // "o", "oo", "p", "t", "pp"
};
