/*
 * Plays style sounds through an audio module loaded on first need: prepare and play both go
 * through output, and play then stops the current sound before reading the new file.
 */
#include "view/soundPlayer.h"

#include "core/moduleEntry.h"
#include "view/soundOutput.h"
#include "view/styleSoundFile.h"

#include <QPointer>

SoundPlayer::SoundPlayer(QStringList audioModule, QObject *parent)
    : QObject(parent)
    , m_audioModule(std::move(audioModule))
{
}

SoundPlayer::~SoundPlayer() = default;

void SoundPlayer::prepare()
{
    output();
}

SoundOutput *SoundPlayer::output()
{
    if (!m_loadTried) {
        // Set before the attempt, so a failed load is not repeated for each sound.
        m_loadTried = true;
        QString whyNot;   // sounds are silence without the module, whatever the reason
        if (const QFunctionPointer entry = loadModuleEntry(m_audioModule, CreateSoundOutputName, whyNot))
            m_output.reset(reinterpret_cast<CreateSoundOutput>(entry)());
    }
    return m_output.get();
}

void SoundPlayer::play(const QString &path)
{
    emit playRequested(path);
    SoundOutput *sound = output();
    if (!sound)
        return;
    // Comes before the file is read, so even an unplayable file ends the previous sound.
    sound->stop();
    // Without an audio device there is nothing to play to.
    if (!sound->hasDevice())
        return;
    const StyleSoundFile file = readStyleSound(path);
    if (file.playable())
        sound->play(file.sound, [player = QPointer<SoundPlayer>(this), path] {
            // Null once the player is destroyed, so a late finish emits nothing.
            if (player)
                emit player->played(path);
        });
}
