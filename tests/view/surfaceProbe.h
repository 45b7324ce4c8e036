#pragma once

#include "boardPainter.h"
#include "boardSurface.h"
#include "modDefs.h"

#include <QEvent>
#include <QObject>

#include <cstdint>

// A board picture of a given inner size, bound to the painter and shown (offscreen), that
// counts how often it reached the screen.
class SurfaceProbe : public QObject {
public:
    explicit SurfaceProbe(int width = 336, int height = 336)
    {
        surface.resize(width, height);
        surface.show();
        surface.installEventFilter(this);
        modBoard::BoardPicture = &surface;
    }

    ~SurfaceProbe() override { modBoard::BoardPicture = nullptr; }

    // The pixel's colour as a palette value, red in the lowest byte.
    uint32_t colourAt(int x, int y) const
    {
        const QRgb pixel = surface.image().pixel(x, y);
        return rgbColor(uint8_t(qRed(pixel)), uint8_t(qGreen(pixel)), uint8_t(qBlue(pixel)));
    }

    BoardSurface surface;
    int paints = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == &surface && event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// The start state with a bound-free painter; the tests set what they need on top.
inline void resetState()
{
    state = State{};
    modDefs::InitDefaults();
    state.settings.StyleName = QStringLiteral("Default");
}
