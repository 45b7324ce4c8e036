#pragma once

#include <cstdint>

class BoardSurface;

// Exposes the board picture to screen readers as a table of cells, each named by its
// column, row and content ("column 3, row 5: X"). While the board has keyboard focus the
// cell under its cursor is the focused one.
namespace boardAccessible {

void install();

// Tells assistive technology that one cell, or the whole board, has new content.
void announceCell(BoardSurface *surface, int16_t x, int16_t y);
void announceBoard(BoardSurface *surface);
// Tells assistive technology that the focus is on the cell under the keyboard cursor.
void announceFocus(BoardSurface *surface);

} // namespace boardAccessible
