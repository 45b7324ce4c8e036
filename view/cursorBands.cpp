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

double contrastRatio(double luminance, double other)
{
    return (std::max(luminance, other) + 0.05) / (std::min(luminance, other) + 0.05);
}

// WCAG's least contrast for what one needs to see of a picture.
constexpr double SeenRatio = 3;

struct BandColour {
    QRgb colour;
    double luminance;
};

// Black, white and a ramp of blues from dark to as light as a strong blue gets. Black or
// white alone stands out from any one ground; a line of the picture under the cursor, dark
// on light or light on dark, needs a shade between the two that differs from both the line
// and what lies beside it.
QList<BandColour> bandColours()
{
    QList<QRgb> colours{qRgb(0, 0, 0), qRgb(255, 255, 255)};
    for (int step = 0; step <= 32; ++step)
        colours.append(QColor::fromHsvF(0.6f, 0.9f, 0.2f + 0.8f * float(step) / 32).rgb());
    QList<BandColour> band;
    for (const QRgb colour : colours)
        band.append({colour, luminance(colour)});
    return band;
}

// The band colour that stands out from the grounds beside it, and of those the one that
// changes the pixel it covers most; where none stands out enough from every ground (a corner
// between very different ones), the one that comes nearest.
QRgb bandColour(const QList<double> &grounds, double covered)
{
    static const QList<BandColour> colours = bandColours();
    QRgb best = colours.first().colour;
    double bestBeside = 0;
    double bestChange = 0;
    for (const BandColour &candidate : colours) {
        double beside = 21;
        for (const double ground : grounds)
            beside = std::min(beside, contrastRatio(candidate.luminance, ground));
        const double change = std::min(beside, contrastRatio(candidate.luminance, covered));
        const bool seen = beside >= SeenRatio;
        const bool bestSeen = bestBeside >= SeenRatio;
        if ((seen && (!bestSeen || change > bestChange)) || (!seen && !bestSeen && beside > bestBeside)) {
            best = candidate.colour;
            bestBeside = beside;
            bestChange = change;
        }
    }
    return best;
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
            QList<double> grounds;
            for (const QPoint ground : groundBeside(point, square, band))
                grounds.append(luminance(pixelUnder(picture, ground)));
            bands.setPixel(point - outside.topLeft(), bandColour(grounds, luminance(pixelUnder(picture, point))));
        }
    }
    return bands;
}
