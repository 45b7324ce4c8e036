#pragma once

#include <QColor>
#include <QImage>
#include <QString>

// The edge of the square taken from the top-left corner of every style bitmap.
inline constexpr int styleBitmapEdge = 140;

// Reads a BMP file as a style image: a null image when the file is missing, is no BMP the
// reader accepts, or is shorter than its header promises (Qt's reader would fill the rows
// it cannot read with anything at all). Otherwise the image's top-left square of
// styleBitmapEdge pixels, as RGB32 so that a bitwise AND works on it; where the bitmap is
// smaller than that square, the rest is filled with padding.
QImage loadStyleBitmap(const QString &path, QColor padding);

// Whether a BMP file's header promises more bytes (its own file size, or the end of its
// pixel data) than the file holds.
bool bmpIsTruncated(const QByteArray &file);
