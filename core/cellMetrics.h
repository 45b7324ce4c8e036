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

// The square that a pixel coordinate of the board picture lies in, along one axis: the
// coordinate rounded to a whole pixel and divided by the cell size. The division truncates
// toward zero, so less than one cell left of or above the board still counts as column or
// row 0. A picture too small to hold squares has none under any pixel.
inline int16_t squareAt(double pixel, int16_t cellSize)
{
    if (cellSize <= 0)
        return -1;
    return roundedTo<int16_t>(roundedTo<int32_t>(pixel) / int32_t(cellSize));
}
