#pragma once

#include "boardCell.h"

#include <QPointer>

#include <cstdint>

class BoardSurface;

// The board painter: binds the board picture and paints the grid, the marks, the
// obstacles and the highlights in the drawn style or in the chosen bitmap style.
namespace modBoard {

// The bound board picture, picBoard; null until the first game binds it.
extern QPointer<BoardSurface> BoardPicture;

void AttachBoard(BoardSurface *surface);
void RedrawBoard();
void DrawCell(int16_t x, int16_t y);
void HighlightCell(int16_t x, int16_t y, uint32_t colour);
void HighlightLine(const WinningLine &line);

// Brings the board picture's persistent image to the screen at once.
void refreshBoard();

} // namespace modBoard
