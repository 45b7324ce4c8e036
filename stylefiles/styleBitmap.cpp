#include "stylefiles/styleBitmap.h"

#include <QPainter>

namespace {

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

StyleBitmap readStyleBitmap(const QString &path, QColor padding)
{
    StyleBitmap result;
    const StyleFileContents file = readStyleFile(path, MaxBitmapFileBytes);
    result.fileFault = file.fault;
    if (file.fault != StyleFileFault::None)
        return result;
    BmpHeader header;
    if (readBmpHeader(file.bytes, header) == BitmapFault::None)
        result.size = header.size();
    result.bitmapFault = bmpFault(file.bytes);
    if (result.bitmapFault != BitmapFault::None)
        return result;
    const QImage bitmap = QImage::fromData(file.bytes, "BMP");
    if (bitmap.isNull())
        result.bitmapFault = BitmapFault::Undecodable;
    else
        result.image = topLeftSquare(bitmap, padding);
    return result;
}

QImage loadStyleBitmap(const QString &path, QColor padding)
{
    return readStyleBitmap(path, padding).image;
}
