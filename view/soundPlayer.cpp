#include "soundPlayer.h"

#include "styleFile.h"
#include "waveFile.h"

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

bool readSound(const QString &path, PcmSound &sound)
{
    const StyleFileContents file = readStyleFile(path, MaxSoundFileBytes);
    return file.fault == StyleFileFault::None && readWave(file.bytes, sound) == WaveFault::None;
}

} // namespace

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
    PcmSound sound;
    if (device.isNull() || !readSound(path, sound))
        return;
    const QAudioFormat format = audioFormat(sound.format);
    if (!device.isFormatSupported(format))
        return;
    auto *sink = new QAudioSink(device, format, this);
    auto *samples = new QBuffer(sink);
    samples->setData(sound.samples);
    samples->open(QIODevice::ReadOnly);
    connect(sink, &QAudioSink::stateChanged, this, [this, sink, samples, path](QAudio::State state) {
        if (state == QAudio::IdleState && samples->atEnd() && sink == m_sink) {
            emit played(path);
            stop();
        }
    });
    m_sink = sink;
    sink->start(samples);
}

// The sink goes with the event loop's next turn, not inside its own signal.
void SoundPlayer::stop()
{
    if (!m_sink)
        return;
    QAudioSink *sink = m_sink;
    m_sink = nullptr;
    sink->disconnect(this);
    sink->stop();
    sink->deleteLater();
}
