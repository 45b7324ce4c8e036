#include "soundPlayer.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

void SoundPlayer::play(const QString &path)
{
    emit playRequested(path);
    // Deleting the effect stops the sound still playing. A fresh effect per sound also
    // keeps a file that failed to decode from blocking the next one.
    delete m_effect;
    m_effect = nullptr;
    // Without an audio device an effect would warn and report itself playing for ever.
    if (QMediaDevices::defaultAudioOutput().isNull())
        return;
    m_effect = new QSoundEffect(this);
    m_effect->setSource(QUrl::fromLocalFile(path));
    m_effect->play();
}
