#pragma once

#include <QString>

class SoundPlayer;

namespace modUtil {

// Plays a sound file of the chosen style; silent with the drawn style or sounds off.
void PlayStyleSound(const QString &file);

// The program's one sound player, owned by the application.
SoundPlayer &soundPlayer();

} // namespace modUtil
