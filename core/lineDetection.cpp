#include "lineDetection.h"

#include "modDefs.h"
#include "programHooks.h"

#include <array>

namespace modGame {

namespace {

struct Direction {
    int16_t dx;
    int16_t dy;
};

// Vertical, rising diagonal, horizontal, falling diagonal: the first that holds a line wins.
constexpr std::array<Direction, 4> directions{{{0, -1}, {1, -1}, {1, 0}, {1, 1}}};

constexpr uint32_t white = rgbColor(255, 255, 255);

bool onBoard(int16_t px, int16_t py)
{
    return px >= 0 && px <= state.settings.BoardWidth - 1 && py >= 0 && py <= state.settings.BoardHeight - 1;
}

bool countsFor(uint8_t owner, int16_t px, int16_t py)
{
    const BoardCell &cell = state.field.Board(px, py);
    return cell.Occupied && cell.Owner == owner;
}

void frame(int16_t px, int16_t py, uint32_t colour)
{
    if (state.DebugRowChecking)
        hooks.HighlightCell(px, py, colour);
}

// Walks the 2N-1 cells centred on (x, y) along one direction, from its far end back.
// Returns the cell at which a run of N counting cells is reached, if any.
WinningLine searchDirection(int16_t x, int16_t y, uint8_t owner, Direction d)
{
    const int16_t n = state.settings.CellsToWin;
    int16_t px = int16_t(x + n * d.dx);
    int16_t py = int16_t(y + n * d.dy);
    int16_t count = 0;
    for (int step = 0; step < 2 * n - 1; ++step) {
        px = int16_t(px - d.dx);
        py = int16_t(py - d.dy);
        if (!onBoard(px, py))
            continue;
        frame(px, py, state.palette.HighlightColor);
        if (countsFor(owner, px, py)) {
            ++count;
            frame(px, py, white);
        } else {
            count = 0;
        }
        if (count == n)
            return WinningLine{d.dx, d.dy, true, px, py};
    }
    return WinningLine{};
}

} // namespace

WinningLine FindLine(int16_t x, int16_t y)
{
    const uint8_t owner = state.field.Board(x, y).Owner;
    if (state.DebugRowChecking)
        hooks.RedrawBoard();
    for (const Direction &d : directions) {
        const WinningLine line = searchDirection(x, y, owner, d);
        if (line.Found)
            return line;
    }
    return WinningLine{};
}

} // namespace modGame
