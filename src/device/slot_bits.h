#pragma once

#include <QByteArray>

// The 128-byte slot bit list: bit n is bit (n mod 8) of byte n div 8, LSB first. Used for
// the controller's list of used positions, the list sent before a write and the LV list.
namespace SlotBits {

constexpr int ListBytes = 128;
constexpr int Positions = 1024;

QByteArray Empty();
void Set(QByteArray& list, int n);
void Clear(QByteArray& list, int n);
bool Test(const QByteArray& list, int n);
// Set bits among 0..count-1.
int Count(const QByteArray& list, int count = Positions);
// Lowest set bit among 0..count-1; count when none is set.
int Lowest(const QByteArray& list, int count = Positions);
// The bits set in `list` and not in `other` (lists of equal length).
QByteArray Minus(const QByteArray& list, const QByteArray& other);

} // namespace SlotBits
