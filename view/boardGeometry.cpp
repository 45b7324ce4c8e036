// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#include "view/boardGeometry.h"

#include "core/cellMetrics.h"
#include "core/numbers.h"

#include <algorithm>
#include <limits>

namespace {

// Each coordinate is rounded to a whole pixel, a half going to the even one, then divided
// in 32 bits, truncating toward zero: less than one cell left of or above the board still
// counts as column or row 0.
int16_t cellAlong(double pixel, int16_t cellSize)
{
    const int32_t cells = roundedTo<int32_t>(pixel) / int32_t(cellSize);
    return int16_t(std::clamp<int32_t>(cells, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()));
}

} // namespace

QPoint BoardGeometry::cellAt(QPointF point) const
{
    if (m_metrics.CellSize <= 0)
        return QPoint(-1, -1);   // a picture too low for its rows has no cells to be in
    return QPoint(cellAlong(point.x(), m_metrics.CellSize), cellAlong(point.y(), m_metrics.CellSize));
}

// The settings' rows, not the allocated board's: between a new game's Accept and its new
// board the layout already sizes the picture for the board to come, and RedrawBoard paints
// only once that board is there.
void fitCellsToPicture(State &state, int pictureHeight)
{
    state.metrics = cellMetrics(pictureHeight, state.settings.BoardHeight);
}
