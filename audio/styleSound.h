// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#pragma once

#include "audio/soundPlayer.h"

#include <QString>

struct Settings;

// The chosen style's sounds (modUtil): played through the program's one sound player,
// silent with the drawn style or with sounds off.
class StyleSound {
public:
    // The sounds are the style folders' in stylesFolder.
    StyleSound(const Settings &settings, QString stylesFolder);

    void PlayStyleSound(const QString &file);
    // A game begins: if its style plays sounds, the audio is made ready before the first.
    void prepareForGame();

    SoundPlayer &player() { return m_player; }

private:
    bool soundsOn() const;

    const Settings &m_settings;
    QString m_stylesFolder;
    SoundPlayer m_player;
};
