#include "styleBitmap.h"

#include <QFile>
#include <QPainter>
#include <QtEndian>

#include <cmath>
#include <cstdint>

namespace {

// Offsets in the file header and in the Windows and OS/2 information headers.
constexpr qsizetype fileSizeOffset = 2;
constexpr qsizetype pixelDataOffset = 10;
constexpr qsizetype infoHeaderOffset = 14;
constexpr qsizetype os2HeaderEnd = infoHeaderOffset + 12;
constexpr qsizetype windowsHeaderEnd = infoHeaderOffset + 40;
constexpr uint32_t os2HeaderSize = 12;
constexpr uint32_t uncompressed = 0;
constexpr uint32_t bitFields = 3;
constexpr uint32_t alphaBitFields = 6;

template<typename Number>
double readLittleEndian(const QByteArray &file, qsizetype offset)
{
    return double(qFromLittleEndian<Number>(file.constData() + offset));
}

// The byte count of uncompressed rows, each padded to a multiple of four bytes. Worked
// out in floating point, since a forged header's product may exceed any integer type.
double uncompressedPixelBytes(double width, double height, double bitsPerPixel)
{
    return std::ceil(std::abs(width) * bitsPerPixel / 32) * 4 * std::abs(height);
}

double pixelDataBytes(const QByteArray &file, uint32_t headerSize)
{
    if (headerSize == os2HeaderSize)
        return uncompressedPixelBytes(readLittleEndian<uint16_t>(file, 18), readLittleEndian<uint16_t>(file, 20),
                                      readLittleEndian<uint16_t>(file, 24));
    const auto compression = uint32_t(readLittleEndian<uint32_t>(file, 30));
    if (compression == uncompressed || compression == bitFields || compression == alphaBitFields)
        return uncompressedPixelBytes(readLittleEndian<int32_t>(file, 18), readLittleEndian<int32_t>(file, 22),
                                      readLittleEndian<uint16_t>(file, 28));
    return readLittleEndian<uint32_t>(file, 34);   // compressed: the stated size of the data
}

bool headerIsComplete(const QByteArray &file)
{
    if (file.size() < os2HeaderEnd)
        return false;
    const bool os2 = qFromLittleEndian<uint32_t>(file.constData() + infoHeaderOffset) == os2HeaderSize;
    return file.size() >= (os2 ? os2HeaderEnd : windowsHeaderEnd);
}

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

bool bmpIsTruncated(const QByteArray &file)
{
    if (!headerIsComplete(file))
        return true;
    const auto headerSize = uint32_t(readLittleEndian<uint32_t>(file, infoHeaderOffset));
    const double size = double(file.size());
    const double dataEnd = readLittleEndian<uint32_t>(file, pixelDataOffset) + pixelDataBytes(file, headerSize);
    return readLittleEndian<uint32_t>(file, fileSizeOffset) > size || dataEnd > size;
}

QImage loadStyleBitmap(const QString &path, QColor padding)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray contents = file.readAll();
    if (bmpIsTruncated(contents))
        return {};
    const QImage bitmap = QImage::fromData(contents, "BMP");
    if (bitmap.isNull())
        return {};
    return topLeftSquare(bitmap, padding);
}
