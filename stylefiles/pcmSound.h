// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>

#include <cstdint>

// Plain PCM, as a wave file's format chunk describes it.
struct PcmFormat {
    int channels = 0;
    int bitsPerSample = 0;   // 8 (unsigned), 16 or 32 (signed)
    uint32_t sampleRate = 0;   // as the file states it: any 32-bit value

    int bytesPerFrame() const { return channels * bitsPerSample / 8; }
};

struct PcmSound {
    PcmFormat format;
    QByteArray samples;   // whole frames only
};
