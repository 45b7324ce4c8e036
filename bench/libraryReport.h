// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QStringList>

// What a program loads by its first window against what a bare program loads: the
// difference, each shared object with its size on disk, as text for people to read.
QString libraryReport(const QString &program, const QStringList &programLibraries, const QString &bare,
                      const QStringList &bareLibraries);
