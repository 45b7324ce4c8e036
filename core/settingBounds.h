// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#pragma once

#include "core/numbers.h"

#include <QString>

#include <cstdint>

// The bounds of what a player chooses for a game, each written once: the New game dialog
// holds its boxes within them, the connection refuses a port outside them and the command
// line's help names them.
namespace settingBounds {

inline constexpr int16_t SmallestBoard = 1;
inline constexpr int16_t LargestBoard = 48;
inline constexpr int16_t FewestCellsToWin = 1;   // the most is the board's size
inline constexpr int16_t FewestObstacles = 0;    // the most is obstacleLimit(size)
inline constexpr double ObstacleShare = 0.9;     // of the squares, before rounding
inline constexpr int32_t LowestPort = 0;
inline constexpr int32_t HighestPort = 65535;

// The most obstacles a board of the given size takes, rounded half to even: 58 for 8, 22 for 5.
// Rounding leaves a square to play on from size 3 up; boards of size 1 and 2 can be blocked
// whole (1 of 1, 4 of 4), and their game then refuses every square.
inline double obstacleLimit(double boardSize)
{
    return roundHalfEven(boardSize * boardSize * ObstacleShare);
}

inline bool isPort(int32_t port)
{
    return port >= LowestPort && port <= HighestPort;
}

// "1 to 48 squares a side"
QString boardSizeText();
// "0 to 65535"
QString portText();

} // namespace settingBounds
