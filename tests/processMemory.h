// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>

// The process's own memory as the system counts it, from /proc/self/status, in KiB; -1 where
// the system does not say.
inline qint64 processMemoryKiB(const QByteArray &field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').first().toLongLong();
    return -1;
}

// The resident memory now.
inline qint64 residentKiB()
{
    return processMemoryKiB("VmRSS");
}

// The peak resident memory since the last resetPeakMemory().
inline qint64 peakResidentKiB()
{
    return processMemoryKiB("VmHWM");
}

// Starts measuring the peak resident memory afresh.
inline void resetPeakMemory()
{
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    if (clearRefs.open(QIODevice::WriteOnly))
        clearRefs.write("5");
}

// Under AddressSanitizer, memory says little about the program: freed memory is held back to
// catch late uses. Figures are still reported there; their bounds are checked in the
// regular build.
constexpr bool memoryIsTheProgramsOwn()
{
#if defined(__SANITIZE_ADDRESS__)
    return false;
#else
    return true;
#endif
}
