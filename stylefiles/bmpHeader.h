// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QSize>

#include <cstdint>

// The largest bitmap a style may use: its edge in pixels, and its file, which leaves room
// for a 32-bit bitmap of that edge with its headers, palette and colour profile.
inline constexpr int MaxBitmapEdge = 1024;
inline constexpr qint64 MaxBitmapFileBytes = qint64(MaxBitmapEdge) * MaxBitmapEdge * 4 + qint64{64} * 1024;

// Why the bytes of a file are no bitmap the style loader takes; None when they are one.
enum class BitmapFault {
    None,
    NotBmp,             // it does not begin as a BMP file does
    UnreadableHeader,   // its headers are cut short or say nothing that makes sense
    UntakenHeader,      // a kind of information header that Qt's reader misreads (52 or 56 bytes)
    BadBitCount,        // a number of bits a pixel that no BMP has
    TooManyPixels,      // wider or taller than MaxBitmapEdge
    Truncated,          // shorter than its headers promise
    BadRle,             // its compressed rows do not set every pixel
    Undecodable,        // Qt's reader does not take it
};

// What the headers of a BMP file say, as far as the loader needs it.
struct BmpHeader {
    uint32_t fileSize = 0;
    uint32_t dataOffset = 0;
    uint32_t infoSize = 0;
    int32_t width = 0;
    int32_t height = 0;   // negative: the rows are stored top to bottom
    uint16_t planes = 0;
    uint16_t bitsPerPixel = 0;
    uint32_t compression = 0;
    uint32_t imageSize = 0;   // of the pixel data; 0 in many uncompressed files
    uint32_t coloursUsed = 0;   // palette entries; 0 for all that the bit count allows

    QSize size() const;
};

// Reads the headers of a BMP file as Qt's reader reads them; the fault when there are none
// to read. The sizes of the headers are read whenever the file is long enough for them.
BitmapFault readBmpHeader(const QByteArray &file, BmpHeader &header);

// Whether Qt's reader decodes the whole file with every pixel defined, as far as its bytes
// can tell: its headers are readable and of a kind the reader takes, its size is within
// bounds, the file holds all that its headers promise and all that the reader reads before
// the pixels, and compressed rows set every pixel.
BitmapFault bmpFault(const QByteArray &file);
