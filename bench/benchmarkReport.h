// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QJsonDocument>
#include <QList>
#include <QString>

// The runs of a benchmark measured outside Google Benchmark, in milliseconds.
struct MeasuredRuns {
    QString name;
    QList<double> milliseconds;
};

// A report in the shape of Google Benchmark's --benchmark_format=json: every run, then
// each benchmark's median, as tools/bench's table reads them.
QJsonDocument benchmarkReport(const QString &executable, const QList<MeasuredRuns> &benchmarks);
