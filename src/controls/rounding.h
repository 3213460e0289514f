#pragma once

#include <cmath>

// Nearest integer with halves to the even neighbour, as every size rule of the controls rounds.
inline int RoundHalfEven(double value) {
    return static_cast<int>(std::nearbyint(value));
}
