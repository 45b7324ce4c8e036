/*
 * Turns a BMP file into an opaque square of fixed size, checking the bytes before Qt decodes them
 * and cropping or padding the result.
 */
#include "view/styleBitmap.h"

#include "view/bmpHeader.h"
#include "view/styleFile.h"

#include <QPainter>

namespace {

QImage topLeftSquare(const QImage &bitmap, QColor padding)
{
    QImage square(styleBitmapEdge, styleBitmapEdge, QImage::Format_RGB32);
    // Filled before drawing, since a 100 by 60 bitmap covers only that corner of the 140-pixel
    // square.
    square.fill(padding);
    QPainter painter(&square);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // Alpha is dropped, not blended: a style bitmap is opaque.
    painter.drawImage(0, 0, bitmap.convertToFormat(QImage::Format_RGB32));
    return square;
}

} // namespace

QImage loadStyleBitmap(const QString &path, QColor padding)
{
    const StyleFileContents file = readStyleFile(path, MaxBitmapFileBytes);
    if (file.fault != StyleFileFault::None || bmpFault(file.bytes) != BitmapFault::None)
        return {};
    const QImage bitmap = QImage::fromData(file.bytes, "BMP");
    if (bitmap.isNull())
        return {};
    return topLeftSquare(bitmap, padding);
}
