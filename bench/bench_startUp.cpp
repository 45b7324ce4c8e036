#include "bundledStyles.h"
#include "frmMain.h"
#include "frmNewGame.h"
#include "modDefs.h"
#include "modMain.h"
#include "program.h"
#include "programHooks.h"
#include "widgetBenchmarkMain.h"

#include <QApplication>
#include <QEvent>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <chrono>
#include <optional>

namespace {

using Clock = std::chrono::steady_clock;

// When the process entered main, before the application object existed.
Clock::time_point processEntry;

// Notes when the "New game" dialog first paints itself, that is when the player first
// sees a window, and then accepts it as a player would, so that Main can go on.
class FirstWindowWatch : public QObject {
public:
    std::optional<Clock::time_point> shown;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *dialog = qobject_cast<frmNewGame *>(watched);
        if (dialog && event->type() == QEvent::Paint && !shown) {
            shown = Clock::now();
            QMetaObject::invokeMethod(dialog->cmdAccept, &QPushButton::click, Qt::QueuedConnection);
        }
        return false;
    }
};

// Runs Main with the real windows until the first game is set up; returns when the dialog
// was first painted.
Clock::time_point runMainToFirstGame()
{
    state = State{};
    program::wireHooks();
    FirstWindowWatch watch;
    QCoreApplication::instance()->installEventFilter(&watch);
    modMain::Main();
    QCoreApplication::instance()->removeEventFilter(&watch);
    return *watch.shown;
}

void closeWindows()
{
    hooks.UnloadNewGameDialog();
    delete program::mainWindow();
    hooks = ProgramHooks{};
}

void reportSeconds(benchmark::State &run, Clock::duration elapsed)
{
    run.SetIterationTime(std::chrono::duration<double>(elapsed).count());
}

// The program's first start in this process, from main's entry through the application
// object, the style list and both windows to the dialog on screen: once only, since
// whatever Qt loads on first use is loaded then.
void startUpFirst(benchmark::State &run)
{
    for (auto _ : run) {
        reportSeconds(run, runMainToFirstGame() - processEntry);
        closeWindows();
    }
}
BENCHMARK(startUpFirst)->Iterations(1)->Repetitions(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// Main again in the same process, from its call to the dialog on screen.
void startUpAgain(benchmark::State &run)
{
    for (auto _ : run) {
        const Clock::time_point start = Clock::now();
        reportSeconds(run, runMainToFirstGame() - start);
        closeWindows();
    }
}
BENCHMARK(startUpAgain)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char *argv[])
{
    processEntry = Clock::now();
    return runWidgetBenchmarks(argc, argv, linkBundledStyles);
}
