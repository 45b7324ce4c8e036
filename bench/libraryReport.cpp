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

QString summary(const QString &name, const QStringList &paths)
{
    return QStringLiteral("%1: %2 shared objects, %3 KiB").arg(name).arg(paths.size()).arg(totalKibibytes(paths));
}

// Works on its own copy of the list and keeps the order. Paths are compared as exact strings, so a
// library loaded from two different places counts as a difference on both sides.
QStringList without(QStringList paths, const QStringList &others)
{
    paths.removeIf([&](const QString &path) { return others.contains(path); });
    return paths;
}

} // namespace

QString libraryReport(const QString &program, const QStringList &programLibraries, const QString &bare,
                      const QStringList &bareLibraries)
{
    // The same subtraction both ways; objects mapped by both programs appear only in the two
    // summaries.
    const QStringList extra = without(programLibraries, bareLibraries);
    const QStringList missing = without(bareLibraries, programLibraries);
    return QStringLiteral("Shared objects mapped when the first window is mapped (/proc/PID/maps).\n") +
           summary(program, programLibraries) + QStringLiteral("; ") + summary(bare, bareLibraries) +
           QStringLiteral(".\n\nOnly %1 (%2 KiB):\n").arg(program).arg(totalKibibytes(extra)) + listOf(extra) +
           QStringLiteral("\nOnly %1:\n").arg(bare) + listOf(missing);
}
