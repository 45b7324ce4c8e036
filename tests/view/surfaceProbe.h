// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#pragma once

#include "core/modDefs.h"
#include "view/boardSurface.h"

#include <QEvent>
#include <QObject>

#include <cstdint>

// A board picture of a given inner size, shown (offscreen), that counts how often it
// reached the screen.
class SurfaceProbe : public QObject {
public:
    explicit SurfaceProbe(const State &state, int width = 336, int height = 336)
        : surface(state)
    {
        surface.resize(width, height);
        surface.show();
        surface.installEventFilter(this);
    }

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

// The state at start in the drawn style; the tests set what they need on top.
inline State drawnStyleState()
{
    State state;
    state.settings.StyleName = QStringLiteral("Default");
    return state;
}
