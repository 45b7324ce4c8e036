// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

// What occupies a cell: a player's index (0 or 1) or an obstacle.
inline constexpr uint8_t ObstacleOwner = 255;

struct BoardCell {
    bool Occupied = false;
    uint8_t Owner = 0;   // meaningful only while Occupied

    bool operator==(const BoardCell &) const = default;
};

// A line of equal marks: cells (EndX + k*DirX, EndY + k*DirY), k = 0 .. CellsToWin-1.
struct WinningLine {
    int16_t DirX = 0;
    int16_t DirY = 0;
    bool Found = false;
    int16_t EndX = 0;
    int16_t EndY = 0;

    bool operator==(const WinningLine &) const = default;
};
