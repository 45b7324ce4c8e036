// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#pragma once

#include "stylefiles/styleFile.h"
#include "stylefiles/waveFile.h"

#include <QString>

// A style sound as the player reads it: its samples, or why it stays silent.
struct StyleSoundFile {
    PcmSound sound;
    StyleFileFault fileFault = StyleFileFault::None;
    WaveFault waveFault = WaveFault::None;

    bool playable() const { return fileFault == StyleFileFault::None && waveFault == WaveFault::None; }
};

// Reads a style's wave file as a style file (see readStyleFile) and checks it (see readWave).
StyleSoundFile readStyleSound(const QString &path);
