// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

// The folder that holds the style folders, for a program in programFolder: "styles" beside
// the executable when it exists (a build tree), otherwise ../share/krellum/styles beside its
// bin folder (an installed program). The program chooses it once, at start, so that the
// style list, the images and the sounds agree.
QString findStylesFolder(const QString &programFolder);

// Where a file of a style lies.
QString styleFilePath(const QString &stylesFolder, const QString &style, const QString &file);
