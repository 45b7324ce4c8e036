#include "boardPainter.h"
#include "boardSurface.h"
#include "bundledStyles.h"
#include "modDefs.h"
#include "modGame.h"
#include "modLog.h"
#include "programHooks.h"
#include "styleImages.h"
#include "widgetBenchmarkMain.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPlainTextEdit>

#include <benchmark/benchmark.h>

namespace {

// A 48 x 48 board on a picture about 1000 px high (cells of 21 px), every cell taken by
// an X, an O or an obstacle in turn: the most a full repaint ever draws.
void setUpFullBoard(BoardSurface &surface, const char *style)
{
    state = State{};
    modDefs::InitDefaults();
    state.settings.StyleName = QString::fromLatin1(style);
    state.settings.BoardWidth = state.settings.BoardHeight = 48;
    modDefs::AllocateBoard();
    for (int x = 0; x < 48; ++x)
        for (int y = 0; y < 48; ++y)
            state.field.Board(x, y) = BoardCell{true, uint8_t(std::array{0, 1, 255}[(x + 2 * y) % 3])};
    surface.resize(1008, 1000);
    surface.show();
    modBoard::AttachBoard(&surface);
}

void redrawBoard(benchmark::State &run, const char *style)
{
    BoardSurface surface;
    setUpFullBoard(surface, style);
    for (auto _ : run) {
        modBoard::RedrawBoard();
        benchmark::DoNotOptimize(surface.image().constBits());
    }
    QCoreApplication::processEvents();
}
BENCHMARK_CAPTURE(redrawBoard, Default, "Default")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(redrawBoard, Walnut, "Walnut")->Unit(benchmark::kMillisecond);

// One accepted click's work in the game, up to its mark on screen and the line check: the
// mark, its log line, its cell drawn and the picture refreshed. The cell is freed again
// after each mark; a fixed count of marks keeps the log as long as a full board's game.
void placeMark(benchmark::State &run, const char *style)
{
    BoardSurface surface;
    setUpFullBoard(surface, style);
    state.field.Board(24, 24) = BoardCell{};
    modBoard::RedrawBoard();
    QPlainTextEdit log;
    log.show();
    modLog::LogInit(&log);
    hooks.LogLine = modLog::LogLine;
    hooks.DrawCell = modBoard::DrawCell;
    hooks.RefreshBoard = modBoard::refreshBoard;
    state.game.GameActive = true;
    state.game.FreeCells = 48 * 48;
    for (auto _ : run) {
        benchmark::DoNotOptimize(modGame::PlaceMark(24, 24));
        state.field.Board(24, 24) = BoardCell{};
        --state.game.MovesMade;
    }
    hooks = ProgramHooks{};
}
BENCHMARK_CAPTURE(placeMark, Default, "Default")->Unit(benchmark::kMicrosecond)->Iterations(2000);
BENCHMARK_CAPTURE(placeMark, Walnut, "Walnut")->Unit(benchmark::kMicrosecond)->Iterations(2000);

} // namespace

int main(int argc, char *argv[])
{
    return runWidgetBenchmarks(argc, argv, linkBundledStyles);
}
