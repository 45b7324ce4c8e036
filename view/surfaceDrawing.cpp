#include "surfaceDrawing.h"

#include "boardSurface.h"

#include <QPainter>
#include <QPen>

namespace surfaceDrawing {

namespace {

// A painter on the persistent image with the surface's pen and no fill.
class StrokePainter : public QPainter {
public:
    StrokePainter(BoardSurface &surface, uint32_t colour)
        : QPainter(&surface.image())
    {
        setPen(QPen(toQColor(colour), surface.drawWidth(), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        setBrush(Qt::NoBrush);
    }
};

} // namespace

QColor toQColor(uint32_t colour)
{
    return QColor(int(colour & 0xFF), int(colour >> 8 & 0xFF), int(colour >> 16 & 0xFF));
}

void clear(BoardSurface &surface, uint32_t colour)
{
    surface.setBackColor(toQColor(colour));
}

void line(BoardSurface &surface, QPoint from, QPoint to, uint32_t colour)
{
    StrokePainter(surface, colour).drawLine(from, to);
    surface.update();
}

void box(BoardSurface &surface, QPoint corner, QPoint oppositeCorner, uint32_t colour)
{
    // An outline of the rectangle (x, y, w, h) runs along x and x + w, so it passes through
    // both corners.
    const QRect path = QRect(corner, oppositeCorner).normalized();
    StrokePainter(surface, colour).drawRect(path.adjusted(0, 0, -1, -1));
    surface.update();
}

void filledBox(BoardSurface &surface, QPoint corner, QPoint oppositeCorner, uint32_t colour)
{
    QPainter(&surface.image()).fillRect(QRect(corner, oppositeCorner).normalized(), toQColor(colour));
    surface.update();
}

void circle(BoardSurface &surface, QPoint centre, int radius, uint32_t colour)
{
    if (radius < 0)
        return;   // a cell too small to hold a circle
    StrokePainter(surface, colour).drawEllipse(centre, radius, radius);
    surface.update();
}

void stretchCopy(BoardSurface &surface, const QImage &image, int sourceEdge, QRect target, RasterOp operation)
{
    QPainter painter(&surface.image());
    painter.setCompositionMode(operation == RasterOp::SourceCopy ? QPainter::CompositionMode_Source
                                                                 : QPainter::RasterOp_SourceAndDestination);
    painter.drawImage(target, image, QRect(0, 0, sourceEdge, sourceEdge));
}

} // namespace surfaceDrawing
