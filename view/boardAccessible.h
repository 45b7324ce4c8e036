// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

class QWidget;

// Exposes the board picture to screen readers as a table of cells, each named by its
// column, row and content ("column 3, row 5: X"). While the board has keyboard focus the
// cell under its cursor is the focused one. Any widget that offers AccessibleBoard is
// read so; the functions below do nothing for any other.
namespace boardAccessible {

void install();

// Tells assistive technology that one cell, or the whole board, has new content.
void announceCell(QWidget *surface, int16_t x, int16_t y);
void announceBoard(QWidget *surface);
// Tells assistive technology that the focus is on the cell under the keyboard cursor.
void announceFocus(QWidget *surface);

} // namespace boardAccessible
