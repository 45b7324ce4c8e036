// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#pragma once

#include "privateAudioServer.h"
#include "sinkRecording.h"
#include "stylefiles/waveFiles.h"

#include <QByteArray>

#include <cmath>
#include <cstdint>
#include <numbers>

// A tone in the given format whose every channel holds the same samples, and those samples as
// the private sink plays them: 16-bit mono, an 8-bit sample v being (v - 128) * 256.
struct FormatTone {
    QByteArray file;
    Samples heard;
};

inline FormatTone formatTone(int channels, int bitsPerSample, double seconds, double frequency)
{
    constexpr int rate = PrivateAudioServer::SinkRate;
    FormatTone tone;
    QByteArray samples;
    for (int i = 0; i < int(seconds * rate); ++i) {
        const double wave = std::sin(2 * std::numbers::pi * frequency * i / rate);
        const int16_t sample = bitsPerSample == 8 ? int16_t(std::lround(100 * wave) * 256) : int16_t(std::lround(8000 * wave));
        tone.heard.append(sample);
        for (int channel = 0; channel < channels; ++channel)
            waveFiles::append(samples, bitsPerSample == 8 ? uint32_t(sample / 256 + 128) : uint16_t(sample), bitsPerSample / 8);
    }
    tone.file = waveFiles::riff(waveFiles::format(channels, bitsPerSample, rate) + waveFiles::chunk("data", samples));
    return tone;
}
