// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#pragma once

#include "core/modDefs.h"

#include <QPoint>
#include <QPointF>
#include <QRect>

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

// Where the board's cells lie on the board picture: the one rule from cells to pixels and
// back that the painter, the drawn style, the surface's cursor, the accessibility table and
// the click all follow. Cell (x, y), x the column and y the row, is the square of CellSize
// pixels from (x * CellSize, y * CellSize).
class BoardGeometry {
public:
    BoardGeometry(Metrics metrics, int16_t columns, int16_t rows)
        : m_metrics(metrics), m_columns(columns), m_rows(rows)
    {
    }

    // The metrics as they stand, for the board as it is allocated.
    static BoardGeometry of(const State &state)
    {
        return BoardGeometry(state.metrics, state.field.Board.width(), state.field.Board.height());
    }

    int16_t cellSize() const { return m_metrics.CellSize; }
    int16_t penWidth() const { return m_metrics.PenWidth; }
    int16_t columns() const { return m_columns; }
    int16_t rows() const { return m_rows; }

    CellCorners corners(int16_t x, int16_t y) const
    {
        const int16_t c = m_metrics.CellSize;
        return {int16_t(x * c), int16_t(y * c), int16_t((x + 1) * c), int16_t((y + 1) * c)};
    }

    // The cell as a rectangle from its top-left corner, CellSize pixels on each side.
    QRect rect(int16_t x, int16_t y) const
    {
        const CellCorners cell = corners(x, y);
        return QRect(cell.x1, cell.y1, m_metrics.CellSize, m_metrics.CellSize);
    }

    // The corner of the grid opposite its origin, below and right of the last cell.
    QPoint farCorner() const
    {
        return QPoint(int16_t(m_columns * m_metrics.CellSize), int16_t(m_rows * m_metrics.CellSize));
    }

    // The cell a point of the picture lies in, as a click finds it, which may be off the board.
    QPoint cellAt(QPointF point) const;

private:
    Metrics m_metrics;
    int16_t m_columns;
    int16_t m_rows;
};

// Fits the cells to a board picture of the given height and stores the metrics: the one
// place that writes them. RedrawBoard does so before it paints and the window's layout once
// it has sized the picture, both for the rows of the board being set up.
void fitCellsToPicture(State &state, int pictureHeight);
