#pragma once

#include <QPoint>

#include <cstdint>

// Cell (x, y) spans (x1, y1) to (x2, y2) in board pixels; neighbours share their edges.
// Worked out in 16-bit arithmetic, like every coordinate of the board picture.
struct CellCorners {
    int16_t x1;
    int16_t y1;
    int16_t x2;
    int16_t y2;

    // The corners moved inwards by inset on every side.
    QPoint topLeft(int16_t inset = 0) const { return QPoint(int16_t(x1 + inset), int16_t(y1 + inset)); }
    QPoint bottomRight(int16_t inset = 0) const { return QPoint(int16_t(x2 - inset), int16_t(y2 - inset)); }
    QPoint bottomLeft(int16_t inset) const { return QPoint(int16_t(x1 + inset), int16_t(y2 - inset)); }
    QPoint topRight(int16_t inset) const { return QPoint(int16_t(x2 - inset), int16_t(y1 + inset)); }
};

inline CellCorners cellCorners(int16_t x, int16_t y, int16_t cellSize)
{
    const int16_t c = cellSize;
    return {int16_t(x * c), int16_t(y * c), int16_t((x + 1) * c), int16_t((y + 1) * c)};
}
