// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The shared objects a program has loaded by its first window.
struct LoadedLibraries {
    QString program;
    QStringList libraries;
};

// What each program loads by its first window against the next, barer one: the difference,
// each shared object with its size on disk, as text for people to read.
QString libraryReport(const QList<LoadedLibraries> &programs);
