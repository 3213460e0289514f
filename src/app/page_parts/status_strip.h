#pragma once

#include <QLabel>
#include <QPointer>
#include <QTimer>

// The strip under the top bar. A passing message says how a command ended and goes after a
// few seconds; a standing one says what keeps the link from working for as long as it lasts
// and shows whenever no passing message does. Hidden with neither; idle, no timer runs.
// Each message is announced to a screen reader as it appears.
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
    // The height of a message of one line.
    int OneLineHeight() const;
    // Lies over `place`, which keeps the room of one line in the layout: a longer message
    // reaches over what lies below it, and no control moves when a message comes or goes.
    void LieOver(QWidget* place);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Show(const QString& text, Tone tone);
    void PassingEnded();
    void FollowPlace();

    QTimer* passing_ = nullptr;
    QString standing_;
    QPointer<QWidget> place_;
};
