// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#pragma once

#include "ui/modLog.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <algorithm>

// Writes `count` copies of `line` to the log as a flood from a peer reaches it: a pass of the
// network module takes up to 1024 lines or 64 KiB, and logs them in one call, with the event
// loop's work (layout, painting) between passes.
inline void floodLog(MessageLog &log, const QString &line, qint64 count)
{
    const qint64 linesPerPass = std::clamp<qint64>(64 * 1024 / (line.size() + 1), 1, 1024);
    const QString pass = QStringList(int(linesPerPass), line).join(QLatin1Char('\n'));
    for (qint64 written = 0; written < count; written += linesPerPass) {
        const qint64 lines = std::min(linesPerPass, count - written);
        log.LogLine(lines == linesPerPass ? pass : QStringList(int(lines), line).join(QLatin1Char('\n')));
        QCoreApplication::processEvents();
    }
}
