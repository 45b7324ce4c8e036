// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#include "view/surfaceDrawing.h"

#include "view/boardSurface.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <optional>

namespace surfaceDrawing {

namespace {

// The painter a request draws with: the batch's one, or its own for a single request.
class RequestPainter {
public:
    explicit RequestPainter(const Canvas &canvas)
    {
        if (QPainter *batch = canvas.cache.batchPainter) {
            m_painter = batch;
        } else {
            m_own.emplace(&canvas.surface.image());
            m_painter = &*m_own;
        }
        m_painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    }

    QPainter *operator->() { return m_painter; }
    QPainter &operator*() { return *m_painter; }

    // The surface's pen in the colour, and no fill.
    void stroke(const BoardSurface &surface, uint32_t colour)
    {
        m_painter->setPen(QPen(toQColor(colour), surface.drawWidth(), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        m_painter->setBrush(Qt::NoBrush);
    }

private:
    std::optional<QPainter> m_own;
    QPainter *m_painter;
};

// A circle of a cell larger than any screen shows is stroked instead of stamped: its stamp
// could take gigabytes.
constexpr int LargestStampedRadius = 1024;

// The stamp holds the circle at the board picture's device pixel ratio, so it is as sharp as
// a circle drawn there.
const CircleStamp &circleStamp(CircleStamp &stamp, int radius, int width, uint32_t colour, int ratio)
{
    if (stamp.radius == radius && stamp.width == width && stamp.colour == colour && stamp.ratio == ratio)
        return stamp;
    stamp = CircleStamp{radius, width, colour, ratio, {}, radius + width + 1};
    const int edge = (2 * stamp.half + 1) * ratio;
    stamp.image = QImage(edge, edge, QImage::Format_ARGB32_Premultiplied);
    stamp.image.setDevicePixelRatio(ratio);
    stamp.image.fill(Qt::transparent);
    QPainter painter(&stamp.image);
    painter.setPen(QPen(toQColor(colour), width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawEllipse(QPoint(stamp.half, stamp.half), radius, radius);
    return stamp;
}

// A stamp lies on whole pixels of the screen only where each pixel of the surface is a
// whole number of them.
bool stampable(const BoardSurface &surface, int radius)
{
    const qreal ratio = surface.image().devicePixelRatio();
    return radius + surface.drawWidth() <= LargestStampedRadius && ratio == std::floor(ratio);
}

// Straight strokes along the axes are filled boxes, far cheaper than a stroked path: a pen
// of width w covers the w pixels from p - w / 2 across a path coordinate p, and its
// square caps reach as far beyond the ends. The path's corners are ordered by hand:
// QRect::normalized() would drop both end pixels of a path drawn right to left or
// upwards, which left a gap at a box's lower left corner.
QRect axisStroke(QPoint from, QPoint to, int width)
{
    const QPoint lead(width / 2, width / 2);
    const QPoint trail(width - 1 - width / 2, width - 1 - width / 2);
    const QPoint first(std::min(from.x(), to.x()), std::min(from.y(), to.y()));
    const QPoint last(std::max(from.x(), to.x()), std::max(from.y(), to.y()));
    return QRect(first - lead, last + trail);
}

void strokeAlongAxis(RequestPainter &painter, const BoardSurface &surface, QPoint from, QPoint to, uint32_t colour)
{
    painter->fillRect(axisStroke(from, to, surface.drawWidth()), toQColor(colour));
}

// While a batch is under way it repaints once, at its end.
void scheduleRepaint(const Canvas &canvas)
{
    if (!canvas.cache.batchPainter)
        canvas.surface.update();
}

} // namespace

QColor toQColor(uint32_t colour)
{
    return QColor(int(colour & 0xFF), int(colour >> 8 & 0xFF), int(colour >> 16 & 0xFF));
}

PaintingBatch::PaintingBatch(const Canvas &canvas)
    : m_canvas(canvas)
{
    if (canvas.surface.canDraw())
        m_painter.begin(&canvas.surface.image());
    canvas.cache.batchPainter = &m_painter;
}

PaintingBatch::~PaintingBatch()
{
    m_canvas.cache.batchPainter = nullptr;
    m_canvas.surface.update();
}

void clear(const Canvas &canvas, uint32_t colour)
{
    canvas.surface.setBackColor(toQColor(colour));
}

void line(const Canvas &canvas, QPoint from, QPoint to, uint32_t colour)
{
    const BoardSurface &surface = canvas.surface;
    if (!surface.canDraw())
        return;
    RequestPainter painter(canvas);
    if (from.x() == to.x() || from.y() == to.y()) {
        strokeAlongAxis(painter, surface, from, to, colour);
    } else {
        painter.stroke(surface, colour);
        painter->drawLine(from, to);
    }
    scheduleRepaint(canvas);
}

void box(const Canvas &canvas, QPoint corner, QPoint oppositeCorner, uint32_t colour)
{
    const BoardSurface &surface = canvas.surface;
    if (!surface.canDraw())
        return;
    const QPoint otherCorner(oppositeCorner.x(), corner.y());
    const QPoint fourthCorner(corner.x(), oppositeCorner.y());
    RequestPainter painter(canvas);
    strokeAlongAxis(painter, surface, corner, otherCorner, colour);
    strokeAlongAxis(painter, surface, otherCorner, oppositeCorner, colour);
    strokeAlongAxis(painter, surface, oppositeCorner, fourthCorner, colour);
    strokeAlongAxis(painter, surface, fourthCorner, corner, colour);
    scheduleRepaint(canvas);
}

void filledBox(const Canvas &canvas, QPoint corner, QPoint oppositeCorner, uint32_t colour)
{
    if (!canvas.surface.canDraw())
        return;
    RequestPainter(canvas)->fillRect(QRect(corner, oppositeCorner).normalized(), toQColor(colour));
    scheduleRepaint(canvas);
}

void circle(const Canvas &canvas, QPoint centre, int radius, uint32_t colour)
{
    const BoardSurface &surface = canvas.surface;
    if (radius < 0 || !surface.canDraw())
        return;   // a cell too small to hold a circle, or no image to draw on
    RequestPainter painter(canvas);
    if (!stampable(surface, radius)) {
        painter.stroke(surface, colour);
        painter->drawEllipse(centre, radius, radius);
    } else {
        const int ratio = int(surface.image().devicePixelRatio());
        const CircleStamp &stamp = circleStamp(canvas.cache.circle, radius, surface.drawWidth(), colour, ratio);
        painter->drawImage(centre - QPoint(stamp.half, stamp.half), stamp.image);
    }
    scheduleRepaint(canvas);
}

void stretchCopy(const Canvas &canvas, const QImage &image, int sourceEdge, QRect target, RasterOp operation)
{
    if (!canvas.surface.canDraw())
        return;
    RequestPainter painter(canvas);
    painter->setCompositionMode(operation == RasterOp::SourceCopy ? QPainter::CompositionMode_Source
                                                                  : QPainter::RasterOp_SourceAndDestination);
    painter->drawImage(target, image, QRect(0, 0, sourceEdge, sourceEdge));
}

} // namespace surfaceDrawing
