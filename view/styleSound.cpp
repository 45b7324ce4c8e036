#include "styleSound.h"

#include "drawnStyle.h"
#include "modDefs.h"
#include "soundPlayer.h"
#include "styleFolder.h"

#include <QCoreApplication>
#include <QPointer>

namespace modUtil {

void PlayStyleSound(const QString &file)
{
    if (drawnStyleChosen())
        return;
    if (!state.settings.PlaySounds)
        return;
    soundPlayer().play(stylesFolder() + QLatin1Char('/') + state.settings.StyleName + QLatin1Char('/') + file);
}

SoundPlayer &soundPlayer()
{
    // Owned by the application, so that it goes with the application and not in the
    // static destruction after it.
    static QPointer<SoundPlayer> player;
    if (!player)
        player = new SoundPlayer(QCoreApplication::instance());
    return *player;
}

} // namespace modUtil
