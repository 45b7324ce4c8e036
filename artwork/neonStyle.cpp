// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

// "Neon": a night-blue board of squares framed in ice-blue neon tube, marks bent from
// magenta and cyan tube, a lime-lit block for an obstacle, and synthesiser sounds.

#include "artwork/artTools.h"
#include "artwork/styleArt.h"
#include "artwork/wave.h"

#include <QPainter>

#include <cmath>

using namespace artTools;

namespace {

const QColor night(9, 11, 28);
const QColor ice(90, 130, 255);
const QColor magenta(255, 46, 196);
const QColor cyan(30, 220, 255);
const QColor lime(140, 255, 40);

// A square of a 48 x 48 board is 7 pixels wide and shows only every twentieth pixel of a
// row of the bitmap (9, 29 ... 129): the marks' tubes are wider than that step and lie on
// the middle five by five of those pixels, the cross along its diagonals and the ring
// through its edge, so that both keep their shape there.
constexpr double markTube = 18;
constexpr double blockTube = 8;
constexpr double markMargin = 16;   // the marks' halos end here, inside the square's frame
// The frame's tube is thick and pale, so that every square holds light enough for the
// highlight to take away.
constexpr double frameTube = 9;
constexpr double frameInset = 9;
constexpr double haloSpread = 24;   // how much wider than its tube the faintest halo is

QColor withAlpha(QColor colour, int alpha)
{
    colour.setAlpha(alpha);
    return colour;
}

// A lit tube: wide faint halos, then the bright tube, then its near-white core.
void tube(QImage &image, const QPainterPath &path, QColor colour, double width)
{
    stroke(image, path, withAlpha(colour, 26), width + haloSpread);
    stroke(image, path, withAlpha(colour, 48), width + 14);
    stroke(image, path, withAlpha(colour, 110), width + 6);
    stroke(image, path, mix(colour, Qt::white, 0.35), width);
    stroke(image, path, mix(colour, Qt::white, 0.6), width * 0.37);
}

QPainterPath roundedSquare(double inset, double radius)
{
    QPainterPath path;
    path.addRoundedRect(QRectF(inset, inset, artEdge - 2 * inset, artEdge - 2 * inset), radius, radius);
    return path;
}

QImage nightTile()
{
    QImage image = canvas(night);
    for (int y = 0; y < artEdge; ++y)
        for (int x = 0; x < artEdge; ++x)
            image.setPixelColor(x, y, mix(night, QColor(16, 18, 44), smoothNoise(x / 30.0, y / 30.0, 7)));
    tube(image, roundedSquare(frameInset, 12), ice, frameTube);
    return image;
}

QImage glowing(const QPainterPath &path, QColor colour)
{
    QImage image = nightTile();
    QImage mark = canvas(Qt::black).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    mark.fill(Qt::transparent);
    tube(mark, path, colour, markTube);
    QPainter painter(&image);
    painter.setClipRect(QRectF(markMargin, markMargin, artEdge - 2 * markMargin, artEdge - 2 * markMargin));
    painter.drawImage(0, 0, mark);
    return image;
}

// Filled and square, so that it shares neither the marks' outlines nor their colours.
QImage litBlock()
{
    QImage image = nightTile();
    const QPainterPath block = roundedSquare(42, 6);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(block, mix(night, lime, 0.5));
    }
    tube(image, block, lime, blockTube);
    return image;
}

// Green and blue taken out of the frame and its halo only: the ice-blue tube burns red
// and loses most of its light, while the mark inside keeps its colour.
QImage rimMask()
{
    QImage image = canvas(Qt::white);
    band(image, 0, frameInset + (frameTube + haloSpread) / 2, QColor(255, 0x30, 0x00));
    return image;
}

QByteArray blip()
{
    return wave::synthesise(0.13, [](double t) {
        const double frequency = 880 + 3600 * t;
        return 0.35 * wave::buzz(t, frequency, 4) * std::exp(-t / 0.05);
    });
}

QByteArray arpeggio()
{
    const double notes[] = {440.0, 554.37, 659.25, 880.0, 1108.73};
    return wave::synthesise(1.2, [notes](double t) {
        double value = 0;
        for (int i = 0; i < 5; ++i) {
            const double start = i * 0.1;
            if (t >= start)
                value += wave::buzz(t, notes[i] * (1 + 0.004 * std::sin(32 * t)), 5) * std::exp(-(t - start) / 0.35);
        }
        return 0.16 * value;
    });
}

QByteArray fallingSweep()
{
    return wave::synthesise(0.9, [](double t) {
        const double phase = 2 * 440 * t - 330 * t * t;   // the frequency falls from 440 Hz to 143 Hz
        const double tremolo = 0.75 + 0.25 * std::sin(2 * 3.14159265 * 9 * t);
        return 0.3 * std::sin(3.14159265 * phase) * tremolo * std::exp(-t / 0.6);
    });
}

QByteArray lowBuzz()
{
    return wave::synthesise(0.24, [](double t) {
        const bool on = t < 0.09 || (t > 0.13 && t < 0.22);
        return on ? 0.22 * wave::buzz(t, 110, 9) : 0.0;
    });
}

} // namespace

StyleArt neonStyle()
{
    StyleArt art;
    art.name = QStringLiteral("Neon");
    art.cell = nightTile();
    art.x = glowing(cross(32), magenta);
    art.o = glowing(ring(43), cyan);
    art.obstacle = litBlock();
    art.highlight = rimMask();
    art.mark = blip();
    art.win = arpeggio();
    art.lose = fallingSweep();
    art.no = lowBuzz();
    return art;
}
