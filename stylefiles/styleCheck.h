// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#pragma once

#include "stylefiles/styleFile.h"

#include <QString>
#include <QStringList>

// What the game will do with each of the nine files of a style folder, for the people who
// make styles: a style's failures stay silent in the game, so this is where they can learn
// of them. It reads the files with the very loader and checks the game uses.
struct StyleReport {
    // One a file, in the order of the style's files; then how many are used, and, when one
    // is not, how to make one that is.
    QStringList lines;
    bool everyFileUsed = true;
};

StyleReport checkStyle(const QString &folder);

// Whether a folder can be checked: None when it is one the system lets us look into,
// NotRegularFile when it is something else, or the fault that the system gave for its path.
StyleFileFault styleFolderFault(const QString &folder);

// What a fault of a style file or folder is, as the report words it ("path too long").
QString styleFileFaultText(StyleFileFault fault);
