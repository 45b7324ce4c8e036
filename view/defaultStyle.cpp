// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#include "view/defaultStyle.h"

#include "core/modDefs.h"
#include "view/boardGeometry.h"
#include "view/surfaceDrawing.h"

namespace defaultStyle {

namespace {

CellCorners corners(const State &state, int16_t x, int16_t y)
{
    return BoardGeometry::of(state).corners(x, y);
}

// Grid lines lie on the cell's edge and a frame lies one PenWidth inside it; twice PenWidth starts
// the marks further in than both. A PenWidth of 2 gives 4.
int16_t markInset(const State &state)
{
    return int16_t(2 * state.metrics.PenWidth);
}

void cross(const surfaceDrawing::Canvas &canvas, const State &state, const CellCorners &cell)
{
    const int16_t inset = markInset(state);
    const uint32_t colour = state.palette.XColor;
    // For a cell from (0, 0) to (40, 40) and an inset of 4, the strokes run (4, 4) to (36, 36) and
    // (4, 36) to (36, 4).
    surfaceDrawing::line(canvas, cell.topLeft(inset), cell.bottomRight(inset), colour);
    surfaceDrawing::line(canvas, cell.bottomLeft(inset), cell.topRight(inset), colour);
}

void ring(const surfaceDrawing::Canvas &canvas, const State &state, const CellCorners &cell)
{
    const int16_t half = int16_t(state.metrics.CellSize / 2);
    // Both halves round down alike: a 41-pixel cell from 41 to 82 has its centre at 61 and, at
    // inset 4, a radius of 16, so the ring starts at 45, level with the other marks.
    const QPoint centre(int16_t(cell.x1 + (cell.x2 - cell.x1) / 2), int16_t(cell.y1 + (cell.y2 - cell.y1) / 2));
    surfaceDrawing::circle(canvas, centre, int16_t(half - markInset(state)), state.palette.OColor);
}

void block(const surfaceDrawing::Canvas &canvas, const State &state, const CellCorners &cell)
{
    const int16_t inset = markInset(state);
    surfaceDrawing::filledBox(canvas, cell.topLeft(inset), cell.bottomRight(inset), state.palette.ObstacleColor);
}

} // namespace

// One line along every column edge and every row edge of the allocated board.
void grid(const surfaceDrawing::Canvas &canvas, const State &state)
{
    const BoardGeometry geometry = BoardGeometry::of(state);
    const QPoint end = geometry.farCorner();
    const uint32_t colour = state.palette.GridColor;
    // Inclusive, because three columns have four edges; the last index is one past the board and
    // lends only its left edge.
    for (int16_t i = 0; i <= geometry.columns(); ++i) {
        const int16_t x = geometry.corners(i, 0).x1;
        surfaceDrawing::line(canvas, QPoint(x, 0), QPoint(x, end.y()), colour);
    }
    for (int16_t j = 0; j <= geometry.rows(); ++j) {
        const int16_t y = geometry.corners(0, j).y1;
        surfaceDrawing::line(canvas, QPoint(0, y), QPoint(end.x(), y), colour);
    }
}

void emptyCell(const surfaceDrawing::Canvas &canvas, const State &state, int16_t x, int16_t y)
{
    const CellCorners cell = corners(state, x, y);
    // The fill reaches the edges shared with the neighbours, so the outline has to follow it to
    // keep the grid on top.
    surfaceDrawing::filledBox(canvas, cell.topLeft(), cell.bottomRight(), state.palette.BackColor);
    surfaceDrawing::box(canvas, cell.topLeft(), cell.bottomRight(), state.palette.GridColor);
}

// Nothing is cleared here: where a cell changes owner, emptyCell has to come first or the old mark
// stays.
void content(const surfaceDrawing::Canvas &canvas, const State &state, int16_t x, int16_t y, uint8_t owner)
{
    const CellCorners cell = corners(state, x, y);
    if (owner == 0)
        cross(canvas, state, cell);
    else if (owner == 1)
        ring(canvas, state, cell);
    else if (owner == ObstacleOwner)
        block(canvas, state, cell);
}

// An outline only, so the cell's content stays; at PenWidth 2 it runs 2 pixels inside the edge.
void frame(const surfaceDrawing::Canvas &canvas, const State &state, int16_t x, int16_t y, uint32_t colour)
{
    const CellCorners cell = corners(state, x, y);
    const int16_t inset = state.metrics.PenWidth;
    surfaceDrawing::box(canvas, cell.topLeft(inset), cell.bottomRight(inset), colour);
}

} // namespace defaultStyle
