// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#include "app/program.h"
#include "bundledStyles.h"
#include "core/modDefs.h"
#include "core/modMain.h"
#include "ui/frmNewGame.h"
#include "widgetBenchmarkMain.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <chrono>
#include <optional>

namespace {

using Clock = std::chrono::steady_clock;

// Notes when the "New game" dialog first paints itself, that is when the player first
// sees a window, and then accepts it as a player would, so that Main can go on.
class FirstWindowWatch : public QObject {
public:
    explicit FirstWindowWatch(QEventLoop &loop) : m_loop(loop) {}

    std::optional<Clock::time_point> shown;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *dialog = qobject_cast<frmNewGame *>(watched);
        if (dialog && event->type() == QEvent::Paint && !shown) {
            shown = Clock::now();
            QMetaObject::invokeMethod(dialog->cmdAccept, &QPushButton::click, Qt::QueuedConnection);
            // The local game is set up by the Accept itself.
            QMetaObject::invokeMethod(&m_loop, &QEventLoop::quit, Qt::QueuedConnection);
        }
        return false;
    }

private:
    QEventLoop &m_loop;
};

// Makes the state and the program and runs Main with the real windows until the first game
// is set up; returns when the dialog was first painted. The windows close as the program goes.
Clock::time_point runMainToFirstGame()
{
    State state;
    Program program(state, bundledStylesFolder());
    QEventLoop loop;   // the application's, as the program runs it
    FirstWindowWatch watch(loop);
    QCoreApplication::instance()->installEventFilter(&watch);
    modMain::Main(state, program);
    loop.exec();
    QCoreApplication::instance()->removeEventFilter(&watch);
    return *watch.shown;
}

void reportSeconds(benchmark::State &run, Clock::duration elapsed)
{
    run.SetIterationTime(std::chrono::duration<double>(elapsed).count());
}

// The program's first start in this process, from main's entry through the application
// object, the style list and both windows to the dialog on screen: once only, since
// whatever Qt loads on first use is loaded then. processEntry is when the process entered
// main, before the application object existed.
void startUpFirst(benchmark::State &run, Clock::time_point processEntry)
{
    for (auto _ : run)
        reportSeconds(run, runMainToFirstGame() - processEntry);
}

// The program started again in the same process, from its state and parts being made to
// the dialog on screen.
void startUpAgain(benchmark::State &run)
{
    for (auto _ : run) {
        const Clock::time_point start = Clock::now();
        reportSeconds(run, runMainToFirstGame() - start);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    // The first start runs first, before anything else has loaded what it needs.
    benchmark::RegisterBenchmark("startUpFirst", startUpFirst, Clock::now())
        ->Iterations(1)
        ->Repetitions(1)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("startUpAgain", startUpAgain)->UseManualTime()->Unit(benchmark::kMillisecond);
    return runWidgetBenchmarks(argc, argv);
}
