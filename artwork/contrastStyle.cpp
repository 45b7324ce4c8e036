// "Contrast", for low vision: black on white only, every content told apart by its outline
// (a fat cross, a fat ring, a solid block), and four sounds that differ in pitch, rhythm
// and timbre. The ground is white and the ink black because the highlight can only
// darken: it shows as a black frame on the white margin that every square keeps.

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
constexpr double frameWidth = 14;     // the highlight's frame, just inside the grid line
constexpr double inkWidth = 32;       // about three times Walnut's stained groove
// Marks keep clear of the frame, so that a highlighted square still shows them apart from
// it; the block keeps further off, since being solid it would merge with the frame into one
// black square.
constexpr double contentInset = gridLine + frameWidth + 4;
constexpr double blockInset = contentInset + 6;

QImage whiteTile()
{
    QImage image = canvas(Qt::white);
    band(image, 0, gridLine, Qt::black);
    return image;
}

QImage inked(const QPainterPath &path)
{
    QImage image = whiteTile();
    stroke(image, path, Qt::black, inkWidth);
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
    art.x = inked(cross(contentInset + inkWidth / 2));
    art.o = inked(ring(artEdge / 2.0 - contentInset - inkWidth / 2));
    art.obstacle = solidBlock();
    art.highlight = blackFrame();
    art.mark = tick();
    art.win = fanfare();
    art.lose = fallingBells();
    art.no = rasp();
    return art;
}
