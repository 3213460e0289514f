/*
 * Bit operations on slot lists held as byte arrays. An index outside the list reads as clear and
 * is ignored by Set and Clear, so a list never grows.
 */
#include "slot_bits.h"

namespace SlotBits {
namespace {

bool InList(const QByteArray& list, int n) {
    // A position is in range when its byte exists: n = 9 needs at least 2 bytes.
    return n >= 0 && n / 8 < list.size();
}

} // namespace

QByteArray Empty() {
    return QByteArray(ListBytes, '\0');
}

void Set(QByteArray& list, int n) {
    if (InList(list, n))
        list[n / 8] = char(uint8_t(list[n / 8]) | (1u << (n % 8)));
}

void Clear(QByteArray& list, int n) {
    if (InList(list, n))
        list[n / 8] = char(uint8_t(list[n / 8]) & ~(1u << (n % 8)));
}

bool Test(const QByteArray& list, int n) {
    return InList(list, n) && (uint8_t(list[n / 8]) & (1u << (n % 8)));
}

int Count(const QByteArray& list, int count) {
    int set = 0;
    for (int n = 0; n < count; ++n)
        set += Test(list, n) ? 1 : 0;
    return set;
}

int Lowest(const QByteArray& list, int count) {
    for (int n = 0; n < count; ++n)
        if (Test(list, n))
            return n;
    // An empty list with the default count gives 1024.
    return count;
}

QByteArray Minus(const QByteArray& list, const QByteArray& other) {
    QByteArray out = list;
    // Bytes of list past the length of other are kept unchanged.
    for (int i = 0; i < out.size() && i < other.size(); ++i)
        out[i] = char(out[i] & ~other[i]);
    return out;
}

} // namespace SlotBits
