/*
 * Remembers slot bits and records per controller, keyed by type number and identification, and
 * hands them back only while the controller's current bits equal those remembered.
 */
#include "held_controllers.h"

QString HeldControllers::Key(const TStatClass& status) {
    return QString::number(status.Typ()) + QLatin1Char(' ') + status.ZVsn();
}

void HeldControllers::RememberList(const TStatClass& status, const QByteArray& bits,
                                   const QList<QByteArray>& records) {
    if (status.ValidData())
        lists_[Key(status)] = {bits, records};
}

const HeldControllers::List* HeldControllers::ListOf(const TStatClass& status,
                                                     const QByteArray& bitsNow) const {
    const auto held = lists_.constFind(Key(status));
    // Changed bits mean the controller's list was altered since, so the held records no longer
    // describe it.
    return held != lists_.constEnd() && held->bits == bitsNow ? &*held : nullptr;
}
