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

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QPlainTextEdit>

#include <benchmark/benchmark.h>

#include <array>

namespace {

// The screen a board is drawn for, by its device pixel ratio; none when the platform offers
// no screen of that ratio.
QScreen *screenOfRatio(int ratio)
{
    for (QScreen *screen : QGuiApplication::screens()) {
        if (screen->devicePixelRatio() == ratio)
            return screen;
    }
    return nullptr;
}

// A 48 x 48 board on a picture about 1000 px high (cells of 21 px), every cell taken by
// an X, an O or an obstacle in turn: the most a full repaint ever draws. It is shown on a
// screen of the given device pixel ratio, whose pixels it is drawn at.
struct FullBoard {
    FullBoard(const char *style, int ratio)
        : screen(screenOfRatio(ratio))
    {
        state.settings.StyleName = QString::fromLatin1(style);
        state.settings.BoardWidth = state.settings.BoardHeight = 48;
        modDefs::AllocateBoard(state);
        for (int x = 0; x < 48; ++x)
            for (int y = 0; y < 48; ++y)
                state.field.Board(x, y) = BoardCell{true, uint8_t(std::array{0, 1, 255}[(x + 2 * y) % 3])};
        if (!screen)
            return;
        surface.setScreen(screen);
        surface.move(screen->geometry().topLeft());
        surface.resize(1008, 1000);
        surface.show();
    }

    // Why the board cannot be measured as asked, if it cannot: a bitmap style that is not
    // there would be measured as its stand-in, the drawn style.
    const char *missing() const
    {
        if (!screen)
            return "no screen of this device pixel ratio (run on the offscreen platform)";
        if (!drawnStyleChosen(state.settings) && !QDir(bundledStylesFolder()).exists(state.settings.StyleName))
            return "the style is not among the bundled styles";
        return nullptr;
    }

    QScreen *screen;
    State state;
    BoardSurface surface{state};
};

void redrawBoard(benchmark::State &run, const char *style, int ratio)
{
    FullBoard board(style, ratio);
    if (const char *missing = board.missing()) {
        run.SkipWithError(missing);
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
BENCHMARK_CAPTURE(redrawBoard, Default, "Default", 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(redrawBoard, Walnut, "Walnut", 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(redrawBoard, DefaultAtRatio2, "Default", 2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(redrawBoard, WalnutAtRatio2, "Walnut", 2)->Unit(benchmark::kMillisecond);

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
void placeMark(benchmark::State &run, const char *style, int ratio)
{
    FullBoard board(style, ratio);
    if (const char *missing = board.missing()) {
        run.SkipWithError(missing);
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
BENCHMARK_CAPTURE(placeMark, Default, "Default", 1)->Unit(benchmark::kMicrosecond)->Iterations(2000);
BENCHMARK_CAPTURE(placeMark, Walnut, "Walnut", 1)->Unit(benchmark::kMicrosecond)->Iterations(2000);
BENCHMARK_CAPTURE(placeMark, DefaultAtRatio2, "Default", 2)->Unit(benchmark::kMicrosecond)->Iterations(2000);
BENCHMARK_CAPTURE(placeMark, WalnutAtRatio2, "Walnut", 2)->Unit(benchmark::kMicrosecond)->Iterations(2000);

} // namespace

// Two offscreen screens, the second of twice the device pixels, so that one run measures the
// board at both ratios; the platform reads their description once, as it starts.
void offerTwoScreens(const QString &folder)
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && platform != "offscreen")
        return;   // another platform chosen: its screens are what there is
    QFile description(folder + QStringLiteral("/screens.json"));
    if (!description.open(QIODevice::WriteOnly))
        return;
    description.write(R"({"screens": [
        {"name": "ratio1", "x": 0, "y": 0, "width": 2400, "height": 2400, "logicalDpi": 96, "logicalBaseDpi": 96},
        {"name": "ratio2", "x": 2400, "y": 0, "width": 4800, "height": 4800, "logicalDpi": 96, "logicalBaseDpi": 96}]})");
    description.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + description.fileName().toLocal8Bit());
    qputenv("QT_SCREEN_SCALE_FACTORS", "ratio1=1;ratio2=2");
}

int main(int argc, char *argv[])
{
    const QTemporaryDir folder;
    offerTwoScreens(folder.path());
    return runWidgetBenchmarks(argc, argv);
}
