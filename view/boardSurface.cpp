// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#include "view/boardSurface.h"

#include "core/modDefs.h"
#include "view/boardAccessible.h"
#include "view/cursorBands.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QRegion>
#include <QResizeEvent>
#include <QtMath>

#include <algorithm>
#include <cstdlib>

namespace {

QPoint arrowStep(int key)
{
    switch (key) {
    case Qt::Key_Left:
        return QPoint(-1, 0);
    case Qt::Key_Right:
        return QPoint(1, 0);
    case Qt::Key_Up:
        return QPoint(0, -1);
    case Qt::Key_Down:
        return QPoint(0, 1);
    default:
        return QPoint();
    }
}

bool choosesSquare(int key)
{
    return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

BoardSurface::BoardSurface(const State &state, QWidget *parent)
    : QWidget(parent)
    , m_state(state)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
}

// The board's own size, not the settings: between a new game's Accept and its new board
// the settings already describe a board that does not exist yet.
QSize BoardSurface::boardSize() const
{
    return QSize(m_state.field.Board.width(), m_state.field.Board.height());
}

const BoardArray &BoardSurface::shownBoard() const
{
    return m_state.field.Board;
}

BoardGeometry BoardSurface::shownGeometry() const
{
    return BoardGeometry::of(m_state);
}

std::optional<QPoint> BoardSurface::focusedSquare() const
{
    if (!hasFocus())
        return std::nullopt;
    return cursorSquare();
}

QPoint BoardSurface::withinBoard(QPoint square) const
{
    const QSize board = boardSize();
    return QPoint(std::clamp(square.x(), 0, board.width() - 1), std::clamp(square.y(), 0, board.height() - 1));
}

bool BoardSurface::canDraw() const
{
    return !m_image.isNull();
}

void BoardSurface::setBackColor(QColor colour)
{
    m_backColor = colour;
    fitImage(size());   // a move to a screen of another pixel ratio shows from the next clear on
    m_image.fill(colour);
    m_framedCells.clear();
    update();
}

void BoardSurface::noteFrame(int16_t x, int16_t y)
{
    m_framedCells.insert(QPoint(x, y));
    const QPoint offset = QPoint(x, y) - cursorSquare();
    if (m_cursorShown && std::abs(offset.x()) <= 1 && std::abs(offset.y()) <= 1)
        update();   // the cursor gives way to the frame on its square and its neighbours
}

void BoardSurface::forgetFrame(int16_t x, int16_t y)
{
    m_framedCells.remove(QPoint(x, y));
}

void BoardSurface::showCursor(bool shown)
{
    if (m_cursorShown == shown)
        return;
    m_cursorShown = shown;
    update();
}

QPoint BoardSurface::cursorSquare() const
{
    if (boardSize().isEmpty())
        return QPoint(-1, -1);
    return withinBoard(m_cursor);
}

void BoardSurface::keyPressEvent(QKeyEvent *event)
{
    const QPoint square = cursorSquare();
    if (square.x() < 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    // A key that moves or uses the cursor first shows it where it is; then it does its work.
    const QPoint step = arrowStep(event->key());
    if (!choosesSquare(event->key()) && step.isNull()) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (!m_cursorShown) {
        showCursor(true);
        return;
    }
    if (choosesSquare(event->key()))
        emit squareChosen(int16_t(square.x()), int16_t(square.y()));
    else
        placeCursor(square + step);   // at an edge the cursor stays where it is
}

void BoardSurface::placeCursor(QPoint square)
{
    const QPoint from = cursorSquare();
    if (from.x() < 0)
        return;
    m_cursor = withinBoard(square);
    if (m_cursor == from)
        return;
    update();
    if (hasFocus())
        boardAccessible::announceFocus(this);
}

// Reached with the keyboard, the board shows its cursor; reached with the mouse, it does not.
void BoardSurface::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)
        showCursor(true);
    else if (event->reason() == Qt::MouseFocusReason)
        showCursor(false);
    update();
    // Qt tells assistive technology of the focused board itself after this handler; the
    // cell is told later, from the event loop, so that it is what a screen reader keeps.
    QMetaObject::invokeMethod(this, [this] { boardAccessible::announceFocus(this); }, Qt::QueuedConnection);
}

void BoardSurface::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    update();
}

void BoardSurface::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    // The opaque widget promised to paint every pixel: beyond the bounded image, the
    // background is all there is.
    const QRect area = event->rect();
    if (!QRectF(QPointF(), m_image.deviceIndependentSize()).contains(QRectF(area)))
        painter.fillRect(area, m_backColor);
    // The image holds a pixel of the screen for each of its pixels: copied, not scaled.
    const qreal ratio = m_image.devicePixelRatio();
    painter.drawImage(QRectF(area), m_image, QRectF(area.topLeft() * ratio, area.size() * ratio));
    if (hasFocus() && m_cursorShown && !m_framedCells.contains(cursorSquare()))
        drawCursor(painter);
}

// Two thin bands along the square's edges, one outside it and one inside, in colours that
// stand out from the picture beside them (cursorBands), so the cursor shows on any ground.
// Each is a pen width wide: as wide as the drawn style's grid line and no wider than the gap
// that every style leaves between a square's edge and its content, so the cursor covers no
// pixel of a mark, nor of a neighbour's. It keeps off the squares the game has framed.
void BoardSurface::drawCursor(QPainter &painter) const
{
    const QPoint square = cursorSquare();
    const BoardGeometry geometry = shownGeometry();
    const int band = std::max<int>(m_state.metrics.PenWidth, 1);
    if (square.x() < 0 || geometry.cellSize() <= 2 * band)
        return;
    QRegion unframed(rect());
    for (const QPoint framed : m_framedCells)
        unframed -= geometry.rect(int16_t(framed.x()), int16_t(framed.y()));
    painter.setClipRegion(unframed);
    const QRect cell = geometry.rect(int16_t(square.x()), int16_t(square.y()));
    painter.drawImage(cell.topLeft() - QPoint(band, band), cursorBands(m_image, cell, band));
}

void BoardSurface::resizeEvent(QResizeEvent *event)
{
    fitImage(event->size());
}

// The persistent image holds the surface at the screen's resolution, one pixel of it for each
// of the screen's, so that the board is drawn as sharp as the screen shows it. Growing keeps
// what was drawn; shrinking keeps it too, for when the surface grows back.
void BoardSurface::fitImage(QSize logicalSize)
{
    const qreal ratio = devicePixelRatioF();
    const bool sameRatio = ratio == m_image.devicePixelRatio();
    const QSize covering(qCeil(logicalSize.width() * ratio), qCeil(logicalSize.height() * ratio));
    const QSize kept = sameRatio ? covering.expandedTo(m_image.size()) : covering;
    const QSize size = kept.boundedTo(QSize(MaxImageEdge, MaxImageEdge));
    if (sameRatio && size == m_image.size())
        return;
    QImage grown(size, QImage::Format_RGB32);
    if (grown.isNull()) {
        m_image = QImage();   // no memory for it: nothing is drawn until one can be had
        return;
    }
    grown.setDevicePixelRatio(ratio);
    grown.fill(m_backColor);
    QPainter(&grown).drawImage(QPointF(0, 0), m_image);
    m_image = grown;
}

// A click is the mouse's way to play: the keyboard's cursor goes until the keyboard is used,
// and then shows on the square clicked last, so the keyboard takes over where the mouse played.
void BoardSurface::mouseReleaseEvent(QMouseEvent *event)
{
    showCursor(false);
    const QPoint square = shownGeometry().cellAt(event->position());
    followClick(square);
    emit squareChosen(int16_t(square.x()), int16_t(square.y()));
}

void BoardSurface::followClick(QPoint square)
{
    if (QRect(QPoint(), boardSize()).contains(square))
        placeCursor(square);
}
