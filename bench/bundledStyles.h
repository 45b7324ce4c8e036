// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

// The styles the build makes, in the folder it writes them to beside the game, for the
// parts of the program that read styles.
inline QString bundledStylesFolder()
{
    return QStringLiteral(KRELLUM_STYLES_DIR);
}
