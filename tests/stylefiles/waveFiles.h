// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>

#include <cmath>
#include <cstdint>
#include <numbers>

// Wave files written byte by byte, so that a test can make any variety of the format, and
// any fault in one, without files from elsewhere.
namespace waveFiles {

inline void append(QByteArray &bytes, uint32_t value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes.append(char(value >> (8 * i) & 0xFF));
}

inline QByteArray chunk(const char *id, const QByteArray &body)
{
    QByteArray bytes(id);
    append(bytes, uint32_t(body.size()), 4);
    bytes += body;
    if (body.size() % 2)
        bytes += '\0';   // chunks start on even offsets
    return bytes;
}

inline QByteArray format(int channels, int bitsPerSample, uint32_t rate, uint16_t tag = 1)
{
    const uint64_t frameBytes = uint64_t(channels) * uint64_t(bitsPerSample) / 8;
    QByteArray body;
    append(body, tag, 2);
    append(body, uint32_t(channels), 2);
    append(body, rate, 4);
    append(body, uint32_t(rate * frameBytes), 4);
    append(body, uint32_t(frameBytes), 2);
    append(body, uint32_t(bitsPerSample), 2);
    return chunk("fmt ", body);
}

inline QByteArray riff(const QByteArray &chunks)
{
    QByteArray bytes("RIFF");
    append(bytes, uint32_t(4 + chunks.size()), 4);
    return bytes + "WAVE" + chunks;
}

// A short 16-bit mono tone at 22050 Hz, as a style's sound would be.
inline QByteArray tone(double seconds = 0.1, double frequency = 440)
{
    constexpr int rate = 22050;
    QByteArray samples;
    for (int i = 0; i < int(seconds * rate); ++i)
        append(samples, uint16_t(int16_t(8000 * std::sin(2 * std::numbers::pi * frequency * i / rate))), 2);
    return riff(format(1, 16, rate) + chunk("data", samples));
}

// A wave file whose headers promise far more samples than it holds, as a download cut
// short leaves it: its header claims 5 MB, the file holds 10 kB.
inline QByteArray cutShort()
{
    QByteArray whole = tone(1.0);
    QByteArray header = whole.left(4);
    append(header, 5'000'000, 4);
    QByteArray cut = header + whole.mid(8, 10'000 - 8);
    const qsizetype dataSize = cut.indexOf("data") + 4;
    for (int i = 0; i < 4; ++i)
        cut[dataSize + i] = char((5'000'000 - 44) >> (8 * i) & 0xFF);
    return cut;
}

} // namespace waveFiles
