// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>

#include <cstdint>

class BoardSurface;

// The drawing requests the painter makes of the board picture (clear, lines, box outlines,
// filled boxes, circles) and the stretched bitmap copy of the style images, all met with a
// QPainter on the picture's persistent image: antialiasing off and square caps, so lines
// hit the stated pixels. Drawn shapes schedule a repaint; copies schedule nothing.
namespace surfaceDrawing {

// A wide circle costs a path stroke; all the O's of a board are alike, so the last one
// drawn is kept as a stamp, transparent around the ring, and stamped again.
struct CircleStamp {
    int radius = -1;
    int width = 0;
    uint32_t colour = 0;
    int ratio = 1;   // device pixels to a pixel of the surface
    QImage image;
    int half = 0;   // from the stamp's corner to the circle's centre
};

// What the requests keep from one to the next, held by the painter that makes them.
struct DrawingCache {
    QPainter *batchPainter = nullptr;   // of the batch under way, if any
    CircleStamp circle;
};

// What the requests draw on: the board picture, and the painter's cache.
struct Canvas {
    BoardSurface &surface;
    DrawingCache &cache;
};

// The two raster operations the style copies use.
enum class RasterOp {
    SourceCopy,   // the cell's pixels become the image's
    SourceAnd,    // each pixel becomes the bitwise AND of the cell's and the image's
};

// While one exists, the requests on its canvas share its one painter instead of each
// opening its own: a whole board is thousands of requests. Nothing may read or replace
// the surface's image while it lives.
class PaintingBatch {
public:
    explicit PaintingBatch(const Canvas &canvas);
    ~PaintingBatch();
    PaintingBatch(const PaintingBatch &) = delete;
    PaintingBatch &operator=(const PaintingBatch &) = delete;

private:
    Canvas m_canvas;
    QPainter m_painter;
};

// Colour values keep red in the lowest byte, green in the next and blue in the third.
QColor toQColor(uint32_t colour);

void clear(const Canvas &canvas, uint32_t colour);
void line(const Canvas &canvas, QPoint from, QPoint to, uint32_t colour);
void box(const Canvas &canvas, QPoint corner, QPoint oppositeCorner, uint32_t colour);
void filledBox(const Canvas &canvas, QPoint corner, QPoint oppositeCorner, uint32_t colour);
void circle(const Canvas &canvas, QPoint centre, int radius, uint32_t colour);

// Stretches the square of edge sourceEdge at the image's top-left corner onto target.
void stretchCopy(const Canvas &canvas, const QImage &image, int sourceEdge, QRect target, RasterOp operation);

} // namespace surfaceDrawing
