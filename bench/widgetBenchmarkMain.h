#pragma once

#include <QApplication>

#include <benchmark/benchmark.h>

#include <functional>

// Runs the benchmarks of a program that needs widgets, on the offscreen platform unless
// another is chosen; `ready` runs once the application exists.
inline int runWidgetBenchmarks(int argc, char **argv, const std::function<void()> &ready = {})
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (ready)
        ready();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
