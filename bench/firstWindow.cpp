// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

// Measures, from outside, the time from a program's exec to its first top-level window
// mapped, on a private Xvfb display, against bare Qt windows: all start in turns, so that
// each meets the same machine, and each is killed once its window is mapped. Writes every
// run and the medians as a Google Benchmark JSON report, and the shared objects each had
// loaded by then.
// Usage: firstWindow REPORT.json LIBRARIES.txt PROGRAM BARE_PROGRAM...
//        (the bare programs from the one that loads the most to the barest)

#include "benchmarkReport.h"
#include "childProcess.h"
#include "libraryReport.h"
#include "loadedLibraries.h"
#include "mapWatch.h"
#include "privateDisplay.h"

#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace {

using namespace std::chrono_literals;

// The first round fills the page cache and is not counted.
constexpr int WarmUpRounds = 1;
constexpr int MeasuredRounds = 101;
constexpr auto LongestStart = 10s;
constexpr auto LongestEnd = 5s;

struct Program {
    QString path;
    MeasuredRuns runs;
    QStringList libraries;   // as of its last first window
};

Program programAt(const QString &path)
{
    return {path, {QStringLiteral("firstWindow/") + QFileInfo(path).fileName(), {}}, {}};
}

// What every program started here sees: the private display, Qt on X11, and no session
// bus, since the first Qt program would otherwise start a dbus-daemon that outlives it.
void useDisplay(const QString &display)
{
    setenv("DISPLAY", display.toLocal8Bit().constData(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent", 1);
}

// Starts the program once and kills it as soon as its first window is mapped; returns the
// milliseconds from the start to the map.
double startOnce(MapWatch &watch, Program &program)
{
    watch.forgetEarlierEvents();
    const auto start = MapWatch::Clock::now();
    ChildProcess child({program.path});
    const std::optional<MapWatch::Mapped> mapped = watch.waitForMap(start + LongestStart);
    if (!mapped)
        throw std::runtime_error(program.path.toStdString() + " mapped no window within " +
                                 std::to_string(LongestStart.count()) + " s");
    program.libraries = loadedLibraries(child.pid());
    child.kill();
    // Its windows are destroyed once the server has seen the client go; the next program
    // starts on a display without them.
    if (!watch.waitForDestroy(mapped->window, MapWatch::Clock::now() + LongestEnd))
        throw std::runtime_error(program.path.toStdString() + "'s window outlived it by " +
                                 std::to_string(LongestEnd.count()) + " s");
    return std::chrono::duration<double, std::milli>(mapped->when - start).count();
}

void measureInTurns(MapWatch &watch, QList<Program> &programs)
{
    for (int round = 0; round < WarmUpRounds + MeasuredRounds; ++round) {
        for (Program &program : programs) {
            const double milliseconds = startOnce(watch, program);
            if (round >= WarmUpRounds)
                program.runs.milliseconds += milliseconds;
        }
    }
}

void write(const QString &path, const QByteArray &contents)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(contents) != contents.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

void writeReports(const QString &executable, const QString &report, const QString &libraries,
                  const QList<Program> &programs)
{
    QList<MeasuredRuns> runs;
    QList<LoadedLibraries> loaded;
    for (const Program &program : programs) {
        runs << program.runs;
        loaded << LoadedLibraries{QFileInfo(program.path).fileName(), program.libraries};
    }
    write(report, benchmarkReport(executable, runs).toJson());
    write(libraries, libraryReport(loaded).toUtf8());
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 5) {
        std::fprintf(stderr, "Usage: %s REPORT.json LIBRARIES.txt PROGRAM BARE_PROGRAM...\n", argv[0]);
        return 2;
    }
    try {
        QList<Program> programs;
        for (int argument = 3; argument < argc; ++argument)
            programs << programAt(QString::fromLocal8Bit(argv[argument]));
        PrivateDisplay display;
        useDisplay(display.name());
        MapWatch watch(display.name());
        measureInTurns(watch, programs);
        writeReports(QString::fromLocal8Bit(argv[0]), QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]),
                     programs);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "firstWindow: %s\n", error.what());
        return 1;
    }
    return 0;
}
