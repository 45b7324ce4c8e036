#include "ui/modLog.h"
#include "widgetBenchmarkMain.h"

#include <QApplication>
#include <QPlainTextEdit>

#include <benchmark/benchmark.h>

namespace {

// Appends the given number of lines to a fresh, visible log box.
void logLines(benchmark::State &run)
{
    const int lines = int(run.range(0));
    for (auto _ : run) {
        QPlainTextEdit box;
        box.resize(600, 100);
        box.show();
        MessageLog log;
        log.LogInit(&box);
        for (int line = 0; line < lines; ++line)
            log.LogLine(QStringLiteral("Tobrunk clicked cell (3, 5)"));
        QApplication::processEvents();
    }
    run.counters["per_line"] = benchmark::Counter(double(lines), benchmark::Counter::kIsIterationInvariantRate |
                                                                   benchmark::Counter::kInvert);
}
BENCHMARK(logLines)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    return runWidgetBenchmarks(argc, argv);
}
