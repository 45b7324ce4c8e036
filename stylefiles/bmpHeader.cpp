#include "stylefiles/bmpHeader.h"

#include "stylefiles/bmpRle.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr qsizetype fileHeaderBytes = 14;
constexpr uint32_t os2InfoSize = 12;
constexpr uint32_t windowsInfoSize = 40;
constexpr uint32_t rle8 = 1;
constexpr uint32_t rle4 = 2;
constexpr uint32_t bitFields = 3;
constexpr uint32_t alphaBitFields = 6;

template<typename Number>
Number field(const QByteArray &file, qsizetype offset)
{
    return qFromLittleEndian<Number>(file.constData() + offset);
}

// Windows' information headers and OS/2's second version share their first fields; the
// shortest variants stop before the compression and the image size, which are then 0.
void readInfoHeader(const QByteArray &file, BmpHeader &header)
{
    if (header.infoSize == os2InfoSize) {
        header.width = field<uint16_t>(file, 18);
        header.height = field<uint16_t>(file, 20);
        header.bitsPerPixel = field<uint16_t>(file, 24);
        return;
    }
    header.width = field<int32_t>(file, 18);
    header.height = field<int32_t>(file, 22);
    header.bitsPerPixel = field<uint16_t>(file, 28);
    if (header.infoSize >= 20)
        header.compression = field<uint32_t>(file, 30);
    if (header.infoSize >= 24)
        header.imageSize = field<uint32_t>(file, 34);
    if (header.infoSize >= 36)
        header.coloursUsed = field<uint32_t>(file, 46);
}

bool compressed(const BmpHeader &header)
{
    return header.compression == rle8 || header.compression == rle4;
}

// The byte count of uncompressed rows, each padded to a multiple of four bytes. Worked
// out in floating point, since a forged header's product may exceed any integer type.
double uncompressedPixelBytes(const BmpHeader &header)
{
    return std::ceil(std::abs(double(header.width)) * header.bitsPerPixel / 32) * 4 * std::abs(double(header.height));
}

double pixelDataBytes(const BmpHeader &header)
{
    if (compressed(header))
        return header.imageSize;   // the stated size of the compressed data
    return uncompressedPixelBytes(header);
}

// The colour masks that follow a Windows information header of 40 bytes; larger headers
// hold them, and the smaller ones have none.
double maskBytes(const BmpHeader &header)
{
    if (header.infoSize != windowsInfoSize)
        return 0;
    return header.compression == bitFields ? 12 : header.compression == alphaBitFields ? 16 : 0;
}

// A palette for up to 8 bits a pixel: the stated number of entries, or all the bit count
// allows; three bytes an entry after an OS/2 header, four after any other.
double paletteBytes(const BmpHeader &header)
{
    const double entries = header.coloursUsed      ? header.coloursUsed
                           : header.bitsPerPixel <= 8 ? double(1 << header.bitsPerPixel)
                                                      : 0;
    return entries * (header.infoSize == os2InfoSize ? 3 : 4);
}

// Where the pixels begin for Qt's reader: at the data offset, but never before the headers,
// masks and palette, which it reads first and does not go back over.
qsizetype pixelStart(const BmpHeader &header)
{
    const double afterPalette = fileHeaderBytes + double(header.infoSize) + maskBytes(header) + paletteBytes(header);
    return qsizetype(std::max(double(header.dataOffset), afterPalette));
}

bool isTruncated(const QByteArray &file, const BmpHeader &header)
{
    const double size = double(file.size());
    return header.fileSize > size || double(pixelStart(header)) + pixelDataBytes(header) > size;
}

// The compressed data: its stated size, or to the end of the file where none is stated.
QByteArrayView compressedData(const QByteArray &file, const BmpHeader &header)
{
    const QByteArrayView rest = QByteArrayView(file).sliced(pixelStart(header));
    return header.imageSize == 0 ? rest : rest.first(header.imageSize);
}

// A top-down compressed bitmap breaks the format's rules, but Qt's reader sets its every
// pixel all the same, so it is judged like any other.
bool rleIsComplete(const QByteArray &file, const BmpHeader &header)
{
    const int bitsPerPixel = header.compression == rle8 ? 8 : 4;
    return header.bitsPerPixel == bitsPerPixel &&
           rleFillsBitmap(compressedData(file, header), bitsPerPixel, header.width, std::abs(header.height));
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
    const qint64 infoEnd = fileHeaderBytes + qint64(header.infoSize);
    if (header.infoSize < os2InfoSize || infoEnd > file.size() || (header.infoSize > os2InfoSize && header.infoSize < 16))
        return BitmapFault::UnreadableHeader;
    readInfoHeader(file, header);
    if (header.width <= 0 || header.height == 0 || header.height == INT32_MIN)
        return BitmapFault::UnreadableHeader;
    return BitmapFault::None;
}

BitmapFault bmpFault(const QByteArray &file)
{
    BmpHeader header;
    if (const BitmapFault fault = readBmpHeader(file, header); fault != BitmapFault::None)
        return fault;
    if (header.width > MaxBitmapEdge || std::abs(header.height) > MaxBitmapEdge)
        return BitmapFault::TooManyPixels;
    if (isTruncated(file, header))
        return BitmapFault::Truncated;
    if (compressed(header) && !rleIsComplete(file, header))
        return BitmapFault::BadRle;
    return BitmapFault::None;
}
