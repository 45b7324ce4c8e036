// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#include "fuzzCheck.h"
#include "stylefiles/waveFile.h"

#include <cstddef>
#include <cstdint>

// The wave reader on any bytes a style's sound file could hold: what it takes is a format
// the player plays and whole frames of samples from the file, the same on every reading.

namespace {

bool playable(const PcmFormat &format)
{
    const int bits = format.bitsPerSample;
    return (bits == 8 || bits == 16 || bits == 32) && format.channels >= 1 && format.channels <= 8 &&
           format.sampleRate >= 8000 && format.sampleRate <= 192000;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray file(reinterpret_cast<const char *>(data), qsizetype(size));
    PcmSound sound;
    const WaveFault fault = readWave(file, sound);
    PcmSound again;
    fuzzCheck(readWave(file, again) == fault && again.samples == sound.samples, "the same file reads the same way");
    if (fault != WaveFault::None)
        return 0;
    fuzzCheck(playable(sound.format), "what is taken, the player plays");
    fuzzCheck(!sound.samples.isEmpty() && sound.samples.size() % sound.format.bytesPerFrame() == 0,
              "samples come in whole frames, at least one");
    fuzzCheck(file.contains(sound.samples), "the samples are the file's own bytes");
    return 0;
}
