#pragma once

#include "device/status_record.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

// What the controllers hold, for the backup made before a write: the configuration of the
// last answer (a password check precedes every write) and, by controller (type and
// identification), the slot bits and remote records last read from or written to it.
class HeldControllers {
public:
    struct List {
        QByteArray bits;
        QList<QByteArray> records;
    };

    void RememberConfig(const QByteArray& config) { config_ = config; }
    const QByteArray& Config() const { return config_; }
    // Kept only for a controller that has identified itself.
    void RememberList(const TStatClass& status, const QByteArray& bits,
                      const QList<QByteArray>& records);
    // The controller holds part of two lists after a cut write: neither is its list.
    void ForgetList(const TStatClass& status) { lists_.remove(Key(status)); }
    // The list remembered for this controller, trusted only while its slot bits are still
    // the ones it has now; null otherwise.
    const List* ListOf(const TStatClass& status, const QByteArray& bitsNow) const;

private:
    static QString Key(const TStatClass& status);

    QByteArray config_;
    QHash<QString, List> lists_;
};
