// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#include "libraryReport.h"

#include <QFileInfo>

namespace {

qint64 kibibytesOf(const QString &path)
{
    // Rounds up to whole KiB: 1 byte gives 1, 1024 give 1 and 1025 give 2. A file that no longer
    // exists has size 0 and counts as 0.
    return (QFileInfo(path).size() + 1023) / 1024;
}

// Adds the sizes after rounding, so the total equals the sum of the figures listOf prints.
qint64 totalKibibytes(const QStringList &paths)
{
    qint64 total = 0;
    for (const QString &path : paths)
        total += kibibytesOf(path);
    return total;
}

QString listOf(const QStringList &paths)
{
    if (paths.isEmpty())
        return QStringLiteral("  none\n");
    QString text;
    for (const QString &path : paths)
        text += QStringLiteral("  %1  %2 KiB\n").arg(path).arg(kibibytesOf(path));
    return text;
}

QString summary(const LoadedLibraries &loaded)
{
    return QStringLiteral("%1: %2 shared objects, %3 KiB")
        .arg(loaded.program)
        .arg(loaded.libraries.size())
        .arg(totalKibibytes(loaded.libraries));
}

// Works on its own copy of the list and keeps the order. Paths are compared as exact strings, so a
// library loaded from two different places counts as a difference on both sides.
QStringList without(QStringList paths, const QStringList &others)
{
    paths.removeIf([&](const QString &path) { return others.contains(path); });
    return paths;
}

QString difference(const LoadedLibraries &program, const LoadedLibraries &barer)
{
    const QStringList extra = without(program.libraries, barer.libraries);
    const QStringList missing = without(barer.libraries, program.libraries);
    return QStringLiteral("\nOnly %1, not %2 (%3 KiB):\n").arg(program.program, barer.program).arg(totalKibibytes(extra)) +
           listOf(extra) + QStringLiteral("\nOnly %1, not %2:\n").arg(barer.program, program.program) + listOf(missing);
}

} // namespace

QString libraryReport(const QList<LoadedLibraries> &programs)
{
    QStringList summaries;
    for (const LoadedLibraries &loaded : programs)
        summaries << summary(loaded);
    QString report = QStringLiteral("Shared objects mapped when the first window is mapped (/proc/PID/maps).\n") +
                     summaries.join(QStringLiteral("; ")) + QStringLiteral(".\n");
    for (qsizetype next = 1; next < programs.size(); ++next)
        report += difference(programs[next - 1], programs[next]);
    return report;
}
