// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QImage>
#include <QRect>

// The keyboard cursor's two bands around a square of the board picture, each band pixels
// wide: one just outside the square's edges, one just inside them, transparent within. Every
// pixel of a band is black, white or a blue of middle lightness: one that stands out from the
// picture beside the band (beyond the outer band, within the inner one) by WCAG's 3:1 for
// what one needs to see, and of those the one that changes the pixel it covers most, so the
// cursor shows on any ground of any style and does not vanish into a line it lies on. The
// square is in the picture's logical pixels; the picture may hold more device pixels to each.
QImage cursorBands(const QImage &picture, QRect square, int band);
