#pragma once

#include <QString>
#include <QStringList>

// What the game will do with each of the nine files of a style folder, for the people who
// make styles: a style's failures stay silent in the game, so this is where they can learn
// of them. It reads the files with the very loader and checks the game uses.
struct StyleReport {
    QStringList lines;   // one a file, in the order of the style's files
    bool everyFileUsed = true;
};

StyleReport checkStyle(const QString &folder);
