// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

struct State;

namespace surfaceDrawing {
struct Canvas;
}

// The drawn style: grid lines, marks, obstacles and frames in the palette's colours, with
// the current CellSize and PenWidth. A bitmap style falls back on these drawings for any
// image that could not be loaded.
namespace defaultStyle {

void grid(const surfaceDrawing::Canvas &canvas, const State &state);
void emptyCell(const surfaceDrawing::Canvas &canvas, const State &state, int16_t x, int16_t y);
// The X of owner 0, the O of owner 1, the block of an obstacle; nothing for other owners.
void content(const surfaceDrawing::Canvas &canvas, const State &state, int16_t x, int16_t y, uint8_t owner);
void frame(const surfaceDrawing::Canvas &canvas, const State &state, int16_t x, int16_t y, uint32_t colour);

} // namespace defaultStyle
