// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#include "bitmapProperty.h"

#include <cstddef>
#include <cstdint>

// The bitmap checks, with their RLE walk, and Qt's reader as the game calls it, on any bytes
// a style's bitmap file could hold.

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    checkAcceptedBitmapIsDefined(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    return 0;
}
