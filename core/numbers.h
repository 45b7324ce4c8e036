// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QStringView>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

// Rounds to the nearest integer, a half going to the even neighbour (4.5 -> 4, 5.5 -> 6).
inline double roundHalfEven(double value)
{
    return std::nearbyint(value);   // the default rounding mode is to-nearest-even
}

// Rounds half to even and stores the result in Integer, a value beyond its range held at
// the nearest end of it rather than wrapped (a port typed as 1e10 stays a valid number).
template<typename Integer>
Integer roundedTo(double value)
{
    constexpr double lowest = std::numeric_limits<Integer>::min();
    constexpr double highest = std::numeric_limits<Integer>::max();
    return Integer(std::clamp(roundHalfEven(value), lowest, highest));
}

// Reads the number a text begins with, as the dialog's boxes are read: blanks, tabs and
// line feeds are skipped wherever they stand, "." is the decimal point, an exponent is
// understood, &H starts a hexadecimal and &O an octal number, and whatever follows the
// number is ignored. A text that does not begin with a number reads as 0.
double readNumber(QStringView text);

// The number readNumber reads from a text, or nothing when the text does not begin with one
// (where readNumber reads 0): for those who must refuse a text without a number.
std::optional<double> leadingNumber(QStringView text);
