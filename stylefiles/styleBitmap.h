// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#pragma once

#include "stylefiles/bmpHeader.h"
#include "stylefiles/styleFile.h"

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>

// The edge of the square taken from the top-left corner of every style bitmap.
inline constexpr int styleBitmapEdge = 140;

// A style bitmap as the game reads it: the square it copies onto the board, or why it has none.
struct StyleBitmap {
    QImage image;   // null when the file is not used
    BmpHeader header;   // as far as it could be read
    StyleFileFault fileFault = StyleFileFault::None;
    BitmapFault bitmapFault = BitmapFault::None;
};

// Decodes the bytes of a BMP file with Qt's reader, into `bitmap`: the reader draws into
// the image it is given when that has the size and format it decodes to, and makes a new one
// otherwise. False when the reader does not take the file.
bool decodeBmp(const QByteArray &file, QImage &bitmap);

// Reads a BMP file as a style image. It is not used when the file cannot be read as a style
// file (see readStyleFile), or is no bitmap whose every pixel is defined (see bmpFault), or
// Qt's reader does not take it. Otherwise the image is the bitmap's top-left square of
// styleBitmapEdge pixels, as RGB32 so that a bitwise AND works on it; where the bitmap is
// smaller than that square, the rest is filled with padding.
StyleBitmap readStyleBitmap(const QString &path, QColor padding);

// The square of readStyleBitmap alone: what the board shows.
QImage loadStyleBitmap(const QString &path, QColor padding);
