// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#include "tests/audio/clickStorm.h"
#include "tests/audio/freedMemoryFill.h"
#include "tests/audio/privateAudioServer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

// Quick play with the sounds on, far longer than tst_soundStress: games of clicks timed around
// each sound's end and release while a peer floods the log, each game in a process of its own
// on a PulseAudio server of its own, so that a game that crashes is counted and the next one
// still runs. Reports the clicks handled and the games that crashed (a signal, or a sanitizer's
// report in a sanitizer build), or did not end. The iteration's time is the whole run's. It runs
// once, whatever repetitions are asked for: its figures are counts, and the spread of a count
// that is 0 every time is no number, which a JSON reader refuses.

namespace {

const char StormArgument[] = "--click-storm";
// Games run a few at a time, each on a server of its own.
constexpr int GamesAtOnce = 3;
constexpr int Rounds = 4;
constexpr int ClicksPerGame = 300;

// One game in this process; a byte on standard output for each click handled, so that the
// benchmark knows how far a game that crashed got.
int playOneGame(int argc, char **argv, quint32 seed)
{
    PrivateAudioServer server;
    QApplication application(argc, argv);
    if (!server.isRunning())
        return 2;
    ClickStorm storm(seed);
    if (!storm.flooding())
        return 3;
    storm.run(ClicksPerGame, [] {
        std::fputc('.', stdout);
        std::fflush(stdout);
    });
    return 0;
}

struct GameEnd {
    qint64 clicks = 0;
    bool crashed = false;
    bool hung = false;
    bool unplayable = false;
};

std::unique_ptr<QProcess> startGame(quint32 seed)
{
    auto game = std::make_unique<QProcess>();
    game->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    game->start(QCoreApplication::applicationFilePath(), {QLatin1String(StormArgument), QString::number(seed)});
    return game;
}

// A sanitizer's report ends the game with status 1, or with SIGABRT.
GameEnd waitForEnd(QProcess &game)
{
    GameEnd end;
    end.hung = !game.waitForFinished(ClicksPerGame * 1000);
    if (end.hung)
        game.kill();
    game.waitForFinished(5000);
    end.clicks = game.readAllStandardOutput().count('.');
    end.crashed = !end.hung && (game.exitStatus() == QProcess::CrashExit || game.exitCode() == 1);
    end.unplayable = !end.hung && game.exitStatus() == QProcess::NormalExit && game.exitCode() > 1;
    return end;
}

void clickStorm(benchmark::State &run)
{
    for (auto _ : run) {
        QElapsedTimer clock;
        clock.start();
        qint64 clicks = 0;
        int crashed = 0;
        int hung = 0;
        for (int round = 0; round < Rounds; ++round) {
            std::vector<std::unique_ptr<QProcess>> games;
            for (int game = 0; game < GamesAtOnce; ++game)
                games.push_back(startGame(quint32(20270102 + round * GamesAtOnce + game)));
            for (const std::unique_ptr<QProcess> &game : games) {
                const GameEnd end = waitForEnd(*game);
                if (end.unplayable) {
                    run.SkipWithError("no private PulseAudio server, or no peer for the flood, here");
                    return;
                }
                clicks += end.clicks;
                crashed += end.crashed;
                hung += end.hung;
            }
        }
        run.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        run.counters["clicks"] = double(clicks);
        run.counters["games"] = Rounds * GamesAtOnce;
        run.counters["crashed_games"] = crashed;
        run.counters["hung_games"] = hung;
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 3 && std::strcmp(argv[1], StormArgument) == 0) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return playOneGame(argc, argv, quint32(std::strtoul(argv[2], nullptr, 10)));
    }
    QCoreApplication application(argc, argv);
    benchmark::RegisterBenchmark("soundStress/clickStorm", clickStorm)
        ->Iterations(1)
        ->Repetitions(1)
        ->UseManualTime()
        ->Unit(benchmark::kSecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
