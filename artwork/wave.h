// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>

#include <functional>

// Short sounds synthesised sample by sample and stored as 16-bit mono PCM wave files.
namespace wave {

inline constexpr int sampleRate = 22050;

// A sound of the given length whose value at time t (seconds) is voice(t), in -1..1.
// Its very start and end are faded so that playback never clicks.
QByteArray synthesise(double seconds, const std::function<double(double)> &voice);

// A struck note: a sine with an optional overtone, dying away exponentially.
double struck(double t, double frequency, double decay, double overtone = 0, double overtoneRatio = 4);
// A bright tone of a few harmonics, as an analogue synthesiser's saw-like wave.
double buzz(double t, double frequency, int harmonics);
// Noise from a fixed seed, so every build writes the same file.
double noise(double t);

} // namespace wave
