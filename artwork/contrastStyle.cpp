// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

// "Contrast", for low vision: black on white only, every content told apart by its outline
// (a bold cross, a bold ring, a solid block), and four sounds that differ in pitch, rhythm
// and timbre. The ground is white and the ink black because the highlight can only
// darken: it shows as a black frame along the square's edge.
//
// A square of a 48 x 48 board is 7 pixels wide, and the game stretches each bitmap onto it
// by nearest neighbour, so only every twentieth pixel of a row shows, the ones at 9, 29 ...
// 129. The shapes are laid out on that lattice: the frame on the outer ring, a white gap on
// the next, the cross and the ring in the middle three by three pixels and the block over
// all five by five. Their strokes are wider than the lattice's step, so no size above 7
// pixels loses them. Nothing is antialiased: every pixel is black or white.

#include "artwork/artTools.h"
#include "artwork/styleArt.h"
#include "artwork/wave.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace artTools;

namespace {

constexpr double gridLine = 4;        // each square's share of the black line between squares
constexpr double frameWidth = 16;     // the highlight's frame, just inside the grid line
constexpr double gapWidth = 14;       // white between the frame and the marks
constexpr double markInset = gridLine + frameWidth + gapWidth;
constexpr double blockInset = gridLine + frameWidth;
constexpr double inkWidth = 22;
constexpr double crossInset = 42;     // the cross's arms end over the middle lattice's corners
constexpr double ringRadius = 24;     // its stroke covers the middle lattice's edge, not its centre

QImage whiteTile()
{
    QImage image = canvas(Qt::white);
    band(image, 0, gridLine, Qt::black);
    return image;
}

// A cross or a ring in black, kept within the middle of the square, off the frame and the gap.
QImage inked(const QPainterPath &path)
{
    QImage image = whiteTile();
    QPainter painter(&image);
    painter.setClipRect(QRectF(markInset, markInset, artEdge - 2 * markInset, artEdge - 2 * markInset));
    painter.setPen(QPen(Qt::black, inkWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path);
    return image;
}

QImage solidBlock()
{
    QImage image = whiteTile();
    const double edge = artEdge - 2 * blockInset;
    QPainter(&image).fillRect(QRectF(blockInset, blockInset, edge, edge), Qt::black);
    return image;
}

QImage blackFrame()
{
    QImage image = canvas(Qt::white);
    band(image, gridLine, frameWidth, Qt::black);
    return image;
}

// A tone that starts at the given time, swells in within a few milliseconds and dies away.
double sineNote(double t, double start, double frequency, double decay)
{
    const double since = t - start;
    if (since < 0)
        return 0;
    return std::min(since / 0.006, 1.0) * std::exp(-since / decay) * std::sin(2 * std::numbers::pi * frequency * since);
}

// One short, high and dry tick.
QByteArray tick()
{
    return wave::synthesise(0.12, [](double t) {
        return 0.65 * wave::struck(t, 1760, 0.02, 0.5, 2.0) + 0.2 * wave::noise(t) * std::exp(-t / 0.002);
    });
}

// Short, short, long and rising: a pure-toned fanfare.
QByteArray fanfare()
{
    return wave::synthesise(1.3, [](double t) {
        return 0.4 * (sineNote(t, 0, 784, 0.08) + sineNote(t, 0.14, 784, 0.08) + sineNote(t, 0.28, 1046.5, 0.5)
                      + 0.4 * sineNote(t, 0.28, 1568, 0.35));
    });
}

// Two slow, soft bell strokes falling a fifth: the game has ended without a winner.
QByteArray fallingBells()
{
    return wave::synthesise(1.4, [](double t) {
        return 0.4 * (wave::struck(t, 523.25, 0.3, 0.25, 2.76) + wave::struck(t - 0.5, 349.23, 0.4, 0.25, 2.76));
    });
}

// Three quick, low and rasping pulses, each ramped in and out so that it does not click.
QByteArray rasp()
{
    return wave::synthesise(0.36, [](double t) {
        const double inPulse = std::fmod(t, 0.12);
        const double gate = std::clamp(std::min(inPulse, 0.07 - inPulse) / 0.004, 0.0, 1.0);
        return 0.4 * gate * wave::buzz(t, 98, 14);
    });
}

} // namespace

StyleArt contrastStyle()
{
    StyleArt art;
    art.name = QStringLiteral("Contrast");
    art.cell = whiteTile();
    art.x = inked(cross(crossInset));
    art.o = inked(ring(ringRadius));
    art.obstacle = solidBlock();
    art.highlight = blackFrame();
    art.mark = tick();
    art.win = fanfare();
    art.lose = fallingBells();
    art.no = rasp();
    return art;
}
