#pragma once

#include <QEvent>
#include <QMap>
#include <QObject>

// Counts the events of each type an object receives from its creation on.
class EventTally : public QObject {
public:
    explicit EventTally(QObject* watched) { watched->installEventFilter(this); }
    int Of(QEvent::Type type) const { return counts_.value(type); }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        ++counts_[event->type()];
        return false;
    }

private:
    QMap<QEvent::Type, int> counts_;
};
