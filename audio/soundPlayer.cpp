// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#include "audio/soundPlayer.h"

#include "audio/pcmOutput.h"
#include "stylefiles/styleSoundFile.h"

#include <QPointer>

// Plays one sound file at a time through an output made on first use. play announces the request
// before looking for a device, so it is seen even where nothing can sound. The old sound stops
// before the new file is read.
SoundPlayer::SoundPlayer(QObject *parent)
    : QObject(parent)
{
}

SoundPlayer::~SoundPlayer() = default;

void SoundPlayer::prepare()
{
    output().hasDevice();
}

PcmOutput &SoundPlayer::output()
{
    if (!m_output)
        m_output = std::make_unique<PcmOutput>();
    return *m_output;
}

void SoundPlayer::play(const QString &path)
{
    emit playRequested(path);
    PcmOutput &sound = output();
    sound.stop();
    // Without an audio device there is nothing to play to.
    if (!sound.hasDevice())
        return;
    const StyleSoundFile file = readStyleSound(path);
    if (file.playable())
        sound.play(file.sound, [player = QPointer<SoundPlayer>(this), path] {
            // The player may be gone by the time the sound ends.
            if (player)
                emit player->played(path);
        });
}
