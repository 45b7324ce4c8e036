// "Neon": a night-blue board with glowing cyan seams, marks bent from magenta and cyan
// neon tube, an amber warning sign for an obstacle, and synthesiser sounds.

#include "artTools.h"
#include "styleArt.h"
#include "wave.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

using namespace artTools;

namespace {

// Draws the pictures and computes the sounds of the Neon style, which neonStyle gathers into one
// StyleArt. Marks and obstacle are painted over a fresh nightTile, so each is a whole tile and not
// a transparent overlay. Each sound is a function from the time in seconds to a sample value,
// handed to wave::synthesise with its length.
const QColor night(9, 11, 28);
const QColor seam(0, 120, 210);
const QColor magenta(255, 46, 196);
const QColor cyan(30, 220, 255);
const QColor amber(255, 150, 24);

QImage nightTile()
{
    QImage image = canvas(night);
    for (int y = 0; y < artEdge; ++y) {
        for (int x = 0; x < artEdge; ++x) {
            // Distance to the nearest side, 0 on the outermost pixels. The glow is 0.85 there and
            // has dropped to about 0.09 five pixels further in.
            const int edge = std::min({x, y, artEdge - 1 - x, artEdge - 1 - y});
            const double glow = 0.85 * std::exp(-edge / 2.2);
            const QColor haze = mix(night, QColor(16, 18, 44), smoothNoise(x / 30.0, y / 30.0, 7));
            image.setPixelColor(x, y, mix(haze, seam, glow));
        }
    }
    return image;
}

QColor withAlpha(QColor colour, int alpha)
{
    colour.setAlpha(alpha);
    return colour;
}

// A lit tube: wide faint halos, then the bright tube, then its near-white core.
void tube(QImage &image, const QPainterPath &path, QColor colour)
{
    // The widest stroke comes first because each later one covers it; in the reverse order the
    // halos would veil the core. The translucent strokes add up towards the middle.
    stroke(image, path, withAlpha(colour, 26), 30);
    stroke(image, path, withAlpha(colour, 48), 20);
    stroke(image, path, withAlpha(colour, 110), 12);
    stroke(image, path, mix(colour, Qt::white, 0.35), 6);
    stroke(image, path, mix(colour, Qt::white, 0.85), 2.2);
}

QImage glowing(const QPainterPath &path, QColor colour)
{
    QImage image = nightTile();
    tube(image, path, colour);
    return image;
}

QImage warningSign()
{
    QImage image = nightTile();
    {
        // The block ends the painter before tube draws on the same image.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(52, 26, 6));
        painter.drawRoundedRect(QRectF(40, 40, 60, 60), 6, 6);
    }
    QPainterPath frame;
    frame.addRoundedRect(QRectF(36, 36, 68, 68), 8, 8);
    QPainterPath bar;
    // The bar rises from lower left to upper right through (70, 70), which is also the centre of
    // the frame and of its dark filling.
    bar.moveTo(52, 88);
    bar.lineTo(88, 52);
    tube(image, frame, amber);
    tube(image, bar, amber);
    return image;
}

// Blue taken out: magenta tubes burn red-orange, cyan ones green, the seams go green.
QImage tintMask()
{
    return canvas(QColor(255, 0xF0, 0x00));
}

QByteArray blip()
{
    return wave::synthesise(0.13, [](double t) {
        // The value runs from 880 to 1348 over the 0.13 s, while the decay takes the loudness down
        // to about 7 percent.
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
            // A note joins in 0.1 s after the one before and the earlier ones go on fading, so
            // from 0.4 s all five sound together.
            if (t >= start)
                value += wave::buzz(t, notes[i] * (1 + 0.004 * std::sin(32 * t)), 5) * std::exp(-(t - start) / 0.35);
        }
        // When the fifth note enters, the five decay factors add up to about 3.06; the factor 0.16
        // brings that to 0.49.
        return 0.16 * value;
    });
}

QByteArray fallingSweep()
{
    return wave::synthesise(0.9, [](double t) {
        // Half the slope of the phase is the frequency, 440 - 330t. Putting that frequency
        // straight into a sine as frequency times t would make the pitch fall twice as fast.
        const double phase = 2 * 440 * t - 330 * t * t;   // the frequency falls from 440 Hz to 143 Hz
        const double tremolo = 0.75 + 0.25 * std::sin(2 * 3.14159265 * 9 * t);
        return 0.3 * std::sin(3.14159265 * phase) * tremolo * std::exp(-t / 0.6);
    });
}

QByteArray lowBuzz()
{
    return wave::synthesise(0.24, [](double t) {
        // Two bursts of 0.09 s with a gap of 0.04 s, then silence to the end.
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
    art.x = glowing(cross(36), magenta);
    art.o = glowing(ring(37), cyan);
    art.obstacle = warningSign();
    art.highlight = tintMask();
    art.mark = blip();
    art.win = arpeggio();
    art.lose = fallingSweep();
    art.no = lowBuzz();
    return art;
}
