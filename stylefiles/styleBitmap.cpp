// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#include "stylefiles/styleBitmap.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>

namespace {

// Fills the square with padding first, then draws the bitmap at its corner, so one path serves
// every size: what lies beyond the edge is clipped, and what the bitmap does not reach keeps the
// padding. A 200 × 100 bitmap gives its left 140 columns in the top 100 rows, with 40 rows of
// padding below.
QImage topLeftSquare(const QImage &bitmap, QColor padding)
{
    QImage square(styleBitmapEdge, styleBitmapEdge, QImage::Format_RGB32);
    square.fill(padding);
    QPainter painter(&square);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // Alpha is dropped, not blended: a style bitmap is opaque.
    painter.drawImage(0, 0, bitmap.convertToFormat(QImage::Format_RGB32));
    return square;
}

} // namespace

bool decodeBmp(const QByteArray &file, QImage &bitmap)
{
    QBuffer device;
    device.setData(file);
    device.open(QIODevice::ReadOnly);
    QImageReader reader(&device, "BMP");
    return reader.read(&bitmap);
}

StyleBitmap readStyleBitmap(const QString &path, QColor padding)
{
    StyleBitmap result;
    const StyleFileContents file = readStyleFile(path, MaxBitmapFileBytes);
    result.fileFault = file.fault;
    if (file.fault != StyleFileFault::None)
        return result;
    BmpHeader header;
    // Noted before the checks below can return, so that a refused bitmap still carries the size
    // and bit count that the report quotes.
    if (readBmpHeader(file.bytes, header) == BitmapFault::None) {
        result.size = header.size();
        result.bitsPerPixel = header.bitsPerPixel;
    }
    result.bitmapFault = bmpFault(file.bytes);
    if (result.bitmapFault != BitmapFault::None)
        return result;
    QImage bitmap;
    if (!decodeBmp(file.bytes, bitmap))
        result.bitmapFault = BitmapFault::Undecodable;
    else
        result.image = topLeftSquare(bitmap, padding);
    return result;
}

QImage loadStyleBitmap(const QString &path, QColor padding)
{
    return readStyleBitmap(path, padding).image;
}
