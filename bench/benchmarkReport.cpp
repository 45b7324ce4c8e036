// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#include "benchmarkReport.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QThread>

#include <algorithm>

namespace {

// Takes its list by value, so the sort leaves the caller's runs in measured order. Needs at least
// one value. For 30, 10, 20 the middle index is 1 and the result 20; for 10, 20, 30, 40 it is 2,
// and the result (20 + 30) / 2 = 25.
double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    const qsizetype middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

QJsonObject run(const MeasuredRuns &benchmark, qsizetype index)
{
    // Each value is one measured run, not an average over a loop, so iterations is 1 and the time
    // goes in unscaled.
    return {{"name", benchmark.name},
            {"run_name", benchmark.name},
            {"run_type", "iteration"},
            {"repetitions", benchmark.milliseconds.size()},
            {"repetition_index", index},
            {"threads", 1},
            {"iterations", 1},
            {"real_time", benchmark.milliseconds[index]},
            {"time_unit", "ms"}};
}

QJsonObject medianOf(const MeasuredRuns &benchmark)
{
    // Only the name gets the suffix; run_name stays the same as in the single runs, which ties the
    // aggregate to them. Here iterations counts the runs behind the median.
    return {{"name", benchmark.name + QStringLiteral("_median")},
            {"run_name", benchmark.name},
            {"run_type", "aggregate"},
            {"repetitions", benchmark.milliseconds.size()},
            {"threads", 1},
            {"aggregate_name", "median"},
            {"aggregate_unit", "time"},
            {"iterations", benchmark.milliseconds.size()},
            {"real_time", median(benchmark.milliseconds)},
            {"time_unit", "ms"}};
}

} // namespace

QJsonDocument benchmarkReport(const QString &executable, const QList<MeasuredRuns> &benchmarks)
{
    QJsonArray runs;
    for (const MeasuredRuns &benchmark : benchmarks) {
        for (qsizetype index = 0; index < benchmark.milliseconds.size(); ++index)
            runs.append(run(benchmark, index));
        // Appended for every benchmark, so each one passed in must hold at least one run.
        runs.append(medianOf(benchmark));
    }
    const QJsonObject context = {{"date", QDateTime::currentDateTime().toString(Qt::ISODate)},
                                 {"executable", executable},
                                 {"num_cpus", QThread::idealThreadCount()}};
    return QJsonDocument(QJsonObject{{"context", context}, {"benchmarks", runs}});
}
