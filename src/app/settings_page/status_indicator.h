#pragma once

#include <QColor>
#include <QString>
#include <QWidget>
#include <array>

class TStatClass;

// The colours of the status indicators.
namespace IndicatorColours {

inline const QColor Red(255, 0, 0);
inline const QColor Green(0, 128, 0);
inline const QColor Orange(255, 128, 64);
inline const QColor Silver(192, 192, 192);

} // namespace IndicatorColours

// The indicators of the status panel in their order on the page.
enum class IndicatorSlot { AL, AR, LV, C1, C2, C3, C4, Rx, Count };
constexpr int IndicatorCount = static_cast<int>(IndicatorSlot::Count);

// What one indicator shows; an empty caption leaves the current caption as it is. `state`
// says in words what the colour shows (empty where the caption says it).
struct IndicatorLook {
    QColor colour;
    QString caption;
    QString state;
};

// The looks of all indicators for a status: every one silver (captions kept) once the
// status is lost; otherwise active inputs and LV red, idle ones green, each contact red
// "Ck-NO" when switched and green "Ck-NC" when not, reception orange while receiving.
std::array<IndicatorLook, IndicatorCount> StatusIndicatorLooks(const TStatClass& status);

// The colour at the bottom of an indicator's vertical gradient.
QColor IndicatorShade(const QColor& colour);
// White or black, whichever stands out more from the whole gradient of the colour.
QColor IndicatorCaptionInk(const QColor& colour);

// A rounded bar filled from its colour at the top to a darker shade at the bottom, with a
// white bold caption in the middle. A screen reader reads it as a label: its caption and
// what its colour says ("Wejście AL: włączone").
class TStatusIndicator : public QWidget {
    Q_OBJECT
public:
    explicit TStatusIndicator(QWidget* parent = nullptr);

    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    QColor Color() const { return color_; }
    void SetColor(const QColor& c);
    // Applies a look; an empty caption keeps the current one.
    void Show(const IndicatorLook& look);
    QString SpokenText() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void SetState(const QString& state);

    QString caption_;
    QString state_;
    QColor color_ = IndicatorColours::Silver;
};
