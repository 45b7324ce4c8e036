#include "view/defaultStyle.h"

#include "core/modDefs.h"
#include "view/cellGeometry.h"
#include "view/surfaceDrawing.h"

namespace defaultStyle {

namespace {

CellCorners corners(const State &state, int16_t x, int16_t y)
{
    return cellCorners(x, y, state.metrics.CellSize);
}

int16_t markInset(const State &state)
{
    return int16_t(2 * state.metrics.PenWidth);
}

void cross(BoardSurface &surface, const State &state, const CellCorners &cell)
{
    const int16_t inset = markInset(state);
    const uint32_t colour = state.palette.XColor;
    surfaceDrawing::line(surface, cell.topLeft(inset), cell.bottomRight(inset), colour);
    surfaceDrawing::line(surface, cell.bottomLeft(inset), cell.topRight(inset), colour);
}

void ring(BoardSurface &surface, const State &state, const CellCorners &cell)
{
    const int16_t half = int16_t(state.metrics.CellSize / 2);
    const QPoint centre(int16_t(cell.x1 + (cell.x2 - cell.x1) / 2), int16_t(cell.y1 + (cell.y2 - cell.y1) / 2));
    surfaceDrawing::circle(surface, centre, int16_t(half - markInset(state)), state.palette.OColor);
}

void block(BoardSurface &surface, const State &state, const CellCorners &cell)
{
    const int16_t inset = markInset(state);
    surfaceDrawing::filledBox(surface, cell.topLeft(inset), cell.bottomRight(inset), state.palette.ObstacleColor);
}

} // namespace

// One line along every column edge and every row edge of the allocated board.
void grid(BoardSurface &surface, const State &state)
{
    const int16_t c = state.metrics.CellSize;
    const int16_t columns = state.field.Board.width();
    const int16_t rows = state.field.Board.height();
    const uint32_t colour = state.palette.GridColor;
    for (int16_t i = 0; i <= columns; ++i)
        surfaceDrawing::line(surface, QPoint(int16_t(i * c), 0), QPoint(int16_t(i * c), int16_t(rows * c)), colour);
    for (int16_t j = 0; j <= rows; ++j)
        surfaceDrawing::line(surface, QPoint(0, int16_t(j * c)), QPoint(int16_t(columns * c), int16_t(j * c)), colour);
}

void emptyCell(BoardSurface &surface, const State &state, int16_t x, int16_t y)
{
    const CellCorners cell = corners(state, x, y);
    surfaceDrawing::filledBox(surface, cell.topLeft(), cell.bottomRight(), state.palette.BackColor);
    surfaceDrawing::box(surface, cell.topLeft(), cell.bottomRight(), state.palette.GridColor);
}

void content(BoardSurface &surface, const State &state, int16_t x, int16_t y, uint8_t owner)
{
    const CellCorners cell = corners(state, x, y);
    if (owner == 0)
        cross(surface, state, cell);
    else if (owner == 1)
        ring(surface, state, cell);
    else if (owner == ObstacleOwner)
        block(surface, state, cell);
}

void frame(BoardSurface &surface, const State &state, int16_t x, int16_t y, uint32_t colour)
{
    const CellCorners cell = corners(state, x, y);
    const int16_t inset = state.metrics.PenWidth;
    surfaceDrawing::box(surface, cell.topLeft(inset), cell.bottomRight(inset), colour);
}

} // namespace defaultStyle
