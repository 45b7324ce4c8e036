// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

// Reads the JSON reports of the benchmark programs (--benchmark_format=json) and prints
// each figure beside its goal; exits with 1 when a goal is missed or a figure is missing.

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QLocale>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <optional>

namespace {

// One benchmark's figure: its median over the repetitions, or its one run.
struct Result {
    // Already converted from the report's own time unit, so that figures from different benchmarks
    // can be compared and divided.
    double nanoseconds = 0;
    // The JSON object the time came from, kept for the counters and error fields that single rows
    // read later.
    QJsonObject run;
};

struct Row {
    QString what;
    QString figure;
    QString goal;
    std::optional<bool> met;   // none: no goal is set
};

using Results = QHash<QString, Result>;

// "placeMark/Default/iterations:2000" and "startUpFirst/iterations:1/manual_time" name
// the same benchmarks as "placeMark/Default" and "startUpFirst".
QString plainName(QString name)
{
    // Only these settings go; a benchmark's own arguments stay, since they tell results apart:
    // "logLines/10000/iterations:1" becomes "logLines/10000". The rows look results up by the
    // shortened name, so changing a repeat count in a benchmark needs no change here.
    static const QRegularExpression settings(QStringLiteral("/(iterations|repeats):\\d+|/manual_time"));
    return name.remove(settings);
}

// Converts by the unit the report names: 2.5 with "ms" gives 2,500,000. A missing or unknown unit
// counts as nanoseconds, and a missing time reads as 0.
double nanosecondsOf(const QJsonObject &run)
{
    static const QHash<QString, double> scale = {{"ns", 1}, {"us", 1e3}, {"ms", 1e6}, {"s", 1e9}};
    return run.value(QLatin1String("real_time")).toDouble() * scale.value(run.value(QLatin1String("time_unit")).toString(), 1);
}

// addRuns stores under this key and clickDuringFloodRow reads it back, so both must build it here.
QString worstOf(const QString &name)
{
    return name + QStringLiteral("/max");
}

void addRuns(Results &results, const QJsonArray &runs)
{
    for (const QJsonValue &value : runs) {
        const QJsonObject run = value.toObject();
        // The run_name field is the same for single runs and their aggregates, whereas the name
        // field carries a suffix such as "_median" that would split them into separate keys.
        const QString name = plainName(run.value(QLatin1String("run_name")).toString());
        const QString aggregate = run.value(QLatin1String("aggregate_name")).toString();
        const bool single = run.value(QLatin1String("run_type")).toString() == QLatin1String("iteration");
        // A median wins over the repetitions it sums up; a single run stands alone. The
        // worst of the repetitions, where a benchmark reports it, goes by a name of its own.
        if (aggregate == QLatin1String("median") || (single && !results.contains(name)))
            results.insert(name, Result{nanosecondsOf(run), run});
        else if (aggregate == QLatin1String("max"))
            results.insert(worstOf(name), Result{nanosecondsOf(run), run});
    }
}

// The runs of every report that can be read; a report that cannot is named, and counts as a
// missed goal.
Results readReports(const QStringList &files, bool &allRead)
{
    Results results;
    allRead = true;
    for (const QString &path : files) {
        QFile file(path);
        QJsonParseError error;
        const QJsonDocument report = file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll(), &error) : QJsonDocument();
        if (report.isObject()) {
            addRuns(results, report.object().value(QLatin1String("benchmarks")).toArray());
            continue;
        }
        allRead = false;
        const QString why = file.error() != QFileDevice::NoError ? file.errorString() : error.errorString();
        std::fprintf(stderr, "benchTable: %s is not a report that can be read: %s\n", qPrintable(path), qPrintable(why));
    }
    return results;
}

// Picks the largest unit that keeps the number at 1 or above and prints three significant digits:
// 1,234,000 becomes "1.23 ms". Limits go through it as well, so 4e6 reads "4 ms" in the goal
// column.
QString duration(double nanoseconds)
{
    if (nanoseconds < 1e3)
        return QString::number(nanoseconds, 'g', 3) + QStringLiteral(" ns");
    if (nanoseconds < 1e6)
        return QString::number(nanoseconds / 1e3, 'g', 3) + QStringLiteral(" µs");
    if (nanoseconds < 1e9)
        return QString::number(nanoseconds / 1e6, 'g', 3) + QStringLiteral(" ms");
    return QString::number(nanoseconds / 1e9, 'g', 3) + QStringLiteral(" s");
}

QString times(double ratio)
{
    return QString::number(ratio, 'f', 2) + QStringLiteral(" ×");
}

// The verdict is false rather than empty, so an absent benchmark counts as a missed goal even in a
// row that sets none.
Row missing(const QString &what, const QString &goal)
{
    return Row{what, QStringLiteral("missing: its benchmark did not run"), goal, false};
}

// A run without the field, as a successful one may be, reads as not failed.
bool failed(const Result &result)
{
    return result.run.value(QLatin1String("error_occurred")).toBool();
}

// A benchmark that ran but gave up, with what it said.
Row failedRow(const QString &what, const Result &result, const QString &goal)
{
    return Row{what, result.run.value(QLatin1String("error_message")).toString(), goal, false};
}

// Rows ask this before they subscript: on a const QHash an absent key yields a default Result of 0
// ns, which would pass a time limit or end up as a divisor.
bool hasAll(const Results &results, std::initializer_list<QString> keys)
{
    return std::all_of(keys.begin(), keys.end(), [&](const QString &key) { return results.contains(key); });
}

Row findLineRow(const Results &results, int n)
{
    const QString what = QStringLiteral("FindLine, N = %1, 48 × 48 board").arg(n);
    // The goal's cell count follows from N: 4 gives 4 × 7 = 28 cells, 48 gives 4 × 95 = 380.
    const QString goal = QStringLiteral("≤ 2 × a bare loop over its %1 cells").arg(4 * (2 * n - 1));
    const QString key = QString::number(n);
    if (!hasAll(results, {QStringLiteral("findLine/") + key, QStringLiteral("bareLoop/") + key}))
        return missing(what, goal);
    // The subscript of a const QHash returns a copy, and binding it to this reference keeps that
    // copy alive to the end of the function.
    const Result &search = results[QStringLiteral("findLine/") + key];
    const double ratio = search.nanoseconds / results[QStringLiteral("bareLoop/") + key].nanoseconds;
    const QString figure = QStringLiteral("%1, %2 cells read, %3 the bare loop")
                               .arg(duration(search.nanoseconds))
                               .arg(search.run.value(QLatin1String("reads")).toDouble())
                               .arg(times(ratio));
    return Row{what, figure, goal, ratio <= 2};
}

// The limit is exclusive and given in nanoseconds, so 4e6 asks for less than 4 ms. A run that
// reported an error is shown as missing, because its time means nothing.
Row belowRow(const Results &results, const QString &what, const QString &key, double limitNanoseconds)
{
    const QString goal = QStringLiteral("< ") + duration(limitNanoseconds);
    if (!results.contains(key) || failed(results[key]))
        return missing(what, goal);
    const double time = results[key].nanoseconds;
    return Row{what, duration(time), goal, time < limitNanoseconds};
}

// The median of the ratios of pairs timed back to back, not the ratio of two medians.
Row logGrowthRow(const Results &results)
{
    const QString what = QStringLiteral("LogLine, 100,000 lines");
    const QString goal = QStringLiteral("≤ 12 × the 10,000 lines");
    const QString key = QStringLiteral("logLinesAfterATenth");
    if (!results.contains(key))
        return missing(what, goal);
    const double ratio = results[key].run.value(QLatin1String("ratio")).toDouble();
    return Row{what, duration(results[key].nanoseconds) + QStringLiteral(", ") + times(ratio) + QStringLiteral(" the 10,000 before it"),
               goal, ratio <= 12};
}

Row chatRow(const Results &results)
{
    const QString what = QStringLiteral("Chat, 10,000 lines received");
    const QString goal = QStringLiteral("< 1 s, none lost");
    const QString key = QStringLiteral("receiveChatLines/10000");
    if (!results.contains(key))
        return missing(what, goal);
    const Result &chat = results[key];
    // Has to come before the figure is built: "none lost" below is fixed wording, so a run that
    // gave up must show its own message instead.
    if (failed(chat))
        return failedRow(what, chat, goal);
    // The nanoseconds become seconds first: 250 ms for the 10,000 lines gives 40,000 lines/s.
    const double perSecond = 10'000 / (chat.nanoseconds / 1e9);
    return Row{what, QStringLiteral("%1 (%2 lines/s), none lost").arg(duration(chat.nanoseconds)).arg(qRound64(perSecond)),
               goal, chat.nanoseconds < 1e9};
}

QString mebibytes(double kibibytes)
{
    return QString::number(kibibytes / 1024, 'f', 1);
}

// The process's resident memory at three points of a flood of the log: it levels off when
// the last reading is within a few MiB of the one before, where keeping 4 bytes of every
// line, or every character, would add tens of MiB.
Row logMemoryRow(const Results &results, const QString &flood, const QString &key)
{
    const QString what = QStringLiteral("Log memory under a flood of %1").arg(flood);
    const QString goal = QStringLiteral("levels off: last ≤ middle + 2 MiB");
    const QString name = QStringLiteral("logMemory/") + key;
    if (!results.contains(name) || failed(results[name]))
        return missing(what, goal);
    const QJsonObject &run = results[name].run;
    QStringList readings;
    // Each reading is a pair of counters, kib_1 with lines_1 and so on. The English locale is
    // named outright so that the line counts are grouped the same way on every machine, as in
    // 1,000,000.
    for (const char *reading : {"1", "2", "3"})
        readings << QStringLiteral("+%1 MiB after %2")
                        .arg(mebibytes(run.value(QLatin1String("kib_") + reading).toDouble()))
                        .arg(QLocale(QLocale::English).toString(qRound64(run.value(QLatin1String("lines_") + reading).toDouble())));
    // Only the step from the second reading to the third is judged, in KiB, so 2048 is the goal's
    // 2 MiB. The first reading is printed but not tested, as memory may still be filling up then,
    // and a fall in memory gives a negative step, which passes.
    const double growth = run.value(QLatin1String("kib_3")).toDouble() - run.value(QLatin1String("kib_2")).toDouble();
    return Row{what, readings.join(QStringLiteral(", ")), goal, growth <= 2048};
}

// Each repetition is one flood, and its time the longest a click waited during it: the
// worst of all of them against the goal, and the median click of the median flood.
Row clickDuringFloodRow(const Results &results, const QString &flood, const QString &key)
{
    const QString what = QStringLiteral("Click during a flood of %1").arg(flood);
    const QString goal = QStringLiteral("worst < 100 ms, in Release");
    const QString name = QStringLiteral("clickDuringFlood/") + key;
    if (!results.contains(name))
        return missing(what, goal);
    const Result &typical = results[name];
    if (failed(typical))
        return failedRow(what, typical, goal);
    // A report without a "max" aggregate, such as one from a single repetition, has no entry under
    // the worst key; the typical run then stands in for the worst.
    const double worst = results.value(worstOf(name), typical).nanoseconds;
    const QString figure = QStringLiteral("worst %1, median %2 of %3 clicks; peak memory +%4 MiB")
                               .arg(duration(worst), duration(typical.run.value(QLatin1String("median_click_ns")).toDouble()))
                               .arg(qRound64(typical.run.value(QLatin1String("clicks")).toDouble()))
                               .arg(mebibytes(typical.run.value(QLatin1String("memory_growth_kib")).toDouble()));
    return Row{what, figure, goal, worst < 100e6};
}

// The click's sound beside the same samples on a bare QAudioSink: both include the latency of
// the recording that hears them.
Row soundStartRow(const Results &results)
{
    const QString what = QStringLiteral("Sound heard after a click, Walnut, PulseAudio");
    const QString goal = QStringLiteral("< 50 ms");
    const QString click = QStringLiteral("soundStart/click");
    const QString bare = QStringLiteral("soundStart/bareSink");
    if (!hasAll(results, {click, bare}))
        return missing(what, goal);
    if (failed(results[click]))
        return failedRow(what, results[click], goal);
    const QString figure = QStringLiteral("%1, a bare QAudioSink %2").arg(duration(results[click].nanoseconds), duration(results[bare].nanoseconds));
    // Only the click's time decides the verdict; the bare sink's is printed to show how much of it
    // the sound system and the recording account for.
    return Row{what, figure, goal, results[click].nanoseconds < 50e6};
}

// Games of quick play with the sounds on while a peer floods the log, each in a process of its
// own, in one run.
Row soundStressRow(const Results &results)
{
    const QString what = QStringLiteral("Quick play with sounds on during a flood, PulseAudio");
    const QString goal = QStringLiteral("no game crashes or hangs");
    const QString key = QStringLiteral("soundStress/clickStorm");
    if (!results.contains(key))
        return missing(what, goal);
    if (failed(results[key]))
        return failedRow(what, results[key], goal);
    const QJsonObject &run = results[key].run;
    const auto count = [&](const char *counter) { return qRound64(run.value(QLatin1String(counter)).toDouble()); };
    const QString figure = QStringLiteral("%1 clicks in %2 games: %3 crashed, %4 hung")
                               .arg(count("clicks"))
                               .arg(count("games"))
                               .arg(count("crashed_games"))
                               .arg(count("hung_games"));
    return Row{what, figure, goal, count("crashed_games") == 0 && count("hung_games") == 0};
}

// How much of one sound was heard when the game's sound player played it alone, beside the
// file's length and what paplay plays of the same file on the same sink.
Row soundHeardRow(const Results &results, const QString &sound)
{
    const QString what = QStringLiteral("Sound heard to its end, %1").arg(sound);
    const QString goal = QStringLiteral("the whole file, ± 2 ms");
    const QString player = QStringLiteral("soundHeard/player/") + sound;
    const QString paplay = QStringLiteral("soundHeard/paplay/") + sound;
    // Only the player's own result is required. The paplay figure is a comparison, so its absence
    // or failure prints "not run" and leaves the verdict alone.
    if (!results.contains(player))
        return missing(what, goal);
    if (failed(results[player]))
        return failedRow(what, results[player], goal);
    // This benchmark's time is itself the length of sound heard, so it compares directly with
    // file_ms: 598.5 of 600 ms is 1.5 ms short and passes, and so would 601.5.
    const double heardMs = results[player].nanoseconds / 1e6;
    const double fileMs = results[player].run.value(QLatin1String("file_ms")).toDouble();
    const QString byPaplay = results.contains(paplay) && !failed(results[paplay])
                                 ? QString::number(results[paplay].nanoseconds / 1e6, 'f', 1) + QStringLiteral(" ms")
                                 : QStringLiteral("not run");
    const QString figure = QStringLiteral("%1 of %2 ms (%3 %), paplay %4")
                               .arg(QString::number(heardMs, 'f', 1), QString::number(fileMs, 'f', 1),
                                    QString::number(fileMs > 0 ? 100 * heardMs / fileMs : 0, 'f', 0), byPaplay);
    return Row{what, figure, goal, std::abs(heardMs - fileMs) <= 2};
}

// Each name is the tail of a benchmark key, put after "soundHeard/player/" and
// "soundHeard/paplay/", so it has to match the report's spelling exactly.
QList<Row> soundHeardRows(const Results &results)
{
    QList<Row> rows;
    for (const char *sound : {"tone/5ms", "tone/150ms", "tone/600ms", "tone/2000ms", "Walnut/mark.wav", "Walnut/win.wav",
                              "Walnut/lose.wav", "Walnut/no.wav"})
        rows.append(soundHeardRow(results, QLatin1String(sound)));
    return rows;
}

// The game's start-up against a bare window, from one run of firstWindow, which starts the
// programs in turns. Held against the bare window linked with the game's Qt libraries, the
// goal is the game's own start-up; against the plain bare window, it also pays for what the
// dynamic linker loads for those libraries.
Row firstWindowRow(const Results &results, const QString &what, const QString &bareName, const QString &bareWindow,
                   double limit)
{
    const QString goal = QStringLiteral("≤ %1 × %2").arg(limit, 0, 'f', 2).arg(bareWindow);
    const QString program = QStringLiteral("firstWindow/krellum");
    const QString bare = QStringLiteral("firstWindow/") + bareName;
    if (!hasAll(results, {program, bare}))
        return missing(what, goal);
    const double ratio = results[program].nanoseconds / results[bare].nanoseconds;
    const QString figure = QStringLiteral("%1, %2 %3, %4")
                               .arg(duration(results[program].nanoseconds), bareWindow, duration(results[bare].nanoseconds),
                                    times(ratio));
    return Row{what, figure, goal, ratio <= limit};
}

QList<Row> firstWindowRows(const Results &results)
{
    return {firstWindowRow(results, QStringLiteral("Start-up to the first window mapped, X11"), QStringLiteral("linkedBareWindow"),
                           QStringLiteral("a bare window with the same Qt libraries"), 1.10),
            firstWindowRow(results, QStringLiteral("The same, against a bare Qt Widgets window"), QStringLiteral("bareWindow"),
                           QStringLiteral("a bare Qt Widgets window"), 1.30)};
}

// For figures shown without a limit: the empty verdict leaves the exit code alone, though a
// benchmark that did not run still fails the table.
Row figureRow(const Results &results, const QString &what, const QString &key)
{
    if (!results.contains(key))
        return missing(what, QStringLiteral("none set"));
    return Row{what, duration(results[key].nanoseconds), QStringLiteral("none set"), std::nullopt};
}

QList<Row> tableOf(const Results &results)
{
    QList<Row> rows = {
        findLineRow(results, 4),
        findLineRow(results, 48),
        belowRow(results, QStringLiteral("RedrawBoard, 48 × 48, Default style"), QStringLiteral("redrawBoard/Default"), 4e6),
        belowRow(results, QStringLiteral("RedrawBoard, 48 × 48, Default style, device pixel ratio 2"),
                 QStringLiteral("redrawBoard/DefaultAtRatio2"), 4e6),
        belowRow(results, QStringLiteral("RedrawBoard, 48 × 48, Walnut style"), QStringLiteral("redrawBoard/Walnut"), 8e6),
        belowRow(results, QStringLiteral("RedrawBoard, 48 × 48, Walnut style, device pixel ratio 2"),
                 QStringLiteral("redrawBoard/WalnutAtRatio2"), 8e6),
        belowRow(results, QStringLiteral("PlaceMark to the screen, Default style"), QStringLiteral("placeMark/Default"), 1e6),
        belowRow(results, QStringLiteral("PlaceMark to the screen, Default style, device pixel ratio 2"),
                 QStringLiteral("placeMark/DefaultAtRatio2"), 1e6),
        belowRow(results, QStringLiteral("PlaceMark to the screen, Walnut style"), QStringLiteral("placeMark/Walnut"), 1e6),
        belowRow(results, QStringLiteral("PlaceMark to the screen, Walnut style, device pixel ratio 2"),
                 QStringLiteral("placeMark/WalnutAtRatio2"), 1e6),
        figureRow(results, QStringLiteral("LogLine, 10,000 lines"), QStringLiteral("logLines/10000")),
        logGrowthRow(results),
        logMemoryRow(results, QStringLiteral("empty lines"), QStringLiteral("EmptyLines")),
        logMemoryRow(results, QStringLiteral("1-character lines"), QStringLiteral("OneCharacterLines")),
        logMemoryRow(results, QStringLiteral("1000-character lines"), QStringLiteral("LongLines")),
        chatRow(results),
        clickDuringFloodRow(results, QStringLiteral("100 MB of random bytes"), QStringLiteral("RandomBytes")),
        clickDuringFloodRow(results, QStringLiteral("5 million empty lines"), QStringLiteral("EmptyLines")),
        clickDuringFloodRow(results, QStringLiteral("5 million 2-byte lines"), QStringLiteral("OneCharacterLines")),
        figureRow(results, QStringLiteral("Start-up to the New game dialog, first"), QStringLiteral("startUpFirst")),
        figureRow(results, QStringLiteral("Start-up to the New game dialog, again"), QStringLiteral("startUpAgain")),
        soundStartRow(results),
        soundStressRow(results),
    };
    rows += soundHeardRows(results);
    rows += firstWindowRows(results);
    return rows;
}

QString verdict(const Row &row)
{
    if (!row.met)
        return {};
    return *row.met ? QStringLiteral("met") : QStringLiteral("MISSED");
}

// Pads while the text is still a QString, whose size counts "×", "≤" and "µ" as one each. In UTF-8
// they take two or three bytes, so a printf field width would push those rows out of line.
QString padded(const QString &text, qsizetype width)
{
    return text + QString(std::max<qsizetype>(0, width - text.size()), QLatin1Char(' '));
}

void print(const QList<Row> &rows)
{
    // The headings are a row like the others, so their lengths count towards the column widths;
    // having no verdict, they leave the last column blank.
    QList<Row> lines = {Row{QStringLiteral("Benchmark"), QStringLiteral("Figure (median)"), QStringLiteral("Goal"), {}}};
    lines += rows;
    qsizetype whatWidth = 0, figureWidth = 0, goalWidth = 0;
    for (const Row &row : lines) {
        whatWidth = std::max(whatWidth, row.what.size());
        figureWidth = std::max(figureWidth, row.figure.size());
        goalWidth = std::max(goalWidth, row.goal.size());
    }
    for (const Row &row : lines) {
        const QString line = padded(row.what, whatWidth + 2) + padded(row.figure, figureWidth + 2) +
                             padded(row.goal, goalWidth + 2) + verdict(row);
        // A row without a verdict ends in padding, which is cut off here.
        std::printf("%s\n", line.trimmed().toUtf8().constData());
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    bool allRead = false;
    const QList<Row> rows = tableOf(readReports(QCoreApplication::arguments().mid(1), allRead));
    print(rows);
    const bool allMet = std::none_of(rows.begin(), rows.end(), [](const Row &row) { return row.met == false; });
    return allMet && allRead ? 0 : 1;
}
