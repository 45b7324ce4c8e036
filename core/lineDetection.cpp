// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#include "core/lineDetection.h"

#include "core/gameHost.h"
#include "core/modDefs.h"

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

// One search for the line through a placed mark.
class LineSearch {
public:
    LineSearch(const State &state, GameHost &host, int16_t x, int16_t y)
        : m_state(state), m_host(host), m_x(x), m_y(y), m_owner(state.field.Board(x, y).Owner)
    {
    }

    WinningLine find()
    {
        if (m_state.DebugRowChecking)
            m_host.RedrawBoard();
        for (const Direction &d : directions) {
            const WinningLine line = searchDirection(d);
            if (line.Found)
                return line;
        }
        return WinningLine{};
    }

private:
    bool countsForOwner(int16_t px, int16_t py) const
    {
        const BoardCell &cell = m_state.field.Board(px, py);
        return cell.Occupied && cell.Owner == m_owner;
    }

    void frame(int16_t px, int16_t py, uint32_t colour)
    {
        if (m_state.DebugRowChecking)
            m_host.HighlightCell(px, py, colour);
    }

    // Walks the 2N-1 cells centred on the mark along one direction, from its far end back.
    // Returns the cell at which a run of N counting cells is reached, if any.
    WinningLine searchDirection(Direction d)
    {
        const int16_t n = m_state.settings.CellsToWin;
        int16_t px = int16_t(m_x + n * d.dx);
        int16_t py = int16_t(m_y + n * d.dy);
        int16_t count = 0;
        for (int step = 0; step < 2 * n - 1; ++step) {
            px = int16_t(px - d.dx);
            py = int16_t(py - d.dy);
            if (!m_state.field.Board.contains(px, py))
                continue;
            frame(px, py, m_state.palette.HighlightColor);
            if (countsForOwner(px, py)) {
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

    const State &m_state;
    GameHost &m_host;
    int16_t m_x;
    int16_t m_y;
    uint8_t m_owner;
};

} // namespace

WinningLine FindLine(const State &state, GameHost &host, int16_t x, int16_t y)
{
    return LineSearch(state, host, x, y).find();
}

} // namespace modGame
