/*
 * Shows timed and standing messages in a tinted label that floats over a placeholder widget. Say
 * shows a message and starts a single-shot timer. When the timer fires, or EndPassing stops it,
 * PassingEnded falls back to the standing text or hides the strip. SetStanding shows its text at
 * once only when no timer runs, so it never cuts a passing message short. The strip follows its
 * place only after LieOver installs the event filter.
 */
#include "status_strip.h"

#include "controls/control_accessibility.h"

#include <QEvent>
#include <algorithm>
#include <chrono>

namespace {

using namespace std::chrono_literals;

// Long enough to read; a failure stays longer, since it says what to do.
constexpr auto DoneShown = 6s;
constexpr auto FailureShown = 15s;
constexpr int VerticalPadding = 6;

QString ToneStyle(StatusStrip::Tone tone) {
    // Done keeps this green. Every tone gets the same vertical padding, which OneLineHeight counts
    // in.
    const char* colours = "background: #E3F2E6; color: #1E5631;";
    if (tone == StatusStrip::Tone::Waiting)
        colours = "background: #FFF3D1; color: #614700;";
    else if (tone == StatusStrip::Tone::Failed)
        colours = "background: #FBE0DE; color: #8E1B13;";
    return QLatin1String(colours) + QStringLiteral(" padding: %1px 12px;").arg(VerticalPadding);
}

} // namespace

StatusStrip::StatusStrip(QWidget* parent)
    : QLabel(parent) {
    setObjectName(QStringLiteral("Label_status"));
    // File names and port names come from outside: never read as markup.
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    QFont font(QStringLiteral("Calibri"));
    font.setPixelSize(15);
    setFont(font);
    passing_ = new QTimer(this);
    passing_->setObjectName(QStringLiteral("TimerStatus"));
    passing_->setSingleShot(true);
    connect(passing_, &QTimer::timeout, this, &StatusStrip::PassingEnded);
    MarkAnnounced(this);
    hide();
}

int StatusStrip::OneLineHeight() const {
    return fontMetrics().lineSpacing() + 2 * VerticalPadding;
}

void StatusStrip::LieOver(QWidget* place) {
    place_ = place;
    place->setFixedHeight(OneLineHeight());
    place->installEventFilter(this);
    FollowPlace();
}

bool StatusStrip::eventFilter(QObject* watched, QEvent* event) {
    if (watched == place_ && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        FollowPlace();
    return QLabel::eventFilter(watched, event);
}

void StatusStrip::FollowPlace() {
    if (!place_ || !parentWidget())
        return;
    // The place may have a different parent than the strip, so its position is mapped from its own
    // parent into the strip's. The strip is at least as tall as the place and grows to the height
    // of its wrapped text.
    const QPoint topLeft = place_->parentWidget()->mapTo(parentWidget(), place_->pos());
    const int width = place_->width();
    setGeometry(topLeft.x(), topLeft.y(), width, std::max(place_->height(), heightForWidth(width)));
}

void StatusStrip::Say(const QString& text, Tone tone) {
    Show(text, tone);
    passing_->start(tone == Tone::Failed ? FailureShown : DoneShown);
}

void StatusStrip::EndPassing() {
    passing_->stop();
    PassingEnded();
}

void StatusStrip::SetStanding(const QString& text) {
    standing_ = text;
    if (!passing_->isActive())
        PassingEnded();
}

void StatusStrip::Show(const QString& text, Tone tone) {
    setStyleSheet(ToneStyle(tone));
    setText(text);
    FollowPlace();
    show();
    Announce(this);
}

void StatusStrip::PassingEnded() {
    if (standing_.isEmpty()) {
        clear();
        hide();
    } else {
        // A standing message always shows in the Failed tone.
        Show(standing_, Tone::Failed);
    }
}
