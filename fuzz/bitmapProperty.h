// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#pragma once

#include "fuzzCheck.h"
#include "stylefiles/bmpHeader.h"
#include "stylefiles/styleBitmap.h"

#include <QImage>

#include <cstring>

// What the bitmap targets hold of every file: whatever the checks accept, Qt's reader, as
// the game calls it, sets every pixel of. Decoded into images filled beforehand with 0x00
// and with 0xFF, which the reader draws into as they are, every row's pixel bytes must come
// out the same.

inline QImage filledWith(const QImage &like, int value)
{
    QImage image(like.size(), like.format());
    if (like.colorCount() > 0)
        image.setColorTable(like.colorTable());
    std::memset(image.bits(), value, size_t(image.sizeInBytes()));
    return image;
}

inline bool samePixels(const QImage &one, const QImage &other)
{
    const size_t rowBytes = (size_t(one.width()) * size_t(one.depth()) + 7) / 8;
    for (int y = 0; y < one.height(); ++y)
        if (std::memcmp(one.constScanLine(y), other.constScanLine(y), rowBytes) != 0)
            return false;
    return true;
}

// Decodes into a copy of `canvas`, checking that the reader drew into it rather than into
// an image of its own, which would hide what it left undefined.
inline QImage decodedOver(const QByteArray &file, const QImage &canvas)
{
    QImage image = canvas;
    image.detach();
    const uchar *bits = image.constBits();
    fuzzCheck(decodeBmp(file, image), "a file the reader took once it takes again");
    fuzzCheck(image.constBits() == bits, "the reader draws into the image it is given");
    return image;
}

inline void checkAcceptedBitmapIsDefined(const QByteArray &file)
{
    if (bmpFault(file) != BitmapFault::None)
        return;
    QImage decoded;
    if (!decodeBmp(file, decoded))
        return;   // the loader reports it as a kind the reader does not take
    const QImage zeros = decodedOver(file, filledWith(decoded, 0x00));
    const QImage ones = decodedOver(file, filledWith(decoded, 0xFF));
    fuzzCheck(samePixels(zeros, ones), "an accepted bitmap's every pixel is defined");
}
