// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#include "view/boardPainter.h"

#include "core/modDefs.h"
#include "view/boardGeometry.h"
#include "view/boardSurface.h"
#include "view/defaultStyle.h"
#include "core/drawnStyle.h"

#include <optional>

namespace {

using surfaceDrawing::RasterOp;

// The image that shows an owner's content; owners without content have none.
std::optional<StyleImageIndex> contentImage(uint8_t owner)
{
    switch (owner) {
    case 0: return XImage;
    case 1: return OImage;
    case ObstacleOwner: return ObstacleImage;
    default: return std::nullopt;
    }
}

} // namespace

BoardPainter::BoardPainter(State &state, const QString &stylesFolder)
    : m_state(state)
    , m_style(stylesFolder)
{
}

BoardSurface *BoardPainter::BoardPicture() const
{
    return m_picture;
}

bool BoardPainter::drawnStyle() const
{
    return drawnStyleChosen(m_state.settings);
}

surfaceDrawing::Canvas BoardPainter::canvas()
{
    return {*m_picture, m_drawingCache};
}

void BoardPainter::AttachBoard(BoardSurface *surface)
{
    if (!surface)
        return;
    m_picture = surface;
    // The style is read again at every new game, so a changed folder shows then.
    if (!drawnStyle())
        m_style.LoadStyle(m_state.settings.StyleName, surfaceDrawing::toQColor(m_state.palette.BackColor));
}

void BoardPainter::RedrawBoard()
{
    // While a new game is set up there is no board: the old picture stays as it is until
    // the new board is there.
    if (!m_picture || m_state.field.Board.isEmpty())
        return;
    const surfaceDrawing::Canvas picture = canvas();
    fitCellsToPicture(m_state, picture.surface.height());
    surfaceDrawing::clear(picture, m_state.palette.BackColor);
    picture.surface.setDrawWidth(m_state.metrics.PenWidth);
    {
        const surfaceDrawing::PaintingBatch batch(picture);
        const bool drawn = drawnStyle();
        if (drawn)
            defaultStyle::grid(picture, m_state);
        drawCells(picture, drawn);
    }
    if (m_state.game.WinLine.Found)
        HighlightLine(m_state.game.WinLine);
}

// Every occupied cell in the drawn style, every cell in a bitmap style, column by column.
// In the drawn style the grid just drawn already is every cell's empty frame, so only the
// contents are added: drawing each cell's frame again would change no pixel and costs
// most of a full board's time.
void BoardPainter::drawCells(const surfaceDrawing::Canvas &picture, bool drawn)
{
    const BoardArray &board = m_state.field.Board;
    for (int16_t x = 0; x < board.width(); ++x) {
        for (int16_t y = 0; y < board.height(); ++y) {
            if (!board(x, y).Occupied) {
                if (!drawn)
                    DrawEmptyCell(x, y);
            } else if (drawn) {
                defaultStyle::content(picture, m_state, x, y, board(x, y).Owner);
            } else {
                drawBitmapCell(x, y, board(x, y).Owner);
            }
        }
    }
}

void BoardPainter::DrawCell(int16_t x, int16_t y)
{
    const BoardArray &board = m_state.field.Board;
    if (!m_picture || !board.contains(x, y))
        return;
    const uint8_t owner = board(x, y).Owner;
    m_picture->forgetFrame(x, y);   // the cell is drawn afresh, its frame gone
    if (!drawnStyle()) {
        drawBitmapCell(x, y, owner);
        return;
    }
    defaultStyle::emptyCell(canvas(), m_state, x, y);
    defaultStyle::content(canvas(), m_state, x, y, owner);
}

void BoardPainter::drawBitmapCell(int16_t x, int16_t y, uint8_t owner)
{
    DrawEmptyCell(x, y);
    const std::optional<StyleImageIndex> image = contentImage(owner);
    if (image && !copyStyleImage(*image, x, y, RasterOp::SourceCopy))
        defaultStyle::content(canvas(), m_state, x, y, owner);
}

void BoardPainter::DrawEmptyCell(int16_t x, int16_t y)
{
    if (m_picture && !copyStyleImage(CellImage, x, y, RasterOp::SourceCopy))
        defaultStyle::emptyCell(canvas(), m_state, x, y);
}

void BoardPainter::HighlightCell(int16_t x, int16_t y, uint32_t colour)
{
    if (!m_picture)
        return;
    if (drawnStyle() || !copyStyleImage(HighlightImage, x, y, RasterOp::SourceAnd))
        defaultStyle::frame(canvas(), m_state, x, y, colour);
    m_picture->noteFrame(x, y);
}

void BoardPainter::HighlightLine(const WinningLine &line)
{
    if (!m_picture)
        return;
    int16_t x = int16_t(line.EndX - line.DirX);
    int16_t y = int16_t(line.EndY - line.DirY);
    for (int16_t k = 0; k < m_state.settings.CellsToWin; ++k) {
        x = int16_t(x + line.DirX);
        y = int16_t(y + line.DirY);
        HighlightCell(x, y, m_state.palette.HighlightColor);
    }
    m_picture->refresh();
}

void BoardPainter::RefreshBoard()
{
    if (m_picture)
        m_picture->refresh();
}

void BoardPainter::ReleaseStyle()
{
    m_style.ReleaseStyle();
}

// Stretches image index onto cell (x, y); false, drawing nothing, when that image is null
// so that the caller can draw the cell's content itself.
bool BoardPainter::copyStyleImage(StyleImageIndex index, int16_t x, int16_t y, RasterOp operation)
{
    const QImage &image = m_style.image(index);
    if (image.isNull())
        return false;
    const QRect cell = BoardGeometry::of(m_state).rect(x, y);
    surfaceDrawing::stretchCopy(canvas(), image, m_style.imageSize(), cell, operation);
    return true;
}
