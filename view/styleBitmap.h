#pragma once

#include <QColor>
#include <QImage>
#include <QString>

// The edge of the square taken from the top-left corner of every style bitmap.
inline constexpr int styleBitmapEdge = 140;

// Reads a BMP file as a style image: a null image when the file cannot be read as a style
// file (see readStyleFile), or is no bitmap whose every pixel is defined (see bmpFault),
// or Qt's reader does not take it. Otherwise the image's top-left square of
// styleBitmapEdge pixels, as RGB32 so that a bitwise AND works on it; where the bitmap is
// smaller than that square, the rest is filled with padding.
QImage loadStyleBitmap(const QString &path, QColor padding);
