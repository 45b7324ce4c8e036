// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QStringList>

// "Version major.minor Build patch", read from the project's dotted version as CMake states
// it, so that a new version needs no test changed.
inline QString projectVersionText()
{
    const QStringList parts = QStringLiteral(KRELLUM_PROJECT_VERSION).split(u'.');
    return QStringLiteral("Version %1.%2 Build %3").arg(parts.value(0), parts.value(1), parts.value(2));
}
