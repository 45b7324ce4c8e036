#pragma once

#include <cmath>

// Rounds to the nearest integer, a half going to the even neighbour (4.5 -> 4, 5.5 -> 6).
inline double roundHalfEven(double value)
{
    return std::nearbyint(value);   // the default rounding mode is to-nearest-even
}
