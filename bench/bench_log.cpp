// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#include "tests/processMemory.h"
#include "tests/ui/logFlood.h"
#include "ui/modLog.h"
#include "widgetBenchmarkMain.h"

#include <QApplication>
#include <QPlainTextEdit>

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>

namespace {

// The program's log in a fresh log box, shown as the main window shows it.
struct ShownLog {
    ShownLog()
    {
        box.resize(600, 100);
        box.show();
        log.LogInit(&box);
    }

    QPlainTextEdit box;
    MessageLog log;
};

// Appends the given number of lines to a fresh, visible log box, which then shows them.
void logToAFreshBox(int lines)
{
    ShownLog shown;
    for (int line = 0; line < lines; ++line)
        shown.log.LogLine(QStringLiteral("Tobrunk clicked cell (3, 5)"));
    QApplication::processEvents();
}

void logLines(benchmark::State &run)
{
    const int lines = int(run.range(0));
    for (auto _ : run)
        logToAFreshBox(lines);
    run.counters["per_line"] = benchmark::Counter(double(lines), benchmark::Counter::kIsIterationInvariantRate |
                                                                   benchmark::Counter::kInvert);
}
BENCHMARK(logLines)->Arg(10'000)->Unit(benchmark::kMillisecond)->Iterations(3);

double secondsToLog(int lines)
{
    const auto start = std::chrono::steady_clock::now();
    logToAFreshBox(lines);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// 100,000 lines, timed right after 10,000, and how many times longer they took ("ratio"): both
// meet the same machine, which the two figures of logLines, a minute apart on a busy machine,
// need not. The median of many such pairs keeps the load of a moment out of the ratio.
void logLinesAfterATenth(benchmark::State &run)
{
    for (auto _ : run) {
        const double tenth = secondsToLog(10'000);
        const double whole = secondsToLog(100'000);
        run.SetIterationTime(whole);
        run.counters["ratio"] = whole / tenth;
    }
}
BENCHMARK(logLinesAfterATenth)->Iterations(1)->Repetitions(11)->UseManualTime()->Unit(benchmark::kMillisecond);

// A flood of one kind of line into the program's log, and after how many lines its memory is
// read: the last two readings show whether it has levelled off.
struct LogFlood {
    const char *key;
    int length;   // characters a line
    std::array<qint64, 3> readings;
};

constexpr std::array logFloods{
    LogFlood{"EmptyLines", 0, {1'000'000, 5'000'000, 10'000'000}},
    LogFlood{"OneCharacterLines", 1, {1'000'000, 5'000'000, 10'000'000}},
    LogFlood{"LongLines", 1000, {10'000, 50'000, 100'000}},
};

// The process's resident memory as the flood goes on, above what it was with the log holding
// its first line, in KiB: "kib_1" to "kib_3" after each reading's number of lines.
void logMemory(benchmark::State &run, const LogFlood &flood)
{
    const QString line(flood.length, u'x');
    for (auto _ : run) {
        ShownLog shown;
        QApplication::processEvents();
        const qint64 before = residentKiB();
        qint64 written = 0;
        for (int reading = 0; reading < int(flood.readings.size()); ++reading) {
            floodLog(shown.log, line, flood.readings[reading] - written);
            written = flood.readings[reading];
            run.counters["kib_" + std::to_string(reading + 1)] = double(residentKiB() - before);
            run.counters["lines_" + std::to_string(reading + 1)] = double(written);
        }
    }
}

} // namespace

int main(int argc, char **argv)
{
    for (const LogFlood &flood : logFloods)
        benchmark::RegisterBenchmark((QByteArrayLiteral("logMemory/") + flood.key).constData(), logMemory, flood)
            ->Iterations(1)
            ->Repetitions(1)   // a figure of memory, not of time: once is enough
            ->Unit(benchmark::kMillisecond);
    return runWidgetBenchmarks(argc, argv);
}
