// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArrayView>

// Whether a BMP's RLE8 or RLE4 pixel data (bitsPerPixel 8 or 4), given from its start to
// the end of the file as Qt's reader reads it, sets every pixel of a width x height bitmap: each row filled to its end and no further, no pixel skipped by
// a delta or by ending a line or the bitmap early, and no run reaching beyond the data.
// A bitmap whose stream fails this would leave rows undefined, which Qt's reader does
// not report.
bool rleFillsBitmap(QByteArrayView data, int bitsPerPixel, int width, int height);
