// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#pragma once

#include "view/accessibleBoard.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QSet>
#include <QWidget>

#include <cstdint>

struct State;

// The board picture, picBoard: a borderless opaque widget that keeps everything drawn on it
// in a persistent image and only copies that image to the screen when it is painted, so a
// drawing survives being covered. Its inner area is its whole area, measured in pixels.
//
// It also takes keyboard focus: the arrow keys move a cursor over the squares and Space or
// Enter chooses the square under it. The cursor shows only for the keyboard: once the board
// is reached with Tab or a key is used on it, and until the next click, which moves it to the
// clicked square unseen. It is drawn over the copied image, never into it, along the square's
// edges only and on no square the game has framed, so it changes no pixel the painter owns
// and hides neither a mark nor any of the game's frames.
class BoardSurface : public QWidget, public AccessibleBoard {
    Q_OBJECT
    Q_INTERFACES(AccessibleBoard)
public:
    // The persistent image is never larger than this on either side, in the screen's pixels,
    // more than any screen shows of a board: however large the window, it costs at most
    // 256 MiB. What lies beyond it shows the background.
    static constexpr int MaxImageEdge = 8192;

    // Reads the board, for its size, and the cell size from the state.
    explicit BoardSurface(const State &state, QWidget *parent = nullptr);

    // The persistent image, at the screen's device pixel ratio: drawn on in the surface's
    // pixels, it holds as many of the screen's as they cover.
    QImage &image() { return m_image; }
    const QImage &image() const { return m_image; }
    // False while there is no image to draw on: one as large as the surface could not be had.
    bool canDraw() const;

    // Clears the whole persistent image to the colour, which also fills any area the
    // surface gains when it grows.
    void setBackColor(QColor colour);
    int drawWidth() const { return m_drawWidth; }
    void setDrawWidth(int width) { m_drawWidth = width; }

    // Brings the persistent image to the screen at once.
    void refresh() { repaint(); }

    // The keyboard cursor's square, (column, row), kept within the allocated board, which
    // a new game may have made smaller; (-1, -1) while there is no board.
    QPoint cursorSquare() const;
    bool cursorShown() const { return m_cursorShown; }

    // The painter tells which squares carry a frame of the game's (a highlight, the line
    // search's), which the cursor must leave visible; a clear of the picture forgets them all.
    void noteFrame(int16_t x, int16_t y);
    void forgetFrame(int16_t x, int16_t y);

    const BoardArray &shownBoard() const override;
    BoardGeometry shownGeometry() const override;
    std::optional<QPoint> focusedSquare() const override;

signals:
    // A square chosen: any mouse button released over it, or Space or Enter pressed with the
    // cursor on it. A click may choose a square off the board, which the game refuses.
    void squareChosen(int16_t column, int16_t row);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Puts the cursor on a square, or on the nearest square of the board.
    void placeCursor(QPoint square);
    void followClick(QPoint square);
    void showCursor(bool shown);
    QSize boardSize() const;
    QPoint withinBoard(QPoint square) const;
    void drawCursor(QPainter &painter) const;
    void fitImage(QSize logicalSize);

    const State &m_state;
    QImage m_image;
    QColor m_backColor = Qt::black;   // the designed background
    int m_drawWidth = 4;              // the designed drawing width
    QPoint m_cursor;
    bool m_cursorShown = false;
    QSet<QPoint> m_framedCells;
};
