#pragma once

#include <QLabel>
#include <QTimer>

// The strip under the top bar. A passing message says how a command ended and goes after a
// few seconds; a standing one says what keeps the link from working for as long as it lasts
// and shows whenever no passing message does. Hidden with neither; idle, no timer runs.
class StatusStrip : public QLabel {
public:
    enum class Tone { Done, Waiting, Failed };

    explicit StatusStrip(QWidget* parent);

    void Say(const QString& text, Tone tone);
    // Takes the passing message away now: what it said is over (a new command began).
    void EndPassing();
    // An empty text takes the standing message away.
    void SetStanding(const QString& text);
    QString Standing() const { return standing_; }
    // The height of a message of two lines, which the window keeps room for.
    int TwoLineHeight() const;

private:
    void Show(const QString& text, Tone tone);
    void PassingEnded();

    QTimer* passing_ = nullptr;
    QString standing_;
};
