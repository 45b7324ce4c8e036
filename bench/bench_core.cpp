// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#include "core/lineDetection.h"
#include "core/modDefs.h"
#include "tests/recordingHost.h"

#include <benchmark/benchmark.h>

#include <array>
#include <utility>

namespace {

constexpr int16_t centre = 24;

// A 48 x 48 board with the first player's mark at its centre and the opponent all around
// it, so every direction is walked to its end without a find.
State centreMarkBoard(int16_t cellsToWin)
{
    State state;
    state.settings.BoardWidth = state.settings.BoardHeight = 48;
    state.settings.CellsToWin = cellsToWin;
    modDefs::AllocateBoard(state);
    for (int x = 0; x < 48; ++x)
        for (int y = 0; y < 48; ++y)
            state.field.Board(x, y) = BoardCell{(x + y) % 2 == 0, 1};
    state.field.Board(centre, centre) = BoardCell{true, 0};
    return state;
}

// The rest of the program as FindLine sees it: with DebugRowChecking off it asks nothing
// of it; with it on it frames every cell it examines once in HighlightColor (and the
// mover's own ones again in white), which counts the cells it really reads.
class ReadCounter : public RecordingHost {
public:
    explicit ReadCounter(const State &state)
        : m_state(state)
    {
    }

    int reads = 0;

    void HighlightCell(int16_t, int16_t, uint32_t colour) override { reads += colour == m_state.palette.HighlightColor; }

private:
    const State &m_state;
};

int cellReadsOfFindLine(State &state)
{
    ReadCounter counter(state);
    state.DebugRowChecking = true;
    modGame::FindLine(state, counter, centre, centre);
    state.DebugRowChecking = false;
    return counter.reads;
}

void findLine(benchmark::State &run)
{
    const auto cellsToWin = int16_t(run.range(0));
    State state = centreMarkBoard(cellsToWin);
    run.counters["reads"] = double(cellReadsOfFindLine(state));
    ReadCounter host(state);
    for (auto _ : run)
        benchmark::DoNotOptimize(modGame::FindLine(state, host, centre, centre));
    run.counters["cells"] = double(4 * (2 * cellsToWin - 1));
}
BENCHMARK(findLine)->Arg(4)->Arg(48);

// The least a line search can do, for FindLine to be measured against: the same
// 4 (2N - 1) positions in the same order, each tested against the board and read where it
// lies on it, with the longest run of the mover's marks kept.
int longestRunAroundCentre(const BoardArray &board, int cellsToWin)
{
    constexpr std::array<std::pair<int, int>, 4> steps{{{0, -1}, {1, -1}, {1, 0}, {1, 1}}};
    int longest = 0;
    for (const auto &[dx, dy] : steps) {
        int run = 0;
        for (int t = cellsToWin - 1; t > -cellsToWin; --t) {
            const int x = centre + t * dx;
            const int y = centre + t * dy;
            if (!board.contains(x, y))
                continue;
            const BoardCell &cell = board(x, y);
            run = cell.Occupied && cell.Owner == 0 ? run + 1 : 0;
            longest = std::max(longest, run);
        }
    }
    return longest;
}

void bareLoop(benchmark::State &run)
{
    const auto cellsToWin = int16_t(run.range(0));
    State state = centreMarkBoard(cellsToWin);
    for (auto _ : run) {
        const BoardArray &board = state.field.Board;
        benchmark::DoNotOptimize(&board);
        benchmark::DoNotOptimize(longestRunAroundCentre(board, cellsToWin));
    }
    run.counters["cells"] = double(4 * (2 * cellsToWin - 1));
}
BENCHMARK(bareLoop)->Arg(4)->Arg(48);

} // namespace

BENCHMARK_MAIN();
