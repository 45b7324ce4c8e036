// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#include "artwork/artTools.h"

#include "artwork/styleArt.h"

#include <QPainter>

#include <cmath>
#include <cstdint>

namespace artTools {

namespace {

// Supplies the canvases, noise, colours and shapes that style artwork is composed from. Noise
// blends repeatable hash values taken at whole-number points. Paths are built without touching an
// image, and stroke then draws them onto one. Shapes are measured in pixels of a square canvas
// with edge artEdge.
double latticeValue(int x, int y, int seed)
{
    // Unsigned arithmetic wraps by definition, so negative coordinates and large products give the
    // same result everywhere.
    uint32_t n = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + uint32_t(seed) * 2246822519u;
    n = (n ^ (n >> 13)) * 1274126177u;
    return double(n ^ (n >> 16)) / 4294967295.0;
}

double smoothStep(double t)
{
    // The slope is zero at 0 and 1, so neighbouring noise cells join without a crease.
    return t * t * (3 - 2 * t);
}

} // namespace

QImage canvas(QColor fill)
{
    QImage image(artEdge, artEdge, QImage::Format_RGB32);
    image.fill(fill);
    return image;
}

double smoothNoise(double x, double y, int seed)
{
    // Rounding down, not towards zero, keeps the fraction in 0..1: -0.3 gives cell -1 and fraction
    // 0.7.
    const int x0 = int(std::floor(x));
    const int y0 = int(std::floor(y));
    const double fx = smoothStep(x - x0);
    const double fy = smoothStep(y - y0);
    const double top = latticeValue(x0, y0, seed) * (1 - fx) + latticeValue(x0 + 1, y0, seed) * fx;
    const double bottom = latticeValue(x0, y0 + 1, seed) * (1 - fx) + latticeValue(x0 + 1, y0 + 1, seed) * fx;
    return top * (1 - fy) + bottom * fy;
}

// An amount of 0 gives from and 1 gives to; alpha is blended as well.
QColor mix(QColor from, QColor to, double amount)
{
    const double keep = 1 - amount;
    return QColor::fromRgbF(float(from.redF() * keep + to.redF() * amount), float(from.greenF() * keep + to.greenF() * amount),
                            float(from.blueF() * keep + to.blueF() * amount), float(from.alphaF() * keep + to.alphaF() * amount));
}

void stroke(QImage &image, const QPainterPath &path, QColor colour, double width, QPointF offset)
{
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(offset);
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
}

void band(QImage &image, double inset, double width, QColor colour)
{
    QPainter painter(&image);
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    // A pen is centred on its line: inset 4 and width 16 give 12, so the band covers 4 to 20.
    const double middle = inset + width / 2;
    painter.drawRect(QRectF(middle, middle, artEdge - 2 * middle, artEdge - 2 * middle));
}

QPainterPath cross(double inset)
{
    QPainterPath path;
    path.moveTo(inset, inset);
    path.lineTo(artEdge - inset, artEdge - inset);
    // A new subpath, so that no line joins the two diagonals along the edge.
    path.moveTo(inset, artEdge - inset);
    path.lineTo(artEdge - inset, inset);
    return path;
}

QPainterPath ring(double radius)
{
    QPainterPath path;
    path.addEllipse(QPointF(artEdge / 2.0, artEdge / 2.0), radius, radius);
    return path;
}

} // namespace artTools
