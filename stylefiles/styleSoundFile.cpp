// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#include "stylefiles/styleSoundFile.h"

// Parses the bytes only when the file itself was read without fault; after a file fault waveFault
// stays None, so playable() has to look at both.
StyleSoundFile readStyleSound(const QString &path)
{
    StyleSoundFile result;
    const StyleFileContents file = readStyleFile(path, MaxSoundFileBytes);
    result.fileFault = file.fault;
    if (file.fault == StyleFileFault::None)
        result.waveFault = readWave(file.bytes, result.sound);
    return result;
}
