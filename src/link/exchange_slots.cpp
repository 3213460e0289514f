/*
 * Each access copies, replaces, extends or empties one of three byte slots under a single mutex,
 * so neither thread ever sees a slot half changed.
 */
#include "exchange_slots.h"

QByteArray ExchangeSlots::Get(int slot) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return slots_[slot];
}

void ExchangeSlots::Set(int slot, const QByteArray& bytes) {
    std::lock_guard<std::mutex> lock(mutex_);
    slots_[slot] = bytes;
}

void ExchangeSlots::Append(int slot, const QByteArray& bytes) {
    std::lock_guard<std::mutex> lock(mutex_);
    slots_[slot].append(bytes);
}

QByteArray ExchangeSlots::Take(int slot) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Copying and clearing under one lock means an Append from the other thread lands either in
    // the returned bytes or in the emptied slot.
    QByteArray out = slots_[slot];
    slots_[slot].clear();
    return out;
}
