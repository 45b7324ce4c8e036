// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#include "loadedLibraries.h"

#include <QFile>
#include <QRegularExpression>

QStringList loadedLibraries(pid_t pid)
{
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    if (!maps.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    // The path is the sixth column; "libfoo.so" and "libfoo.so.6.4.2" are shared objects.
    static const QRegularExpression sharedObject(QStringLiteral("^\\S+ \\S+ \\S+ \\S+ \\S+\\s+(/\\S+\\.so(\\.[\\d.]+)?)$"));
    QStringList paths;
    for (const QString &line : QString::fromLocal8Bit(maps.readAll()).split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch match = sharedObject.match(line);
        if (match.hasMatch())
            paths += match.captured(1);
    }
    paths.removeDuplicates();
    paths.sort();
    return paths;
}
