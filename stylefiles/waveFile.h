// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#pragma once

#include "stylefiles/pcmSound.h"

#include <QByteArray>

// The largest sound file a style may use: about 95 s of 22 kHz 16-bit mono, or 23 s of
// CD-quality stereo, far more than any sound of a game needs.
inline constexpr qint64 MaxSoundFileBytes = qint64{4} * 1024 * 1024;

// Why the bytes of a file are no sound the player can play; None when they are one.
enum class WaveFault {
    None,
    NotWave,             // it does not begin as a RIFF WAVE file does
    UnreadableHeader,    // its format chunk is missing, cut short or contradicts itself
    NotPcm,              // compressed or floating-point samples
    UnplayableFormat,    // a sample size, channel count or rate the player does not take
    Truncated,           // shorter than its headers promise, or without samples
};

// Reads a RIFF WAVE file of PCM samples: its format and samples, or why it cannot be played.
// The format is checked against what it says of itself and the samples against the file's
// length, so that nothing the player gets can make it wait for data that is not there.
WaveFault readWave(const QByteArray &file, PcmSound &sound);
