#include "status_indicator.h"

#include "shade_color.h"
#include "status_record.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

QColor ActiveColour(bool on) {
    return on ? IndicatorColours::Red : IndicatorColours::Green;
}

} // namespace

std::array<IndicatorLook, IndicatorCount> StatusIndicatorLooks(const TStatClass& status) {
    std::array<IndicatorLook, IndicatorCount> looks;
    if (status.TimeOuted()) {
        for (IndicatorLook& look : looks)
            look.colour = IndicatorColours::Silver;
        return looks;
    }
    looks[int(IndicatorSlot::AL)].colour = ActiveColour(status.We_AL_on());
    looks[int(IndicatorSlot::AR)].colour = ActiveColour(status.We_AR_on());
    looks[int(IndicatorSlot::LV)].colour = ActiveColour(status.Wy_LV_on());
    for (int k = 1; k <= 4; ++k) {
        const bool switched = status.Wy_Cx_NC(k);
        IndicatorLook& look = looks[int(IndicatorSlot::C1) + k - 1];
        look.colour = ActiveColour(switched);
        look.caption = QStringLiteral("C%1-%2").arg(k).arg(switched ? QStringLiteral("NO")
                                                                    : QStringLiteral("NC"));
    }
    looks[int(IndicatorSlot::Rx)].colour =
        status.Rx_on() ? IndicatorColours::Orange : IndicatorColours::Silver;
    return looks;
}

QColor IndicatorShade(const QColor& colour) {
    return ShadeColor(colour, -50);
}

TStatusIndicator::TStatusIndicator(QWidget* parent)
    : QWidget(parent) {
    QFont f(QStringLiteral("Calibri"));
    f.setPixelSize(15);
    f.setBold(true);
    setFont(f);
}

void TStatusIndicator::SetCaption(const QString& caption) {
    if (caption_ == caption)
        return;
    caption_ = caption;
    update();
}

void TStatusIndicator::SetColor(const QColor& c) {
    if (color_ == c)
        return;
    color_ = c;
    update();
}

void TStatusIndicator::Show(const IndicatorLook& look) {
    SetColor(look.colour);
    if (!look.caption.isEmpty())
        SetCaption(look.caption);
}

QSize TStatusIndicator::sizeHint() const {
    return QSize(160, 30);
}

void TStatusIndicator::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF bar = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal radius = std::min<qreal>(6.0, bar.height() / 2);
    QPainterPath path;
    path.addRoundedRect(bar, radius, radius);
    QLinearGradient fill(bar.topLeft(), bar.bottomLeft());
    fill.setColorAt(0, color_);
    fill.setColorAt(1, IndicatorShade(color_));
    p.fillPath(path, fill);
    p.setPen(QPen(ShadeColor(color_, -70), 1));
    p.drawPath(path);
    p.setPen(Qt::white);
    p.drawText(rect(), Qt::AlignCenter, caption_);
}
