// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#include "tests/drawnOnce.h"
#include "tests/net/clickProbe.h"
#include "tests/net/loggingServer.h"
#include "tests/net/peerFlood.h"
#include "tests/processMemory.h"
#include "widgetBenchmarkMain.h"

#include <QEventLoop>
#include <QTextBlock>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

// How long a click waits while a raw peer on the loopback floods the real network module and
// log, with the program's own log bounds, and how much the process's peak memory grows
// meanwhile: floods far longer than tst_peerAbuse's. Each iteration is one flood; its time is
// the longest wait of a click during it. The worst of all repetitions is reported as their max.
// The flood's characters are drawn before the memory is measured, so that what it shows is
// what the program keeps, not what loading the machine's fonts for them costs.

namespace {

// Runs the event loop until the connection has ended, or for a minute at most.
bool runUntilTheConnectionEnds(LoggingServer &server)
{
    QEventLoop loop;
    QObject::connect(&server.net, &NetConnection::logLine, &loop, [&](const QString &line) {
        if (line.startsWith(LoggingServer::endedLinePrefix()))
            loop.quit();
    });
    QTimer::singleShot(60'000, &loop, &QEventLoop::quit);
    loop.exec();
    return server.connectionEnded();
}

// The log's last line before the one that tells of the end is the flood's last.
bool newestLinesKept(const LoggingServer &server, qint64 lines, FloodKind kind)
{
    const QString last = kind == FloodKind::EmptyLines ? QString() : QString(lineCycle()[(lines - 1) % lineCycle().size()]);
    const QTextDocument &log = *server.logBox.document();
    return log.blockCount() >= server.log.bounds().linesAfterCut() && log.lastBlock().previous().text() == last;
}

qint64 median(QList<qint64> values)
{
    const auto middle = values.begin() + values.size() / 2;
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

void clickDuringFlood(benchmark::State &run, const FloodCase &flood)
{
    const QList<char32_t> shown = charactersShown(flood.kind, flood.bytes);
    for (auto _ : run) {
        LoggingServer server;
        ClickProbe probe;
        if (!server.peerConnected() || !probe.ready()) {
            run.SkipWithError("the peer or the click probe did not connect");
            break;
        }
        drawOnce(shown, server.logBox.font());
        resetPeakMemory();
        const qint64 memoryBefore = peakResidentKiB();
        Flood sender(server.peer, flood.bytes, piecesOf(flood.kind));
        if (!runUntilTheConnectionEnds(server) || probe.clicksHandled() == 0) {
            run.SkipWithError("the flood did not end, or no click was handled");
            break;
        }
        if (flood.kind != FloodKind::RandomBytes && !newestLinesKept(server, sender.lineFeeds(), flood.kind)) {
            run.SkipWithError("lines of the flood were lost");
            break;
        }
        run.counters["memory_growth_kib"] = double(peakResidentKiB() - memoryBefore);
        const QList<qint64> &waits = probe.waitsNs();
        run.SetIterationTime(double(*std::max_element(waits.begin(), waits.end())) / 1e9);
        run.counters["median_click_ns"] = double(median(waits));
        run.counters["clicks"] = double(waits.size());
    }
}

double maximum(const std::vector<double> &values)
{
    return *std::max_element(values.begin(), values.end());
}

} // namespace

int main(int argc, char **argv)
{
    for (const FloodCase &flood : floodCases)
        benchmark::RegisterBenchmark((QByteArrayLiteral("clickDuringFlood/") + flood.key).constData(), clickDuringFlood, flood)
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->ComputeStatistics("max", maximum);
    return runWidgetBenchmarks(argc, argv);
}
