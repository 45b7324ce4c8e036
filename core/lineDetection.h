// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#pragma once

#include "core/boardCell.h"

#include <cstdint>

class GameHost;
struct State;

namespace modGame {

// Whether the mark just placed at (x, y) completes a line of CellsToWin marks of its owner.
// With DebugRowChecking on, every cell it examines is framed on the board as it goes.
WinningLine FindLine(const State &state, GameHost &host, int16_t x, int16_t y);

} // namespace modGame
