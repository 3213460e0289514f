/*
 * Maps a status record to the looks of the settings page's eight indicators and draws each
 * indicator as a shaded rounded bar. StatusIndicatorLooks turns a TStatClass into a colour, an
 * optional caption and a spoken state per slot. TStatusIndicator::Show applies one look,
 * repainting on a colour or caption change and announcing a caption or state change to
 * accessibility. An accessibility factory, installed the first time an indicator is built, names
 * each indicator by its caption and state. The caption ink is white or black, whichever contrasts
 * better with both ends of the bar's gradient.
 */
#include "status_indicator.h"

#include "controls/contrast.h"
#include "controls/control_accessibility.h"
#include "controls/shade_color.h"
#include "device/status_record.h"
#include "lang/text_ids.h"
#include "lang/text_table.h"

#include <QAccessibleWidget>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace {

constexpr int CaptionPixels = 19;

// An active input or output shows red, and an inactive one green.
QColor ActiveColour(bool on) {
    return on ? IndicatorColours::Red : IndicatorColours::Green;
}

// The caption is left empty, so Show keeps the caption already set.
IndicatorLook OnOffLook(bool on) {
    return {ActiveColour(on), QString(), ResourceText(on ? Text::StateOn : Text::StateOff)};
}

class AccessibleIndicator : public QAccessibleWidget {
public:
    explicit AccessibleIndicator(TStatusIndicator* indicator)
        : QAccessibleWidget(indicator, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return static_cast<const TStatusIndicator*>(widget())->SpokenText();
        return QAccessibleWidget::text(t);
    }
};

// Objects that are not indicators get null, which leaves them to Qt's other factories.
QAccessibleInterface* IndicatorInterface(const QString&, QObject* object) {
    if (auto* indicator = qobject_cast<TStatusIndicator*>(object))
        return new AccessibleIndicator(indicator);
    return nullptr;
}

} // namespace

std::array<IndicatorLook, IndicatorCount> StatusIndicatorLooks(const TStatClass& status) {
    std::array<IndicatorLook, IndicatorCount> looks;
    // With a lost status every slot turns silver and unknown. No slot gets a caption, so the
    // current ones stay.
    if (status.TimeOuted()) {
        for (IndicatorLook& look : looks)
            look = {IndicatorColours::Silver, QString(), ResourceText(Text::StateUnknown)};
        return looks;
    }
    looks[int(IndicatorSlot::AL)] = OnOffLook(status.We_AL_on());
    looks[int(IndicatorSlot::AR)] = OnOffLook(status.We_AR_on());
    looks[int(IndicatorSlot::LV)] = OnOffLook(status.Wy_LV_on());
    for (int k = 1; k <= 4; ++k) {
        // A contact that has switched shows red and "Ck-NO", otherwise green and "Ck-NC". For
        // example, contact 2 switched gives "C2-NO".
        const bool switched = status.Wy_Cx_NC(k);
        IndicatorLook& look = looks[int(IndicatorSlot::C1) + k - 1];
        look.colour = ActiveColour(switched);
        look.caption = QStringLiteral("C%1-%2").arg(k).arg(switched ? QStringLiteral("NO")
                                                                    : QStringLiteral("NC"));
    }
    // Reception uses orange when on and silver when off, not the red and green of the other slots.
    looks[int(IndicatorSlot::Rx)] = {
        status.Rx_on() ? IndicatorColours::Orange : IndicatorColours::Silver, QString(),
        ResourceText(status.Rx_on() ? Text::StateOn : Text::StateOff)};
    return looks;
}

QColor IndicatorShade(const QColor& colour) {
    return ShadeColor(colour, -50);
}

QColor IndicatorCaptionInk(const QColor& colour) {
    // For each ink, this is its weaker contrast against the top and the bottom of the gradient.
    // The ink whose weaker contrast is higher wins, and a tie goes to white.
    const auto weakest = [&colour](const QColor& ink) {
        return std::min(Contrast::Ratio(ink, colour), Contrast::Ratio(ink, IndicatorShade(colour)));
    };
    return weakest(Qt::white) >= weakest(Qt::black) ? QColor(Qt::white) : QColor(Qt::black);
}

TStatusIndicator::TStatusIndicator(QWidget* parent)
    : QWidget(parent) {
    // Large text: the caption stays readable over the whole gradient of its bar.
    QFont f(QStringLiteral("Calibri"));
    f.setPixelSize(CaptionPixels);
    f.setBold(true);
    setFont(f);
    // A function-local static is initialised once, so the factory is installed only once however
    // many indicators are built.
    static const bool installed = [] {
        QAccessible::installFactory(IndicatorInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

void TStatusIndicator::SetCaption(const QString& caption) {
    if (caption_ == caption)
        return;
    caption_ = caption;
    update();
    SayTextChanged(this, QAccessible::NameChanged);
}

// The state is not painted, so only accessibility hears of the change and nothing repaints.
void TStatusIndicator::SetState(const QString& state) {
    if (state_ == state)
        return;
    state_ = state;
    SayTextChanged(this, QAccessible::NameChanged);
}

QString TStatusIndicator::SpokenText() const {
    return state_.isEmpty() ? caption_ : caption_ + QStringLiteral(": ") + state_;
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
    SetState(look.state);
}

QSize TStatusIndicator::sizeHint() const {
    return QSize(160, 30);
}

void TStatusIndicator::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset puts the one-pixel antialiased border on pixel centres inside the
    // widget.
    const QRectF bar = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    // The radius is capped at half the height, so a low bar stays rounded. A 30-pixel widget gives
    // a 29-pixel bar and a radius of 6.
    const qreal radius = std::min<qreal>(6.0, bar.height() / 2);
    QPainterPath path;
    path.addRoundedRect(bar, radius, radius);
    QLinearGradient fill(bar.topLeft(), bar.bottomLeft());
    fill.setColorAt(0, color_);
    fill.setColorAt(1, IndicatorShade(color_));
    p.fillPath(path, fill);
    p.setPen(QPen(ShadeColor(color_, -70), 1));
    p.drawPath(path);
    p.setPen(IndicatorCaptionInk(color_));
    p.drawText(rect(), Qt::AlignCenter, caption_);
}
