#pragma once

#include <QHeaderView>
#include <array>

class PltList;

// The header row of the remote grid, 38 pixels high on cream: the captions (the one of
// the column that sets the order in bold), the key symbols of columns 3 to 8 and the
// colour bars of columns 3 to 6.
class PltHeaderView : public QHeaderView {
    Q_OBJECT
public:
    PltHeaderView(const PltList& list, QWidget* parent = nullptr);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

private:
    void PaintKeySymbols(QPainter* painter, const QRect& rect, int column) const;

    const PltList& list_;
    std::array<QImage, 5> symbols_; // "o", "oo", "p", "t", "pp"
};
