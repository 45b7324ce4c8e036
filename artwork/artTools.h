// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>

// Drawing helpers shared by the bundled styles' artwork.
namespace artTools {

// A blank 140 x 140 RGB32 canvas.
QImage canvas(QColor fill);

// Smooth noise in 0..1 over the plane, the same on every run for the same seed.
double smoothNoise(double x, double y, int seed);

QColor mix(QColor from, QColor to, double amount);

// Strokes a path with round caps and joins, antialiased.
void stroke(QImage &image, const QPainterPath &path, QColor colour, double width, QPointF offset = {});

// Paints a square band of the given width whose outer edge lies inset from the canvas's
// edges, unsmoothed, so that its pixels are exactly the colour.
void band(QImage &image, double inset, double width, QColor colour);

// A path through the two diagonals of the square inset from the canvas's edges.
QPainterPath cross(double inset);
QPainterPath ring(double radius);

} // namespace artTools
