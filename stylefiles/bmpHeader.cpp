// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#include "stylefiles/bmpHeader.h"

#include "stylefiles/bmpRle.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstdlib>

// How Qt 6.4's reader (qbmphandler.cpp) reads the information header, by its size, and
// where it finds the colour masks of a 16- or 32-bit bitmap with bit fields (compression 3):
//
//   size          fields read                              masks                 palette entry
//   40            Windows': 32-bit width and height at 18   12 bytes at 54,       4 bytes
//                 and 22, bit count at 28, compression at   after the header
//                 30, image size at 34, colours used at 46
//   64 (OS/2 2.x) the same 40 bytes; the other 24 skipped   12 bytes at 78,       4 bytes
//                                                           after the header
//   108, 124      the same 40 bytes                         in the header, at 54  4 bytes
//                                                           (and alpha at 66)
//   any other     OS/2 1.x's: signed 16-bit width and       none: compression is  3 bytes (size
//   (12, 16..39,  height at 18 and 20, bit count at 24;     taken as 0 whatever   12), 4 bytes
//   52, 56, ...)  no compression field                      the file holds        (any other)
//
// After the header (and the masks it reads after it) comes the palette of a bitmap of up to
// 8 bits a pixel; the pixels begin at the data offset, but never before what the reader
// has read, since it does not go back. Alpha bit fields (compression 6) it refuses at every
// size. A header size below 12 or beyond the file is refused here too: the reader would
// read the OS/2 fields of such a header all the same, but no writer makes one. So are the
// 52 and 56 bytes of BITMAPV2INFOHEADER and BITMAPV3INFOHEADER, which writers do make, as
// a kind the reader does not take: it would find a height of 0 in them.

namespace {

constexpr qsizetype fileHeaderBytes = 14;
constexpr uint32_t os2InfoSize = 12;
constexpr uint32_t rgb = 0;
constexpr uint32_t rle8 = 1;
constexpr uint32_t rle4 = 2;
constexpr uint32_t bitFields = 3;
constexpr qsizetype maskBytesAfterHeader = 12;
constexpr int largestPalette = 256;

template<typename Number>
Number field(const QByteArray &file, qsizetype offset)
{
    return qFromLittleEndian<Number>(file.constData() + offset);
}

// The sizes whose header the reader reads with Windows' fields; it reads every other one
// with OS/2 1.x's.
bool hasWindowsFields(uint32_t infoSize)
{
    return infoSize == 40 || infoSize == 64 || infoSize == 108 || infoSize == 124;
}

// BITMAPV2INFOHEADER and BITMAPV3INFOHEADER: Windows' 40 bytes with the colour masks after
// them, and alpha's.
bool isUntakenKind(uint32_t infoSize)
{
    return infoSize == 52 || infoSize == 56;
}

void readWindowsFields(const QByteArray &file, BmpHeader &header)
{
    header.width = field<int32_t>(file, 18);
    header.height = field<int32_t>(file, 22);
    header.planes = field<uint16_t>(file, 26);
    header.bitsPerPixel = field<uint16_t>(file, 28);
    header.compression = field<uint32_t>(file, 30);
    header.imageSize = field<uint32_t>(file, 34);
    header.coloursUsed = field<uint32_t>(file, 46);
}

void readOs2Fields(const QByteArray &file, BmpHeader &header)
{
    header.width = field<int16_t>(file, 18);
    header.height = field<int16_t>(file, 20);
    header.planes = field<uint16_t>(file, 22);
    header.bitsPerPixel = field<uint16_t>(file, 24);
}

bool compressed(const BmpHeader &header)
{
    return header.compression == rle8 || header.compression == rle4;
}

bool hasBitCountOfBmp(const BmpHeader &header)
{
    const int bits = header.bitsPerPixel;
    return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

bool directColour(const BmpHeader &header)
{
    return header.bitsPerPixel > 8;
}

// The compressions the reader takes, each with the bit counts it takes it for.
bool compressionFitsBitCount(const BmpHeader &header)
{
    switch (header.compression) {
    case rgb:
        return true;
    case rle8:
        return header.bitsPerPixel == 8;
    case rle4:
        return header.bitsPerPixel == 4;
    case bitFields:
        return header.bitsPerPixel == 16 || header.bitsPerPixel == 32;
    default:
        return false;
    }
}

// The palette's entries: the stated number, or all that the bit count allows.
int64_t paletteEntries(const BmpHeader &header)
{
    if (directColour(header))
        return 0;   // the reader reads no palette, whatever the header says
    return header.coloursUsed ? header.coloursUsed : 1 << header.bitsPerPixel;
}

bool decoderTakes(const BmpHeader &header)
{
    return header.planes == 1 && compressionFitsBitCount(header) && paletteEntries(header) <= largestPalette;
}

// The byte count of uncompressed rows, each padded to a multiple of four bytes.
double uncompressedPixelBytes(const BmpHeader &header)
{
    return std::ceil(double(header.width) * header.bitsPerPixel / 32) * 4 * std::abs(double(header.height));
}

double pixelDataBytes(const BmpHeader &header)
{
    if (compressed(header))
        return header.imageSize;   // the stated size of the compressed data
    return uncompressedPixelBytes(header);
}

qsizetype maskBytes(const BmpHeader &header)
{
    const bool afterHeader = header.infoSize == 40 || header.infoSize == 64;
    return afterHeader && header.compression == bitFields ? maskBytesAfterHeader : 0;
}

qsizetype paletteBytes(const BmpHeader &header)
{
    return qsizetype(paletteEntries(header)) * (header.infoSize == os2InfoSize ? 3 : 4);
}

// Where the reader begins the pixels: at the data offset, but never before the end of the
// headers, masks and palette, which it reads first.
qsizetype pixelStart(const BmpHeader &header)
{
    const qsizetype afterPalette = fileHeaderBytes + qsizetype(header.infoSize) + maskBytes(header) + paletteBytes(header);
    return std::max(qsizetype(header.dataOffset), afterPalette);
}

bool isTruncated(const QByteArray &file, const BmpHeader &header)
{
    const double size = double(file.size());
    return header.fileSize > size || double(pixelStart(header)) + pixelDataBytes(header) > size;
}

// A top-down compressed bitmap breaks the format's rules, but the reader sets its every
// pixel all the same, so it is judged like any other. The reader reads compressed rows on
// to the end of the file, whatever size the header states for them.
bool rleIsComplete(const QByteArray &file, const BmpHeader &header)
{
    const QByteArrayView stream = QByteArrayView(file).sliced(pixelStart(header));
    return rleFillsBitmap(stream, header.bitsPerPixel, header.width, std::abs(header.height));
}

} // namespace

QSize BmpHeader::size() const
{
    return QSize(width, std::abs(height));
}

BitmapFault readBmpHeader(const QByteArray &file, BmpHeader &header)
{
    if (!file.startsWith("BM"))
        return BitmapFault::NotBmp;
    if (file.size() < fileHeaderBytes + 4)
        return BitmapFault::UnreadableHeader;
    header = BmpHeader{};
    header.fileSize = field<uint32_t>(file, 2);
    header.dataOffset = field<uint32_t>(file, 10);
    header.infoSize = field<uint32_t>(file, 14);
    if (header.infoSize < os2InfoSize || fileHeaderBytes + qint64(header.infoSize) > file.size())
        return BitmapFault::UnreadableHeader;
    if (isUntakenKind(header.infoSize))
        return BitmapFault::UntakenHeader;
    if (hasWindowsFields(header.infoSize))
        readWindowsFields(file, header);
    else
        readOs2Fields(file, header);
    if (header.width <= 0 || header.height == 0 || header.height == INT32_MIN)
        return BitmapFault::UnreadableHeader;
    return BitmapFault::None;
}

BitmapFault bmpFault(const QByteArray &file)
{
    BmpHeader header;
    if (const BitmapFault fault = readBmpHeader(file, header); fault != BitmapFault::None)
        return fault;
    if (!hasBitCountOfBmp(header))
        return BitmapFault::BadBitCount;
    if (header.width > MaxBitmapEdge || std::abs(header.height) > MaxBitmapEdge)
        return BitmapFault::TooManyPixels;
    if (!decoderTakes(header))
        return BitmapFault::Undecodable;
    if (isTruncated(file, header))
        return BitmapFault::Truncated;
    if (compressed(header) && !rleIsComplete(file, header))
        return BitmapFault::BadRle;
    return BitmapFault::None;
}
