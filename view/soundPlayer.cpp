#include "view/soundPlayer.h"

#include "view/soundOutput.h"
#include "view/styleSoundFile.h"

#include <QLibrary>
#include <QPointer>

namespace {

// The module stays loaded for the rest of the run, as its output is used until the end.
CreateSoundOutput findFactory(const QStringList &paths)
{
    for (const QString &path : paths) {
        QLibrary module(path);
        if (const auto create = reinterpret_cast<CreateSoundOutput>(module.resolve(CreateSoundOutputName)))
            return create;
    }
    return nullptr;
}

} // namespace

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
        m_loadTried = true;
        if (const CreateSoundOutput create = findFactory(m_audioModule))
            m_output.reset(create());
    }
    return m_output.get();
}

void SoundPlayer::play(const QString &path)
{
    emit playRequested(path);
    SoundOutput *sound = output();
    if (!sound)
        return;
    sound->stop();
    // Without an audio device there is nothing to play to.
    if (!sound->hasDevice())
        return;
    const StyleSoundFile file = readStyleSound(path);
    if (file.playable())
        sound->play(file.sound, [player = QPointer<SoundPlayer>(this), path] {
            if (player)
                emit player->played(path);
        });
}
