// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#include "bitmapProperty.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

// The property of the bitmap targets on files built from the input as a BMP writer would,
// so that nearly every one passes the header checks: each header size the reader knows of
// and some it does not, with Windows' fields or OS/2's first ones, every bit count and
// compression, masks in the header, after it or nowhere, palettes of any size, data offsets
// and size fields that may lie, and pixels or RLE streams of the right size or not quite.

namespace {

// The input read as a series of choices; once it is used up, every choice is the first.
class Choices {
public:
    Choices(const uint8_t *data, size_t size) : m_data(data), m_size(size) {}

    uint8_t byte() { return m_at < m_size ? m_data[m_at++] : 0; }

    uint32_t word()
    {
        uint32_t value = 0;
        for (int i = 0; i < 4; ++i)
            value |= uint32_t(byte()) << (8 * i);
        return value;
    }

    // One of the values, or, past them, any 32-bit value.
    template<size_t count>
    uint32_t oneOf(const uint32_t (&values)[count])
    {
        const size_t choice = byte() % (count + 1);
        return choice < count ? values[choice] : word();
    }

    // A small change to a value that is right: mostly none.
    int64_t nudge()
    {
        const int choice = byte() % 8;
        return choice < 5 ? 0 : choice == 5 ? -int64_t(1 + byte() % 16) : int64_t(1 + byte() % 16);
    }

private:
    const uint8_t *m_data;
    size_t m_size;
    size_t m_at = 0;
};

void append(QByteArray &bytes, uint32_t value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes.append(char(value >> (8 * i) & 0xFF));
}

// Cut or padded to the size, which a forged header may make enormous: at most a megabyte.
QByteArray resized(QByteArray bytes, int64_t size)
{
    bytes.resize(qsizetype(std::clamp<int64_t>(size, 0, 1 << 20)), char(0x5A));
    return bytes;
}

struct Header {
    uint32_t infoSize = 40;
    bool windowsFields = true;
    int32_t width = 1;
    int32_t height = 1;
    uint16_t planes = 1;
    uint16_t bits = 24;
    uint32_t compression = 0;
    uint32_t imageSize = 0;
    uint32_t coloursUsed = 0;
    uint32_t masks[4] = {};
};

bool windowsSize(uint32_t size)
{
    return size == 40 || size == 64 || size == 108 || size == 124;
}

Header chooseHeader(Choices &choices)
{
    Header header;
    header.infoSize = choices.oneOf({12, 16, 20, 36, 40, 52, 56, 64, 100, 108, 124});
    header.windowsFields = choices.byte() % 8 == 0 ? !windowsSize(header.infoSize) : windowsSize(header.infoSize);
    header.width = choices.byte() % 8 == 7 ? int32_t(choices.word()) : 1 + choices.byte() % 48;
    header.height = choices.byte() % 8 == 7 ? int32_t(choices.word()) : int8_t(choices.byte()) % 40;
    header.planes = choices.byte() % 16 == 15 ? 2 : 1;
    header.bits = uint16_t(choices.oneOf({24, 1, 4, 8, 16, 32}));
    const uint32_t rle = header.bits == 4 ? 2 : 1;
    header.compression = choices.oneOf({0, 3, rle, 1, 2, 6});
    for (uint32_t &mask : header.masks)
        mask = choices.oneOf({0xFF0000, 0xFF00, 0xFF, 0xFF000000, 0xF800, 0x7E0, 0x1F, 0x7C00, 0x3E0, 0});
    return header;
}

int64_t rowBytes(const Header &header)
{
    return (int64_t(std::max(header.width, 0)) * header.bits + 31) / 32 * 4;
}

int64_t paletteEntries(const Header &header)
{
    if (header.bits > 8)
        return 0;
    return header.coloursUsed ? header.coloursUsed : int64_t(1) << std::min<int>(header.bits, 16);
}

// An RLE stream that fills the rows, but where the input asks for another record: an end of
// line or of the bitmap too early, a delta, a run past the row, a literal run.
QByteArray rleStream(Choices &choices, const Header &header)
{
    QByteArray stream;
    const int width = std::clamp(header.width, 1, 255);
    const int height = std::clamp(std::abs(header.height), 1, 64);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width;) {
            const int left = width - x;
            const int count = 1 + choices.byte() % left;
            const uint8_t what = choices.byte();
            if (what < 200) {
                stream += char(count);
                stream += char(choices.byte());
                x += count;
            } else if (what < 230 && count >= 3) {
                stream += '\0';
                stream += char(count);
                const int bytes = header.bits == 4 ? (count + 1) / 2 : count;
                for (int i = 0; i < bytes + (bytes & 1); ++i)
                    stream += char(choices.byte());
                x += count;
            } else if (what < 240) {
                stream += QByteArray("\0\2", 2) + char(choices.byte() % 4) + char(choices.byte() % 2);
            } else if (what < 248) {
                stream += char(left + 1 + choices.byte() % 4);
                stream += '\1';
                x = width;
            } else {
                break;   // the line ends early
            }
        }
        if (choices.byte() < 250)
            stream += QByteArray("\0\0", 2);
    }
    if (choices.byte() < 200)
        stream += QByteArray("\0\1", 2);
    return stream;
}

QByteArray infoHeader(const Header &header)
{
    QByteArray bytes;
    append(bytes, header.infoSize, 4);
    if (header.windowsFields) {
        append(bytes, uint32_t(header.width), 4);
        append(bytes, uint32_t(header.height), 4);
        append(bytes, header.planes, 2);
        append(bytes, header.bits, 2);
        append(bytes, header.compression, 4);
        append(bytes, header.imageSize, 4);
        append(bytes, 2835, 4);
        append(bytes, 2835, 4);
        append(bytes, header.coloursUsed, 4);
        append(bytes, 0, 4);
        for (const uint32_t mask : header.masks)
            append(bytes, mask, 4);   // where V2 to V5 have them
    } else {
        append(bytes, uint32_t(header.width), 2);
        append(bytes, uint32_t(header.height), 2);
        append(bytes, header.planes, 2);
        append(bytes, header.bits, 2);
    }
    return resized(bytes, std::max<int64_t>(header.infoSize, 12));
}

QByteArray buildFile(Choices &choices)
{
    Header header = chooseHeader(choices);
    const bool rle = header.compression == 1 || header.compression == 2;
    const QByteArray pixels = rle ? rleStream(choices, header)
                                  : resized({}, rowBytes(header) * std::min(std::abs(int64_t(header.height)), int64_t(64)) +
                                                    choices.nudge());
    header.imageSize = choices.oneOf({uint32_t(pixels.size()), 0});
    header.coloursUsed = choices.oneOf({0, 2, 16, 256, 300});
    QByteArray masks;
    const int maskCount = choices.byte() % 4 == 0 ? 0 : header.compression == 6 ? 4 : 3;
    for (int i = 0; i < maskCount; ++i)
        append(masks, header.masks[i], 4);
    const QByteArray palette = resized({}, paletteEntries(header) * (header.infoSize == 12 ? 3 : 4) + choices.nudge() * 4);
    const QByteArray beforePixels = infoHeader(header) + masks + palette;
    const int64_t dataOffset = 14 + beforePixels.size() + choices.nudge() * 4;
    QByteArray file("BM");
    append(file, choices.oneOf({uint32_t(14 + beforePixels.size() + pixels.size())}), 4);
    append(file, 0, 4);
    append(file, uint32_t(dataOffset), 4);
    return file + beforePixels + pixels;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Choices choices(data, size);
    checkAcceptedBitmapIsDefined(buildFile(choices));
    return 0;
}
