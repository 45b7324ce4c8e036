#include "view/bmpHeader.h"

#include "view/bmpRle.h"

#include <QtEndian>

#include <cmath>
#include <cstdlib>

namespace {

constexpr qsizetype fileHeaderBytes = 14;
constexpr uint32_t os2InfoSize = 12;
constexpr uint32_t rle8 = 1;
constexpr uint32_t rle4 = 2;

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

bool isTruncated(const QByteArray &file, const BmpHeader &header)
{
    const double size = double(file.size());
    return header.fileSize > size || header.dataOffset + pixelDataBytes(header) > size;
}

// The compressed data: its stated size, or to the end of the file where none is stated.
QByteArrayView compressedData(const QByteArray &file, const BmpHeader &header)
{
    const QByteArrayView rest = QByteArrayView(file).sliced(header.dataOffset);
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
