// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#include "artwork/wave.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace wave {

namespace {

// Builds a whole wave file in memory. synthesise writes the header first, because the duration
// already fixes the data size, then calls the voice once per sample, scales the result by envelope
// and stores it as 16 bits. struck, buzz and noise keep no state and depend only on their
// arguments, so voices can add them freely and the bytes repeat from run to run.
constexpr double fade = 0.003;

void appendLittleEndian(QByteArray &bytes, uint32_t value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes.append(char(value >> (8 * i) & 0xFF));
}

QByteArray header(uint32_t dataBytes)
{
    QByteArray bytes("RIFF");
    // The RIFF size leaves out its own first 8 bytes: the header is 44 bytes, so 36 of them count
    // besides the samples.
    appendLittleEndian(bytes, 36 + dataBytes, 4);
    bytes.append("WAVEfmt ");
    appendLittleEndian(bytes, 16, 4);              // format chunk size
    appendLittleEndian(bytes, 1, 2);               // PCM
    appendLittleEndian(bytes, 1, 2);               // mono
    appendLittleEndian(bytes, sampleRate, 4);
    appendLittleEndian(bytes, sampleRate * 2, 4);  // bytes per second
    appendLittleEndian(bytes, 2, 2);               // bytes per frame
    appendLittleEndian(bytes, 16, 2);              // bits per sample
    bytes.append("data");
    appendLittleEndian(bytes, dataBytes, 4);
    return bytes;
}

// Rises from 0 to 1 over the first 3 ms and falls back over the last 3: at t = 0.0015 the gain is
// 0.5.
double envelope(double t, double seconds)
{
    return std::clamp(std::min(t, seconds - t) / fade, 0.0, 1.0);
}

} // namespace

QByteArray synthesise(double seconds, const std::function<double(double)> &voice)
{
    const int samples = int(seconds * sampleRate);
    QByteArray bytes = header(uint32_t(samples * 2));
    for (int i = 0; i < samples; ++i) {
        const double t = double(i) / sampleRate;
        // Clamped before scaling, since a sum of partials beyond 1 would not fit in int16_t.
        const double value = std::clamp(voice(t) * envelope(t, seconds), -1.0, 1.0);
        appendLittleEndian(bytes, uint16_t(int16_t(std::lround(value * 32767))), 2);
    }
    return bytes;
}

double struck(double t, double frequency, double decay, double overtone, double overtoneRatio)
{
    // A note not yet due is silent, so callers delay one by passing t minus its start.
    if (t < 0)
        return 0;
    const double phase = 2 * std::numbers::pi * frequency * t;
    return std::exp(-t / decay) * (std::sin(phase) + overtone * std::sin(overtoneRatio * phase) * std::exp(-t / (decay / 3)));
}

double buzz(double t, double frequency, int harmonics)
{
    double value = 0;
    for (int h = 1; h <= harmonics; ++h)
        value += std::sin(2 * std::numbers::pi * frequency * h * t) / h;
    return value * 0.6;
}

double noise(double t)
{
    // A hash of the sample index: white noise that is the same on every run.
    uint32_t n = uint32_t(std::lround(t * sampleRate)) * 747796405u + 2891336453u;
    n = ((n >> ((n >> 28) + 4)) ^ n) * 277803737u;
    return double((n >> 22) ^ n) / 4294967295.0 * 2 - 1;
}

} // namespace wave
