// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#pragma once

#include "core/modDefs.h"
#include "core/numbers.h"

// The size of a square of the board picture and the width of its strokes, for a picture of
// the given height holding the given number of rows: the one rule that the painter and the
// window's layout both follow.
inline Metrics cellMetrics(int pictureHeight, int rows)
{
    const auto cellSize = roundedTo<int16_t>(double(pictureHeight) / rows);
    return {cellSize, roundedTo<int16_t>(cellSize / 32.0 + 1)};
}
