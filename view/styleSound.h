#pragma once

#include "view/soundPlayer.h"

#include <QString>

struct Settings;

// The chosen style's sounds (modUtil): played through the program's one sound player,
// silent with the drawn style or with sounds off.
class StyleSound {
public:
    StyleSound(const Settings &settings, QString stylesFolder);

    void PlayStyleSound(const QString &file);

    SoundPlayer &player() { return m_player; }

private:
    const Settings &m_settings;
    QString m_stylesFolder;
    SoundPlayer m_player;
};
