// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

// The main window's layout: the board fills the height left by the log, the status frame
// takes the width the board leaves, and the log and the message line run along the bottom.
// Everything is worked out in twips, in 32-bit arithmetic: a tall window with a large
// board makes the board's width in twips (squares x cell size x 15) exceed 16 bits.

#include "ui/frmMain.h"

#include "core/cellMetrics.h"
#include "core/modDefs.h"
#include "core/settingBounds.h"
#include "ui/twips.h"
#include "view/boardGeometry.h"
#include "view/boardSurface.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <algorithm>
#include <array>
#include <tuple>

namespace {

// One pass rarely settles the window, since it reads the cell size and the status frame
// as the pass before left them; three passes do, and the fourth finds nothing to change.
constexpr int MaxLayoutPasses = 6;

// The status frame's width in the smallest window as designed: 6000 twips less the board of
// 8 squares of 24 px and the 390 twips of margins.
constexpr int32_t DesignedSmallestStatusWidth = 6000 - 8 * 24 * TwipsPerPixel - 390;

int32_t leftOf(const QWidget *widget) { return twips(widget->x()); }
int32_t topOf(const QWidget *widget) { return twips(widget->y()); }
int32_t widthOf(const QWidget *widget) { return twips(widget->width()); }
int32_t heightOf(const QWidget *widget) { return twips(widget->height()); }

// Qt would clamp a negative size to zero; the layout skips such a step instead.
void setWidth(QWidget *widget, int32_t width)
{
    if (width >= 0)
        widget->resize(pixels(width), widget->height());
}

void setHeight(QWidget *widget, int32_t height)
{
    if (height >= 0)
        widget->resize(widget->width(), pixels(height));
}

void setLeft(QWidget *widget, int32_t left)
{
    widget->move(pixels(left), widget->y());
}

void setTop(QWidget *widget, int32_t top)
{
    widget->move(widget->x(), pixels(top));
}

int32_t boardWidthInTwips(const State &state)
{
    return int32_t(state.settings.BoardWidth) * state.metrics.CellSize * TwipsPerPixel;
}

} // namespace

int32_t frmMain::outerWidth() const
{
    return twips(centralWidget()->width()) + FrameWidthTwips;
}

int32_t frmMain::outerHeight() const
{
    return twips(centralWidget()->height()) + FrameHeightTwips;
}

// The status frame is never narrower than in the smallest window as designed, 6000 twips wide
// with the 8 x 8 board of 24 px squares: 182 px, which at the designed font shows both
// captions and the switch whole and a name of a dozen characters in the player's box. At a
// larger font it is as wide as those need, with the margin the design leaves on the right.
int32_t frmMain::smallestStatusWidth() const
{
    const auto rightOf = [](const QWidget *widget) { return twips(widget->x() + widget->width()); };
    const int nameBoxFrame = lblCurrentPlayer->width() - lblCurrentPlayer->contentsRect().width();
    const int dozenCharacters = 12 * lblCurrentPlayer->fontMetrics().averageCharWidth() + nameBoxFrame;
    const int32_t needed = std::max({rightOf(chkDebugRow), rightOf(lblCurrentPlayerStat), rightOf(lblCurrentTurnStat),
                                     rightOf(lblCurrentTurn), leftOf(lblCurrentPlayer) + twips(dozenCharacters)}) +
                           180;
    return std::max(DesignedSmallestStatusWidth, needed);
}

// How far a message line and caption grown for a larger font reach below their designed
// bottoms (log bottom + 345 twips); the status frame and the board give up that height.
int32_t frmMain::messageLineGrowth() const
{
    return std::max({0, 30 + heightOf(txtCommand) - 345, 90 + heightOf(lblChat) - 345});
}

// Grows the controls whose text needs more height, and keeps the window no smaller than lets
// the status frame hold its rows above its switch, a gap apart, with the switch's designed
// margin below it, and lets it keep its smallest width beside a board of the largest size
// in squares of a pixel: the designed minimum, unless the font is very large.
void frmMain::fitSmallestSize()
{
    m_heights.fit();
    int32_t rows = 0;
    for (const QWidget *row : {lblCurrentPlayerStat, lblCurrentPlayer, lblCurrentTurnStat, lblCurrentTurn})
        rows = std::max(rows, topOf(row) + heightOf(row));
    const int32_t smallestStatus = rows + twips(CaptionRows::Gap) + heightOf(chkDebugRow) + 225;
    const int32_t smallestClient = smallestStatus + 2610 - FrameHeightTwips + messageLineGrowth();
    centralWidget()->setMinimumHeight(std::max(pixels(5610 - FrameHeightTwips), pixels(smallestClient)));
    const int32_t beside = smallestStatusWidth() + 390 - FrameWidthTwips + twips(settingBounds::LargestBoard);
    centralWidget()->setMinimumWidth(std::max(pixels(6000 - FrameWidthTwips), pixels(beside)));
}

// The board as designed fills the picture, which is as tall as the status frame. Where that
// board leaves the frame beside it narrower than its smallest width, the board gives way: it
// gets the largest cell size whose squares leave the frame that width, and the picture is as
// tall as those squares. Widening the window then widens the frame until the next cell size
// fits, and never makes it narrower than its smallest width.
int32_t frmMain::boardHeightInTwips(int32_t designedHeight) const
{
    const int32_t rows = m_state.settings.BoardWidth;
    const int32_t designedCell = cellMetrics(pixels(designedHeight), rows).CellSize;
    const int32_t room = outerWidth() - 390 - smallestStatusWidth();
    if (rows * designedCell * TwipsPerPixel <= room)
        return designedHeight;
    return twips(std::max(1, pixels(room) / rows) * rows);
}

// The smallest outer size is the window's minimum size, which Form_Paint holds before
// it lays out, so no pass needs to enlarge the window itself.
void frmMain::layOut()
{
    for (int pass = 0; pass < MaxLayoutPasses; ++pass) {
        if (!layOutPass())
            return;
    }
}

// One pass of the layout; true when it moved or sized anything or changed the metrics.
bool frmMain::layOutPass()
{
    const auto snapshot = [this] {
        return std::tuple{std::array{picBoard->geometry(), framStatus->geometry(), lblCurrentPlayer->geometry(),
                                     chkDebugRow->geometry(), rtfLog->geometry(), txtCommand->geometry(),
                                     lblChat->geometry()},
                          m_state.metrics.CellSize, m_state.metrics.PenWidth};
    };
    const auto before = snapshot();

    // The picture's width, place and designed height read the cell size and the status frame
    // as the pass before left them; the frame changes only further down.
    const int32_t designedBoardHeight = heightOf(framStatus) - 60;
    setWidth(picBoard, boardWidthInTwips(m_state));
    setLeft(picBoard, widthOf(framStatus) + 210);
    setHeight(picBoard, boardHeightInTwips(designedBoardHeight));
    fitCellsToPicture(m_state, picBoard->height());
    setWidth(framStatus, outerWidth() - boardWidthInTwips(m_state) - 390);
    setHeight(framStatus, outerHeight() - 2610 - messageLineGrowth());
    // The name box and the message line keep their right edges where the design has them
    // (frame width - 1560 and log width - caption width - 225, from their designed left
    // edges), also when a grown caption has moved them right.
    setWidth(lblCurrentPlayer, widthOf(framStatus) - 180 - leftOf(lblCurrentPlayer));
    // The switch keeps its designed bottom (360 - 195 twips above the frame's end) when it grows.
    setTop(chkDebugRow, topOf(framStatus) + heightOf(framStatus) - 165 - heightOf(chkDebugRow));
    setTop(rtfLog, designedBoardHeight + 120);   // where the designed board ends, also below a smaller one
    setWidth(rtfLog, outerWidth() - 225);
    setWidth(txtCommand, leftOf(rtfLog) + widthOf(rtfLog) - leftOf(txtCommand));
    setTop(txtCommand, topOf(rtfLog) + heightOf(rtfLog) + 30);
    setTop(lblChat, topOf(rtfLog) + heightOf(rtfLog) + 90);

    return snapshot() != before;
}
