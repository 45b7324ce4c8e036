// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

// "Walnut": a board of oiled wooden tiles with the marks carved in and stained, an iron
// plate for an obstacle, and the knocks and marimba notes of wood.

#include "artwork/artTools.h"
#include "artwork/styleArt.h"
#include "artwork/wave.h"

#include <QPainter>

#include <cmath>

using namespace artTools;

namespace {

const QColor lightWood(204, 150, 96);
const QColor darkWood(140, 90, 50);
const QColor groove(66, 38, 20);

QColor grainAt(int x, int y)
{
    const double warp = smoothNoise(x / 40.0, y / 12.0, 1) * 2 - 1;
    const double rings = y + 6 * std::sin(x / 23.0 + 1.3) + 10 * warp;
    const double phase = rings / 7.5 + smoothNoise(x / 8.0, y / 3.0, 2) * 0.3;
    const double lateWood = std::pow(phase - std::floor(phase), 3);
    const double fibre = smoothNoise(x / 1.5, y / 30.0, 3) * 0.18;
    return mix(lightWood, darkWood, 0.55 * lateWood + fibre);
}

// Light falls from the top left: the tile's upper and left rims catch it, the others
// lie in shade, and a thin groove parts it from its neighbours.
QColor bevelled(QColor wood, int x, int y)
{
    const int far = artEdge - 1;
    if (x == 0 || y == 0 || x == far || y == far)
        return groove;
    if (x < 4 || y < 4)
        return mix(wood, Qt::white, 0.22);
    if (x > far - 4 || y > far - 4)
        return mix(wood, Qt::black, 0.3);
    return wood;
}

QImage woodTile()
{
    QImage image = canvas(lightWood);
    for (int y = 0; y < artEdge; ++y)
        for (int x = 0; x < artEdge; ++x)
            image.setPixelColor(x, y, bevelled(grainAt(x, y), x, y));
    return image;
}

// A V-cut: its upper-left wall in shadow, its lower-right wall lit, the stain in its floor.
// A square of a 48 x 48 board is 7 pixels wide and shows only every twentieth pixel of a row
// of the bitmap (9, 29 ... 129): the cut is wider than that step, and the cross lies along
// the diagonals and the ring through the edge of the middle five by five of those pixels.
QImage carved(const QPainterPath &path, QColor stain)
{
    QImage image = woodTile();
    const double width = 20;
    stroke(image, path, QColor(206, 160, 104), width, QPointF(1.2, 1.2));
    stroke(image, path, QColor(52, 30, 14), width, QPointF(-1.2, -1.2));
    stroke(image, path, stain, width - 5);
    stroke(image, path, mix(stain, Qt::black, 0.35), width - 11, QPointF(-0.5, -0.5));
    return image;
}

QImage ironPlate()
{
    QImage image = woodTile();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF plate(24, 24, 92, 92);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 90));
    painter.drawRoundedRect(plate.translated(4, 4), 10, 10);
    QLinearGradient metal(plate.topLeft(), plate.bottomRight());
    metal.setColorAt(0, QColor(72, 74, 80));
    metal.setColorAt(1, QColor(24, 25, 28));
    painter.setBrush(metal);
    painter.setPen(QPen(QColor(26, 26, 30), 2));
    painter.drawRoundedRect(plate, 10, 10);
    for (const QPointF rivet : {QPointF(38, 38), QPointF(102, 38), QPointF(38, 102), QPointF(102, 102)}) {
        QRadialGradient dome(rivet - QPointF(2, 2), 7);
        dome.setColorAt(0, QColor(210, 210, 214));
        dome.setColorAt(1, QColor(60, 62, 66));
        painter.setBrush(dome);
        painter.setPen(QPen(QColor(30, 30, 34), 1));
        painter.drawEllipse(rivet, 6, 6);
    }
    return image;
}

// Blue taken out turns the wood and its stains golden; the rim band goes deeper amber.
QImage goldenMask()
{
    QImage image = canvas(QColor(255, 255, 0x3F));
    band(image, 5, 9, QColor(255, 0xC0, 0x00));
    return image;
}

QByteArray knock()
{
    return wave::synthesise(0.16, [](double t) {
        return 0.55 * wave::struck(t, 610, 0.028, 0.4, 2.7) + 0.25 * wave::noise(t) * std::exp(-t / 0.004);
    });
}

QByteArray marimbaRun(std::initializer_list<double> notes, double spacing, double seconds)
{
    const std::vector<double> frequencies(notes);
    return wave::synthesise(seconds, [frequencies, spacing](double t) {
        double value = 0;
        for (size_t i = 0; i < frequencies.size(); ++i)
            value += wave::struck(t - double(i) * spacing, frequencies[i], 0.32, 0.35);
        return 0.32 * value;
    });
}

QByteArray dullDoubleKnock()
{
    return wave::synthesise(0.26, [](double t) {
        const double first = wave::struck(t, 170, 0.035, 0.3, 2.3);
        const double second = wave::struck(t - 0.11, 150, 0.035, 0.3, 2.3);
        return 0.6 * (first + second);
    });
}

} // namespace

StyleArt walnutStyle()
{
    StyleArt art;
    art.name = QStringLiteral("Walnut");
    art.cell = woodTile();
    art.x = carved(cross(34), QColor(84, 12, 8));
    art.o = carved(ring(43), QColor(16, 22, 40));
    art.obstacle = ironPlate();
    art.highlight = goldenMask();
    art.mark = knock();
    art.win = marimbaRun({523.25, 659.25, 783.99, 1046.5}, 0.12, 1.1);
    art.lose = marimbaRun({392.0, 329.63, 261.63}, 0.22, 1.1);
    art.no = dullDoubleKnock();
    return art;
}
