// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#include "view/cursorBands.h"

#include <QColor>
#include <QList>
#include <QPoint>

#include <algorithm>
#include <cmath>

namespace {

double linearChannel(int value)
{
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// WCAG's relative luminance.
double luminance(QRgb pixel)
{
    return 0.2126 * linearChannel(qRed(pixel)) + 0.7152 * linearChannel(qGreen(pixel)) +
           0.0722 * linearChannel(qBlue(pixel));
}

double contrastRatio(double luminance, QRgb colour)
{
    const double one = luminance + 0.05;
    const double other = (colour == qRgb(0, 0, 0) ? 0 : 1) + 0.05;
    return std::max(one, other) / std::min(one, other);
}

// Black or white, whichever differs more from the least favourable of the grounds.
QRgb standingOutFrom(const QList<QRgb> &grounds)
{
    const QRgb black = qRgb(0, 0, 0);
    const QRgb white = qRgb(255, 255, 255);
    double againstBlack = 21;
    double againstWhite = 21;
    for (const QRgb ground : grounds) {
        againstBlack = std::min(againstBlack, contrastRatio(luminance(ground), black));
        againstWhite = std::min(againstWhite, contrastRatio(luminance(ground), white));
    }
    return againstBlack >= againstWhite ? black : white;
}

// The picture's pixel under a logical point, the nearest one for a point beyond its edge.
QRgb pixelUnder(const QImage &picture, QPoint point)
{
    const double ratio = picture.devicePixelRatio();
    const int x = std::clamp(int(std::floor((point.x() + 0.5) * ratio)), 0, picture.width() - 1);
    const int y = std::clamp(int(std::floor((point.y() + 0.5) * ratio)), 0, picture.height() - 1);
    return picture.pixel(x, y);
}

// Where the ground beside a band's pixel lies. For the inner band, the nearest pixel within
// it. For the outer band, just past it, straight out from the square on each side the pixel
// lies beyond; where the pixel lies on the band's outer edge, only across that edge (both
// edges at a corner), the ground it is seen against.
QList<QPoint> groundBeside(QPoint point, QRect square, int band)
{
    if (square.contains(point)) {
        const QRect inside = square.adjusted(band, band, -band, -band);
        return {QPoint(std::clamp(point.x(), inside.left(), inside.right()),
                       std::clamp(point.y(), inside.top(), inside.bottom()))};
    }
    const QRect outside = square.adjusted(-band, -band, band, band);
    QList<QPoint> grounds;
    QList<QPoint> acrossTheEdge;
    const auto add = [&](bool beyond, QPoint ground, bool onTheEdge) {
        if (!beyond)
            return;
        grounds.append(ground);
        if (onTheEdge)
            acrossTheEdge.append(ground);
    };
    add(point.x() < square.left(), QPoint(outside.left() - 1, point.y()), point.x() == outside.left());
    add(point.x() > square.right(), QPoint(outside.right() + 1, point.y()), point.x() == outside.right());
    add(point.y() < square.top(), QPoint(point.x(), outside.top() - 1), point.y() == outside.top());
    add(point.y() > square.bottom(), QPoint(point.x(), outside.bottom() + 1), point.y() == outside.bottom());
    return acrossTheEdge.isEmpty() ? grounds : acrossTheEdge;
}

} // namespace

QImage cursorBands(const QImage &picture, QRect square, int band)
{
    const QRect outside = square.adjusted(-band, -band, band, band);
    const QRect inside = square.adjusted(band, band, -band, -band);
    if (picture.isNull() || inside.isEmpty())
        return QImage();
    QImage bands(outside.size(), QImage::Format_ARGB32_Premultiplied);
    bands.fill(Qt::transparent);
    for (int y = outside.top(); y <= outside.bottom(); ++y) {
        for (int x = outside.left(); x <= outside.right(); ++x) {
            const QPoint point(x, y);
            if (inside.contains(point))
                continue;
            QList<QRgb> grounds;
            for (const QPoint ground : groundBeside(point, square, band))
                grounds.append(pixelUnder(picture, ground));
            bands.setPixel(point - outside.topLeft(), standingOutFrom(grounds));
        }
    }
    return bands;
}
