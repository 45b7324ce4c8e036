// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#include "bundledStyles.h"
#include "core/modDefs.h"
#include "core/modGame.h"
#include "tests/recordingHost.h"
#include "ui/modLog.h"
#include "view/boardPainter.h"
#include "view/boardSurface.h"
#include "core/drawnStyle.h"
#include "audio/styleSound.h"
#include "widgetBenchmarkMain.h"

#include <QCoreApplication>
#include <QDir>
#include <QPlainTextEdit>

#include <benchmark/benchmark.h>

#include <array>

namespace {

// A 48 x 48 board on a picture about 1000 px high (cells of 21 px), every cell taken by
// an X, an O or an obstacle in turn: the most a full repaint ever draws.
struct FullBoard {
    explicit FullBoard(const char *style)
    {
        state.settings.StyleName = QString::fromLatin1(style);
        state.settings.BoardWidth = state.settings.BoardHeight = 48;
        modDefs::AllocateBoard(state);
        for (int x = 0; x < 48; ++x)
            for (int y = 0; y < 48; ++y)
                state.field.Board(x, y) = BoardCell{true, uint8_t(std::array{0, 1, 255}[(x + 2 * y) % 3])};
        surface.resize(1008, 1000);
        surface.show();
    }

    // A bitmap style that is not there would be measured as its stand-in, the drawn style.
    bool styleIsThere() const
    {
        return drawnStyleChosen(state.settings) || QDir(bundledStylesFolder()).exists(state.settings.StyleName);
    }

    State state;
    BoardSurface surface{state};
};

void redrawBoard(benchmark::State &run, const char *style)
{
    FullBoard board(style);
    if (!board.styleIsThere()) {
        run.SkipWithError("the style is not among the bundled styles");
        return;
    }
    BoardPainter painter(board.state, bundledStylesFolder());
    painter.AttachBoard(&board.surface);
    for (auto _ : run) {
        painter.RedrawBoard();
        benchmark::DoNotOptimize(board.surface.image().constBits());
    }
    QCoreApplication::processEvents();
}
BENCHMARK_CAPTURE(redrawBoard, Default, "Default")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(redrawBoard, Walnut, "Walnut")->Unit(benchmark::kMillisecond);

// What an accepted mark reaches of the program on its way to the screen: the log, the board
// painter and the sounds (off, as they start). It asks for nothing else unless the mark
// ends the game.
class MarkHost : public RecordingHost {
public:
    MarkHost(State &state, QPlainTextEdit &logBox)
        : painter(state, bundledStylesFolder())
        , sound(state.settings, bundledStylesFolder())
    {
        log.LogInit(&logBox);
    }

    void LogLine(const QString &text) override { log.LogLine(text); }
    void DrawCell(int16_t x, int16_t y) override { painter.DrawCell(x, y); }
    void RefreshBoard() override { painter.RefreshBoard(); }
    void PlayStyleSound(const QString &file) override { sound.PlayStyleSound(file); }

    BoardPainter painter;
    StyleSound sound;
    MessageLog log;
};

// One accepted click's work in the game, up to its mark on screen and the line check: the
// mark, its log line, its cell drawn and the picture refreshed. The cell is freed again
// after each mark; a fixed count of marks keeps the log as long as a full board's game.
void placeMark(benchmark::State &run, const char *style)
{
    FullBoard board(style);
    if (!board.styleIsThere()) {
        run.SkipWithError("the style is not among the bundled styles");
        return;
    }
    State &state = board.state;
    state.field.Board(24, 24) = BoardCell{};
    QPlainTextEdit logBox;
    logBox.show();
    MarkHost host(state, logBox);
    host.painter.AttachBoard(&board.surface);
    host.painter.RedrawBoard();
    state.game.GameActive = true;
    state.game.FreeCells = 48 * 48;
    for (auto _ : run) {
        benchmark::DoNotOptimize(modGame::PlaceMark(state, host, 24, 24));
        state.field.Board(24, 24) = BoardCell{};
        --state.game.MovesMade;
    }
}
BENCHMARK_CAPTURE(placeMark, Default, "Default")->Unit(benchmark::kMicrosecond)->Iterations(2000);
BENCHMARK_CAPTURE(placeMark, Walnut, "Walnut")->Unit(benchmark::kMicrosecond)->Iterations(2000);

} // namespace

int main(int argc, char *argv[])
{
    return runWidgetBenchmarks(argc, argv);
}
