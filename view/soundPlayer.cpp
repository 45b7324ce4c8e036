#include "view/soundPlayer.h"

#include "view/styleSoundFile.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>

namespace {

QAudioFormat audioFormat(const PcmFormat &pcm)
{
    QAudioFormat format;
    format.setChannelCount(pcm.channels);
    format.setSampleRate(pcm.sampleRate);
    format.setSampleFormat(pcm.bitsPerSample == 8    ? QAudioFormat::UInt8
                           : pcm.bitsPerSample == 16 ? QAudioFormat::Int16
                                                     : QAudioFormat::Int32);
    return format;
}

} // namespace

SoundPlayer::SoundPlayer(QObject *parent)
    : QObject(parent)
{
}

SoundPlayer::~SoundPlayer()
{
    stop();
}

void SoundPlayer::play(const QString &path)
{
    emit playRequested(path);
    stop();
    // Without an audio device there is nothing to play to.
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return;
    const StyleSoundFile file = readStyleSound(path);
    if (!file.playable())
        return;
    const PcmSound &sound = file.sound;
    const QAudioFormat format = audioFormat(sound.format);
    if (!device.isFormatSupported(format))
        return;
    m_samples = std::make_unique<QBuffer>();
    m_samples->setData(sound.samples);
    m_samples->open(QIODevice::ReadOnly);
    m_sink = std::make_unique<QAudioSink>(device, format);
    connect(m_sink.get(), &QAudioSink::stateChanged, this, [this, path](QAudio::State state) {
        if (state == QAudio::IdleState && m_samples->atEnd())
            QMetaObject::invokeMethod(this, [this, path] { finish(path); }, Qt::QueuedConnection);
    });
    m_sink->start(m_samples.get());
}

void SoundPlayer::finish(const QString &path)
{
    if (!m_sink || m_sink->state() != QAudio::IdleState)
        return;   // a newer sound has taken its place
    stop();
    emit played(path);
}

void SoundPlayer::stop()
{
    if (!m_sink)
        return;
    m_sink->disconnect(this);
    m_sink->stop();
    m_sink.reset();
    m_samples.reset();
}
