// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#include "net/chatLineFramer.h"
#include "tests/net/loggingServer.h"
#include "widgetBenchmarkMain.h"

#include <QEventLoop>
#include <QPlainTextEdit>
#include <QTimer>

#include <benchmark/benchmark.h>

namespace {

// The chat lines a peer sends in one go, each as the program would send it.
QByteArray chatLines(int count)
{
    QByteArray bytes;
    for (int line = 0; line < count; ++line)
        bytes += ChatLineFramer::encoded(QStringLiteral("Wuzzle:\tline %1 of the chat").arg(line));
    return bytes;
}

// A peer sends the given number of chat lines to a server side that logs them, each time
// into a fresh, visible log box; each iteration lasts until the last line is in the log.
void receiveChatLines(benchmark::State &run)
{
    const int lines = int(run.range(0));
    const QByteArray bytes = chatLines(lines);
    LoggingServer server;
    if (!server.peerConnected()) {
        run.SkipWithError("the peer did not connect");
        return;
    }
    int received = 0;
    QEventLoop *allReceived = nullptr;
    QObject::connect(&server.net, &NetConnection::chatReceived, [&](const QString &text) {
        received += int(text.count(QLatin1Char('\n'))) + 1;
        if (received == lines && allReceived)
            allReceived->quit();
    });

    for (auto _ : run) {
        QPlainTextEdit box;
        box.resize(600, 100);
        box.show();
        server.log.LogInit(&box);
        received = 0;
        QEventLoop loop;
        allReceived = &loop;
        QTimer::singleShot(30'000, &loop, &QEventLoop::quit);
        server.peer.write(bytes);
        loop.exec();
        allReceived = nullptr;
        if (received != lines || box.blockCount() != lines + 1) {
            run.SkipWithError("chat lines were lost");
            break;
        }
    }
    run.counters["per_line"] = benchmark::Counter(double(lines), benchmark::Counter::kIsIterationInvariantRate |
                                                                   benchmark::Counter::kInvert);
}
BENCHMARK(receiveChatLines)->Arg(10'000)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char **argv)
{
    return runWidgetBenchmarks(argc, argv);
}
