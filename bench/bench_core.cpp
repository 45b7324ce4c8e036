#include "lineDetection.h"
#include "modDefs.h"

#include <benchmark/benchmark.h>

namespace {

// A 48 x 48 board with the first player's mark at its centre and the opponent all around
// it, so every direction is walked to its end without a find.
void setUpCentreMark(int16_t cellsToWin)
{
    state = State{};
    modDefs::InitDefaults();
    state.settings.BoardWidth = state.settings.BoardHeight = 48;
    state.settings.CellsToWin = cellsToWin;
    modDefs::AllocateBoard();
    for (int x = 0; x < 48; ++x)
        for (int y = 0; y < 48; ++y)
            state.field.Board(x, y) = BoardCell{(x + y) % 2 == 0, 1};
    state.field.Board(24, 24) = BoardCell{true, 0};
}

void findLine(benchmark::State &run)
{
    const auto cellsToWin = int16_t(run.range(0));
    setUpCentreMark(cellsToWin);
    for (auto _ : run)
        benchmark::DoNotOptimize(modGame::FindLine(24, 24));
    run.counters["cells"] = double(4 * (2 * cellsToWin - 1));
}
BENCHMARK(findLine)->Arg(4)->Arg(48);

} // namespace

BENCHMARK_MAIN();
