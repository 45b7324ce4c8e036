#pragma once

#include <cstdint>

class QWidget;

// Exposes the board picture to screen readers as a table of cells, each named by its
// column, row and content ("column 3, row 5: X").
namespace boardAccessible {

void install();

// Tells assistive technology that one cell, or the whole board, has new content.
void announceCell(QWidget *surface, int16_t x, int16_t y);
void announceBoard(QWidget *surface);

} // namespace boardAccessible
