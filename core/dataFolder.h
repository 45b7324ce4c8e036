// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

// A folder of the game's data, for a program in programFolder: the folder of that name beside
// the executable when it exists (a build tree), otherwise ../share/krellum/<name> beside its
// bin folder (an installed program).
QString findDataFolder(const QString &programFolder, const QString &name);
