// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#pragma once

// view/: the board as a person sees it. The painter (this file) draws through surfaceDrawing
// onto the board picture, the BoardSurface widget, in the drawn style (defaultStyle) or a
// bitmap style (bitmapStyle); BoardGeometry is the one rule between cells and pixels, and
// boardAccessible reads the picture to screen readers through AccessibleBoard, which the
// widget offers. Calls run one way: painter -> drawing -> widget -> accessibility. Style
// files are read in stylefiles/.

#include "core/boardCell.h"
#include "view/bitmapStyle.h"
#include "view/surfaceDrawing.h"

#include <QPointer>
#include <QString>

#include <cstdint>

class BoardSurface;
struct State;

// The board painter (modBoard): binds the board picture and paints the grid, the marks, the
// obstacles and the highlights in the drawn style or in the chosen bitmap style, whose
// images it holds.
class BoardPainter {
public:
    BoardPainter(State &state, const QString &stylesFolder);

    void AttachBoard(BoardSurface *surface);
    void RedrawBoard();
    void DrawCell(int16_t x, int16_t y);
    void HighlightCell(int16_t x, int16_t y, uint32_t colour);
    void HighlightLine(const WinningLine &line);
    void DrawEmptyCell(int16_t x, int16_t y);
    // Brings the board picture's persistent image to the screen at once.
    void RefreshBoard();
    void ReleaseStyle();

    // The bound board picture, picBoard; null until the first game binds it.
    BoardSurface *BoardPicture() const;

private:
    bool drawnStyle() const;
    // The bound picture with this painter's drawing cache; only while a picture is bound.
    surfaceDrawing::Canvas canvas();
    bool copyStyleImage(StyleImageIndex index, int16_t x, int16_t y, surfaceDrawing::RasterOp operation);
    void drawBitmapCell(int16_t x, int16_t y, uint8_t owner);
    void drawCells(const surfaceDrawing::Canvas &canvas, bool drawn);

    State &m_state;
    BitmapStyle m_style;
    QPointer<BoardSurface> m_picture;
    surfaceDrawing::DrawingCache m_drawingCache;
};
