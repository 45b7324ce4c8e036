// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QImage>
#include <QRect>

// The keyboard cursor's two bands around a square of the board picture, each band pixels
// wide: one just outside the square's edges, one just inside them, transparent within. Every
// pixel of a band is black or white, whichever stands out more from the picture beside the
// band (beyond the outer band, within the inner one), so the cursor reaches WCAG's contrast
// for what one needs to see, at least 4.5:1, against any ground of any style. The square is in
// the picture's logical pixels; the picture may hold more device pixels to each.
QImage cursorBands(const QImage &picture, QRect square, int band);
