// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#include "stylefiles/bmpRle.h"

namespace {

constexpr uchar escape = 0;
constexpr uchar endOfLine = 0;
constexpr uchar endOfBitmap = 1;
constexpr uchar delta = 2;

// Walks the stream pixel by pixel position; a run is a count and a value, a zero count an
// escape: end of line, end of bitmap, a delta, or a run of literal pixels padded to a word.
class RleWalk {
public:
    RleWalk(QByteArrayView data, int bitsPerPixel, int width, int height)
        : m_data(data), m_bitsPerPixel(bitsPerPixel), m_width(width), m_height(height)
    {
    }

    // To the end of the bitmap or of the data, which an escape without its code also ends for
    // Qt's reader. The reader stops after the last row's end of line; more rows are refused
    // all the same, as a stream that does not fit its bitmap.
    bool fillsBitmap()
    {
        for (;;) {
            if (m_at == m_data.size())
                return complete();
            const uchar count = uchar(m_data[m_at++]);
            if (m_at == m_data.size())
                return count == escape && complete();   // a run without its value gets a made-up one
            const uchar code = uchar(m_data[m_at++]);
            if (count != escape) {
                if (!advance(count))
                    return false;
            } else if (code == endOfLine) {
                if (!nextLine())
                    return false;
            } else if (code == endOfBitmap) {
                return complete();
            } else if (code == delta) {
                if (!skipNothing())
                    return false;
            } else if (!literal(code)) {
                return false;
            }
        }
    }

private:
    // Sets the next pixels of the current row, which must hold them.
    bool advance(int pixels)
    {
        if (m_y >= m_height || m_x + pixels > m_width)
            return false;
        m_x += pixels;
        return true;
    }

    bool nextLine()
    {
        if (m_x != m_width)
            return false;   // the rest of the row would stay undefined
        m_x = 0;
        ++m_y;
        return true;
    }

    // A delta moves on without setting the pixels it passes; only (0, 0) passes none.
    bool skipNothing()
    {
        if (m_at + 2 > m_data.size())
            return false;
        const bool moves = m_data[m_at] != 0 || m_data[m_at + 1] != 0;
        m_at += 2;
        return !moves;
    }

    bool literal(int pixels)
    {
        const qsizetype bytes = (qsizetype(pixels) * m_bitsPerPixel + 7) / 8;
        const qsizetype padded = bytes + (bytes & 1);
        if (m_at + padded > m_data.size() || !advance(pixels))
            return false;
        m_at += padded;
        return true;
    }

    bool complete() const
    {
        return (m_y == m_height && m_x == 0) || (m_y == m_height - 1 && m_x == m_width);
    }

    QByteArrayView m_data;
    int m_bitsPerPixel;
    int m_width;
    int m_height;
    qsizetype m_at = 0;
    int m_x = 0;
    int m_y = 0;
};

} // namespace

bool rleFillsBitmap(QByteArrayView data, int bitsPerPixel, int width, int height)
{
    if ((bitsPerPixel != 8 && bitsPerPixel != 4) || width <= 0 || height <= 0)
        return false;
    return RleWalk(data, bitsPerPixel, width, height).fillsBitmap();
}
