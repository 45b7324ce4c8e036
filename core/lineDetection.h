#pragma once

#include "boardCell.h"

#include <cstdint>

namespace modGame {

// Whether the mark just placed at (x, y) completes a line of CellsToWin marks of its owner.
WinningLine FindLine(int16_t x, int16_t y);

} // namespace modGame
