// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#pragma once

#include "core/modDefs.h"
#include "core/numbers.h"

#include <algorithm>
#include <cmath>

// The size of a square of the board picture and the width of its strokes, for a picture of
// the given height holding the given number of rows: the one rule that the painter and the
// window's layout both follow. The height over the rows is rounded, a half to even, as
// designed; where rounding up would leave more than a quarter of the last row below the
// picture, where it could be neither seen nor clicked, the cell is the largest whose last
// row still lies three quarters inside.
inline Metrics cellMetrics(int pictureHeight, int rows)
{
    const double rounded = roundHalfEven(double(pictureHeight) / rows);
    const double largestFitting = std::floor(pictureHeight / (rows - 0.25));
    const auto cellSize = roundedTo<int16_t>(std::min(rounded, largestFitting));
    return {cellSize, roundedTo<int16_t>(cellSize / 32.0 + 1)};
}
