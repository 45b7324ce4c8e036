// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QColor>
#include <QList>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <optional>

// BMP files written byte by byte, as other programs write them, so that a test can make
// any variety of the format, and any fault in one, without files from elsewhere.
namespace bmpFiles {

// The information headers, by their size: OS/2's first one (BITMAPCOREHEADER), Windows'
// BITMAPINFOHEADER, its V2 and V3 (with the masks inside), OS/2's second one (the 40 bytes
// of Windows' and 24 of its own, here zeros), and Windows' BITMAPV4HEADER and BITMAPV5HEADER.
// Any other size is written as OS/2's first one with room to that size, the way Qt's reader
// reads every size but 40, 64, 108 and 124.
enum class Header : uint32_t { Core = 12, Info = 40, V2 = 52, V3 = 56, Os2v2 = 64, V4 = 108, V5 = 124 };

inline bool hasWindowsFields(Header header)
{
    return header == Header::Info || header == Header::V2 || header == Header::V3 || header == Header::Os2v2 ||
           header == Header::V4 || header == Header::V5;
}

inline constexpr uint32_t Rgb = 0;
inline constexpr uint32_t Rle8 = 1;
inline constexpr uint32_t Rle4 = 2;
inline constexpr uint32_t Bitfields = 3;
inline constexpr uint32_t AlphaBitfields = 6;

// Where the fields a test may falsify lie in a file with a Windows header.
inline constexpr int FileSizeAt = 2;
inline constexpr int DataOffsetAt = 10;
inline constexpr int HeaderSizeAt = 14;
inline constexpr int ImageSizeAt = 34;
inline constexpr int PaletteSizeAt = 46;

// Where each channel's bits lie in a pixel of 16 or 32 bits; none is wider than 8 bits.
struct Masks {
    uint32_t red = 0;
    uint32_t green = 0;
    uint32_t blue = 0;
    uint32_t alpha = 0;
};

// What 16 bits and 24 or 32 bits a pixel mean without BI_BITFIELDS.
inline constexpr Masks rgb555 = {0x7C00, 0x03E0, 0x001F};
inline constexpr Masks xrgb = {0xFF0000, 0xFF00, 0xFF};

// What a file's headers say and the bytes that follow them; file() works out the sizes
// and offsets.
struct Bitmap {
    Header header = Header::Info;
    int width = 0;
    int height = 0;   // negative: the rows are stored from the top
    int bitsPerPixel = 24;
    uint32_t compression = Rgb;
    QList<QRgb> palette = {};
    Masks masks = {};   // written only with bit fields
    bool masksAfterHeader = true;   // where a header of 40 or 64 bytes has no room for them
    uint16_t planes = 1;
    QByteArray pixels = {};
};

inline bool hasBitfields(const Bitmap &bitmap)
{
    return bitmap.compression == Bitfields || bitmap.compression == AlphaBitfields;
}

inline void append(QByteArray &bytes, uint32_t value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes.append(char(value >> (8 * i) & 0xFF));
}

inline QByteArray coreHeader(const Bitmap &bitmap)
{
    QByteArray bytes;
    append(bytes, uint32_t(bitmap.header), 4);
    append(bytes, uint32_t(bitmap.width), 2);
    append(bytes, uint32_t(bitmap.height), 2);
    append(bytes, bitmap.planes, 2);
    append(bytes, uint32_t(bitmap.bitsPerPixel), 2);
    return bytes + QByteArray(std::max(0, int(bitmap.header) - 12), '\0');
}

inline void appendMasks(QByteArray &bytes, const Masks &masks, bool withAlpha)
{
    append(bytes, masks.red, 4);
    append(bytes, masks.green, 4);
    append(bytes, masks.blue, 4);
    if (withAlpha)
        append(bytes, masks.alpha, 4);
}

// BITMAPINFOHEADER, and what V2 and V3 add to it (three masks, and alpha's), V4 (the masks,
// a colour space) and V5 to that (a rendering intent, and where a colour profile would be).
inline QByteArray windowsHeader(const Bitmap &bitmap)
{
    QByteArray bytes;
    append(bytes, uint32_t(bitmap.header), 4);
    append(bytes, uint32_t(bitmap.width), 4);
    append(bytes, uint32_t(bitmap.height), 4);
    append(bytes, bitmap.planes, 2);
    append(bytes, uint32_t(bitmap.bitsPerPixel), 2);
    append(bytes, bitmap.compression, 4);
    append(bytes, uint32_t(bitmap.pixels.size()), 4);
    append(bytes, 2835, 4);   // 72 dpi
    append(bytes, 2835, 4);
    append(bytes, uint32_t(bitmap.palette.size()), 4);
    append(bytes, 0, 4);   // every colour important
    if (bitmap.header == Header::Info)
        return bytes;
    if (bitmap.header == Header::Os2v2)
        return bytes + QByteArray(24, '\0');
    appendMasks(bytes, hasBitfields(bitmap) ? bitmap.masks : Masks{}, bitmap.header != Header::V2);
    if (bitmap.header == Header::V2 || bitmap.header == Header::V3)
        return bytes;
    append(bytes, 0x73524742, 4);   // "sRGB": the colour space's end points and gammas are unused
    bytes.append(QByteArray(36 + 12, '\0'));
    if (bitmap.header == Header::V5) {
        append(bytes, 4, 4);   // LCS_GM_IMAGES
        bytes.append(QByteArray(12, '\0'));   // no profile's offset and size, and a reserved field
    }
    return bytes;
}

// A header of 40 or 64 bytes leaves the masks of bit fields to follow it: three, and
// alpha's with alpha bit fields.
inline QByteArray masksAfterHeader(const Bitmap &bitmap)
{
    QByteArray bytes;
    const bool noRoom = bitmap.header == Header::Info || bitmap.header == Header::Os2v2;
    if (noRoom && bitmap.masksAfterHeader && hasBitfields(bitmap))
        appendMasks(bytes, bitmap.masks, bitmap.compression == AlphaBitfields);
    return bytes;
}

// Blue, green, red and a zero byte an entry; OS/2's first header's entries lack the zero.
// Files with OS/2's first fields hold every entry their bit count can index, having no
// field to say how many there are.
inline QByteArray paletteBytes(const Bitmap &bitmap)
{
    QList<QRgb> entries = bitmap.palette;
    if (!hasWindowsFields(bitmap.header) && bitmap.bitsPerPixel <= 8)
        entries.resize(1 << bitmap.bitsPerPixel, qRgb(0, 0, 0));
    QByteArray bytes;
    for (const QRgb colour : std::as_const(entries))
        append(bytes, colour & 0xFFFFFF, bitmap.header == Header::Core ? 3 : 4);
    return bytes;
}

inline QByteArray file(const Bitmap &bitmap)
{
    constexpr int fileHeaderBytes = 14;
    const QByteArray header = hasWindowsFields(bitmap.header) ? windowsHeader(bitmap) : coreHeader(bitmap);
    const QByteArray beforePixels = header + masksAfterHeader(bitmap) + paletteBytes(bitmap);
    const uint32_t dataOffset = uint32_t(fileHeaderBytes + beforePixels.size());
    QByteArray bytes("BM");
    append(bytes, dataOffset + uint32_t(bitmap.pixels.size()), 4);
    append(bytes, 0, 4);   // reserved
    append(bytes, dataOffset, 4);
    return bytes + beforePixels + bitmap.pixels;
}

// The file with the four bytes at `at` replaced by value: a header field that lies.
inline QByteArray patched(QByteArray file, int at, uint32_t value)
{
    QByteArray field;
    append(field, value, 4);
    return file.replace(at, 4, field);
}

// A picture as a test draws it: its colours row by row from the top, each row from the left.
struct Picture {
    int width = 0;
    int height = 0;
    QList<QRgb> colours;

    QRgb at(int x, int y) const { return colours[y * width + x]; }
};

enum class Rows { BottomUp, TopDown };

// The distinct colours in the order they first appear: the palette of an indexed bitmap.
inline QList<QRgb> paletteOf(const Picture &picture)
{
    QList<QRgb> palette;
    for (const QRgb colour : picture.colours)
        if (!palette.contains(colour))
            palette << colour;
    return palette;
}

inline QList<int> indicesOfRow(const Picture &picture, int y, const QList<QRgb> &palette)
{
    QList<int> indices;
    for (int x = 0; x < picture.width; ++x)
        indices << int(palette.indexOf(picture.at(x, y)));
    return indices;
}

// Palette indices of 1, 4 or 8 bits, the leftmost in the high bits of each byte.
inline QByteArray packed(const QList<int> &indices, int bitsPerPixel)
{
    QByteArray bytes((indices.size() * bitsPerPixel + 7) / 8, '\0');
    for (qsizetype x = 0; x < indices.size(); ++x) {
        const qsizetype bit = x * bitsPerPixel;
        bytes[bit / 8] = char(uchar(bytes[bit / 8]) | indices[x] << (8 - bitsPerPixel - bit % 8));
    }
    return bytes;
}

// The picture's rows in the order the file stores them, each padded to a multiple of four
// bytes; rowBytes(y) gives the bytes of row y.
template<typename RowBytes>
QByteArray storedRows(const Picture &picture, Rows order, RowBytes rowBytes)
{
    QByteArray bytes;
    for (int i = 0; i < picture.height; ++i) {
        QByteArray row = rowBytes(order == Rows::TopDown ? i : picture.height - 1 - i);
        bytes += row.append(QByteArray(-row.size() & 3, '\0'));
    }
    return bytes;
}

inline int storedHeight(const Picture &picture, Rows order)
{
    return order == Rows::TopDown ? -picture.height : picture.height;
}

// A bitmap of 1, 4 or 8 bits a pixel whose palette holds the picture's colours.
inline Bitmap indexed(const Picture &picture, int bitsPerPixel, Rows order)
{
    const QList<QRgb> palette = paletteOf(picture);
    const auto row = [&](int y) { return packed(indicesOfRow(picture, y, palette), bitsPerPixel); };
    return {.width = picture.width,
            .height = storedHeight(picture, order),
            .bitsPerPixel = bitsPerPixel,
            .palette = palette,
            .pixels = storedRows(picture, order, row)};
}

// A channel of 8 bits, cut to the width of its mask and moved to the mask's place.
inline uint32_t placed(int channel, uint32_t mask)
{
    if (mask == 0)
        return 0;
    return uint32_t(channel) >> (8 - std::popcount(mask)) << std::countr_zero(mask);
}

// A bitmap of 16, 24 or 32 bits a pixel; given masks, it is BI_BITFIELDS and the channels
// lie where they say, the alpha too.
inline Bitmap direct(const Picture &picture, int bitsPerPixel, Rows order, std::optional<Masks> masks = {})
{
    const Masks layout = masks.value_or(bitsPerPixel == 16 ? rgb555 : xrgb);
    const auto row = [&](int y) {
        QByteArray bytes;
        for (int x = 0; x < picture.width; ++x) {
            const QRgb colour = picture.at(x, y);
            append(bytes,
                   placed(qRed(colour), layout.red) | placed(qGreen(colour), layout.green) |
                       placed(qBlue(colour), layout.blue) | placed(qAlpha(colour), layout.alpha),
                   bitsPerPixel / 8);
        }
        return bytes;
    };
    return {.width = picture.width,
            .height = storedHeight(picture, order),
            .bitsPerPixel = bitsPerPixel,
            .compression = masks ? Bitfields : Rgb,
            .masks = layout,
            .pixels = storedRows(picture, order, row)};
}

enum class Rle { Runs, Literal };

// A row of palette indices as runs of one index, at most 255 pixels each. RLE4 repeats
// a pair of pixels, here twice the same.
inline QByteArray rleRuns(const QList<int> &indices, int bitsPerPixel)
{
    QByteArray bytes;
    for (qsizetype x = 0; x < indices.size();) {
        qsizetype count = 1;
        while (x + count < indices.size() && count < 255 && indices[x + count] == indices[x])
            ++count;
        bytes += char(count);
        bytes += char(bitsPerPixel == 8 ? indices[x] : indices[x] * 0x11);
        x += count;
    }
    return bytes;
}

// A row of 3 to 255 palette indices as one run of literal pixels, padded to an even
// length; fewer than 3 would read as an end of bitmap or a delta.
inline QByteArray rleLiteral(const QList<int> &indices, int bitsPerPixel)
{
    QByteArray bytes("\0", 1);
    bytes += char(indices.size());
    const QByteArray pixels = packed(indices, bitsPerPixel);
    return bytes + pixels + QByteArray(pixels.size() & 1, '\0');
}

// An RLE8 or RLE4 stream of rows of palette indices, given from the top and stored from
// the bottom, each ended by an end of line and the whole by an end of bitmap.
inline QByteArray rleStream(const QList<QList<int>> &rows, int bitsPerPixel, Rle mode)
{
    QByteArray stream;
    for (auto row = rows.crbegin(); row != rows.crend(); ++row) {
        stream += mode == Rle::Runs ? rleRuns(*row, bitsPerPixel) : rleLiteral(*row, bitsPerPixel);
        stream += QByteArray("\0\0", 2);
    }
    return stream + QByteArray("\0\1", 2);
}

// An RLE8 or RLE4 bitmap of the picture, stored from the bottom as the format requires.
inline Bitmap rle(const Picture &picture, int bitsPerPixel, Rle mode)
{
    const QList<QRgb> palette = paletteOf(picture);
    QList<QList<int>> rows;
    for (int y = 0; y < picture.height; ++y)
        rows << indicesOfRow(picture, y, palette);
    return {.width = picture.width,
            .height = picture.height,
            .bitsPerPixel = bitsPerPixel,
            .compression = bitsPerPixel == 8 ? Rle8 : Rle4,
            .palette = palette,
            .pixels = rleStream(rows, bitsPerPixel, mode)};
}

// An RLE8 or RLE4 stream that fills a width x height bitmap with palette entry 1.
inline QByteArray filledRle(int bitsPerPixel, int width, int height)
{
    return rleStream(QList<QList<int>>(height, QList<int>(width, 1)), bitsPerPixel, Rle::Runs);
}

// A 140 x 140 bitmap of one colour, RLE-compressed, whose stream may have been damaged.
inline QByteArray rleBitmap(int bitsPerPixel, QColor colour, const QByteArray &stream)
{
    return file({.width = 140,
                 .height = 140,
                 .bitsPerPixel = bitsPerPixel,
                 .compression = bitsPerPixel == 8 ? Rle8 : Rle4,
                 .palette = {qRgb(0, 0, 0), colour.rgb()},
                 .pixels = stream});
}

inline QByteArray rleBitmap(int bitsPerPixel, QColor colour)
{
    return rleBitmap(bitsPerPixel, colour, filledRle(bitsPerPixel, 140, 140));
}

} // namespace bmpFiles
