// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#include "audio/styleSound.h"

#include "core/drawnStyle.h"
#include "stylefiles/styleFolder.h"

#include <utility>

// Passes a style's sounds to the player only while a style other than the drawn one is chosen and
// sounds are on. The settings are held by reference and read at each call, so they must outlive
// this object.
StyleSound::StyleSound(const Settings &settings, QString stylesFolder)
    : m_settings(settings)
    , m_stylesFolder(std::move(stylesFolder))
{
}

bool StyleSound::soundsOn() const
{
    return !drawnStyleChosen(m_settings) && m_settings.PlaySounds;
}

void StyleSound::PlayStyleSound(const QString &file)
{
    if (soundsOn())
        m_player.play(styleFilePath(m_stylesFolder, m_settings.StyleName, file));
}

void StyleSound::prepareForGame()
{
    if (soundsOn())
        m_player.prepare();
}
