#include "boardPainter.h"

#include "boardSurface.h"
#include "defaultStyle.h"
#include "drawnStyle.h"
#include "modDefs.h"
#include "numbers.h"
#include "styleImages.h"

#include <optional>

namespace modBoard {

QPointer<BoardSurface> BoardPicture;

namespace {

using surfaceDrawing::RasterOp;

void computeMetrics(int innerHeight)
{
    Metrics &metrics = state.metrics;
    metrics.CellSize = int16_t(roundHalfEven(double(innerHeight) / state.settings.BoardHeight));
    metrics.PenWidth = int16_t(roundHalfEven(metrics.CellSize / 32.0 + 1));
}

// Only cells the board really has are read: a repaint never trusts the settings' size.
bool occupied(int16_t x, int16_t y)
{
    const BoardArray &board = state.field.Board;
    return board.contains(x, y) && board(x, y).Occupied;
}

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

void drawBitmapCell(int16_t x, int16_t y, uint8_t owner)
{
    DrawEmptyCell(x, y);
    const std::optional<StyleImageIndex> image = contentImage(owner);
    if (image && !copyStyleImage(*image, x, y, RasterOp::SourceCopy))
        defaultStyle::content(*BoardPicture, x, y, owner);
}

// Every occupied cell in the drawn style, every cell in a bitmap style, column by column.
// In the drawn style the grid just drawn already is every cell's empty frame, so only the
// contents are added: drawing each cell's frame again would change no pixel and costs
// most of a full board's time.
void drawCells(BoardSurface &surface, bool drawnStyle)
{
    const BoardArray &board = state.field.Board;
    for (int16_t x = 0; x < state.settings.BoardWidth; ++x) {
        for (int16_t y = 0; y < state.settings.BoardHeight; ++y) {
            if (!occupied(x, y)) {
                if (!drawnStyle)
                    DrawEmptyCell(x, y);
            } else if (drawnStyle) {
                defaultStyle::content(surface, x, y, board(x, y).Owner);
            } else {
                drawBitmapCell(x, y, board(x, y).Owner);
            }
        }
    }
}

void drawBoard(BoardSurface &surface)
{
    const surfaceDrawing::PaintingBatch batch(surface);
    const bool drawnStyle = drawnStyleChosen();
    if (drawnStyle)
        defaultStyle::grid(surface);
    drawCells(surface, drawnStyle);
}

} // namespace

void AttachBoard(BoardSurface *surface)
{
    if (!surface)
        return;
    BoardPicture = surface;
    // The style is read again at every new game, so a changed folder shows then.
    if (!drawnStyleChosen())
        LoadStyle(state.settings.StyleName);
}

void RedrawBoard()
{
    // While a new game is set up the settings already describe a board that does not
    // exist yet: the old picture stays as it is until the new board is there.
    if (!BoardPicture || state.game.settingUp)
        return;
    BoardSurface &surface = *BoardPicture;
    computeMetrics(surface.height());
    surfaceDrawing::clear(surface, state.palette.BackColor);
    surface.setDrawWidth(state.metrics.PenWidth);
    drawBoard(surface);
    if (state.game.WinLine.Found)
        HighlightLine(state.game.WinLine);
}

void DrawCell(int16_t x, int16_t y)
{
    const BoardArray &board = state.field.Board;
    if (!BoardPicture || !board.contains(x, y))
        return;
    const uint8_t owner = board(x, y).Owner;
    if (!drawnStyleChosen()) {
        drawBitmapCell(x, y, owner);
        return;
    }
    defaultStyle::emptyCell(*BoardPicture, x, y);
    defaultStyle::content(*BoardPicture, x, y, owner);
}

void HighlightCell(int16_t x, int16_t y, uint32_t colour)
{
    if (!BoardPicture)
        return;
    if (drawnStyleChosen() || !copyStyleImage(HighlightImage, x, y, RasterOp::SourceAnd))
        defaultStyle::frame(*BoardPicture, x, y, colour);
}

void HighlightLine(const WinningLine &line)
{
    if (!BoardPicture)
        return;
    int16_t x = int16_t(line.EndX - line.DirX);
    int16_t y = int16_t(line.EndY - line.DirY);
    for (int16_t k = 0; k < state.settings.CellsToWin; ++k) {
        x = int16_t(x + line.DirX);
        y = int16_t(y + line.DirY);
        HighlightCell(x, y, state.palette.HighlightColor);
    }
    BoardPicture->refresh();
}

void refreshBoard()
{
    if (BoardPicture)
        BoardPicture->refresh();
}

} // namespace modBoard
