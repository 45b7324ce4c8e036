#pragma once

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QtEndian>

#include <cstdint>

// BMP files written byte by byte, as other programs write them, so that a test can make
// any variety of the format, and any fault in one, without files from elsewhere.
namespace bmpFiles {

inline constexpr uint32_t Rle8 = 1;
inline constexpr uint32_t Rle4 = 2;

inline void append(QByteArray &bytes, uint32_t value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes.append(char(value >> (8 * i) & 0xFF));
}

// A file with a Windows information header of 40 bytes, the palette and the pixel data
// as given; the sizes in its headers match what it holds.
inline QByteArray file(int width, int height, int bitsPerPixel, uint32_t compression, const QList<QRgb> &palette,
                       const QByteArray &pixels)
{
    constexpr int headers = 14 + 40;
    const uint32_t dataOffset = uint32_t(headers + 4 * palette.size());
    QByteArray bytes("BM");
    append(bytes, dataOffset + uint32_t(pixels.size()), 4);
    append(bytes, 0, 4);
    append(bytes, dataOffset, 4);
    append(bytes, 40, 4);
    append(bytes, uint32_t(width), 4);
    append(bytes, uint32_t(height), 4);
    append(bytes, 1, 2);
    append(bytes, uint32_t(bitsPerPixel), 2);
    append(bytes, compression, 4);
    append(bytes, uint32_t(pixels.size()), 4);
    append(bytes, 2835, 4);   // 72 dpi
    append(bytes, 2835, 4);
    append(bytes, uint32_t(palette.size()), 4);
    append(bytes, 0, 4);
    for (const QRgb colour : palette)
        append(bytes, colour & 0xFFFFFF, 4);   // blue, green, red, and a zero byte
    return bytes + pixels;
}

// An RLE8 or RLE4 stream that fills a width x height bitmap with palette entry 1, in runs
// of at most 254 pixels, each row ended by an end of line and the whole by an end of bitmap.
inline QByteArray filledRle(int bitsPerPixel, int width, int height)
{
    const char pixelPair = bitsPerPixel == 8 ? char(1) : char(0x11);
    QByteArray stream;
    for (int row = 0; row < height; ++row) {
        for (int left = width; left > 0; left -= 254) {
            stream += char(std::min(left, 254));
            stream += pixelPair;
        }
        stream += QByteArray("\0\0", 2);
    }
    return stream + QByteArray("\0\1", 2);
}

// A 140 x 140 bitmap of one colour, RLE-compressed, whose stream may have been damaged.
inline QByteArray rleBitmap(int bitsPerPixel, QColor colour, const QByteArray &stream)
{
    return file(140, 140, bitsPerPixel, bitsPerPixel == 8 ? Rle8 : Rle4, {qRgb(0, 0, 0), colour.rgb()}, stream);
}

inline QByteArray rleBitmap(int bitsPerPixel, QColor colour)
{
    return rleBitmap(bitsPerPixel, colour, filledRle(bitsPerPixel, 140, 140));
}

} // namespace bmpFiles
