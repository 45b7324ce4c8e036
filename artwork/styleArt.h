// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#pragma once

// artwork/: the build-time program that draws and synthesises the bundled styles into the
// styles folder beside the program; the game itself never links it.

#include <QByteArray>
#include <QImage>
#include <QString>

// Everything one bundled style folder holds, made by code: five 140 x 140 bitmaps and
// four wave files.
struct StyleArt {
    QString name;
    QImage cell;
    QImage x;
    QImage o;
    QImage obstacle;
    QImage highlight;   // combined with the cell by bitwise AND: white keeps, black blackens
    QByteArray mark;
    QByteArray win;
    QByteArray lose;
    QByteArray no;
};

inline constexpr int artEdge = 140;

StyleArt walnutStyle();
StyleArt neonStyle();
StyleArt contrastStyle();
