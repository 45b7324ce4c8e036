#include "audio/pcmOutput.h"

#include "audio/audioFormat.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>

#include <utility>

PcmOutput::PcmOutput() = default;

PcmOutput::~PcmOutput()
{
    stop();
}

bool PcmOutput::hasDevice()
{
    return !QMediaDevices::defaultAudioOutput().isNull();
}

bool PcmOutput::play(const PcmSound &sound, std::function<void()> finished)
{
    stop();
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    const QAudioFormat format = audioFormat(sound.format);
    if (device.isNull() || !device.isFormatSupported(format))
        return false;
    m_samples = std::make_unique<QBuffer>();
    m_samples->setData(sound.samples);
    m_samples->open(QIODevice::ReadOnly);
    m_sink = std::make_unique<QAudioSink>(device, format);
    m_finished = std::move(finished);
    QObject::connect(m_sink.get(), &QAudioSink::stateChanged, &m_context, [this](QAudio::State state) {
        if (state == QAudio::IdleState && m_samples->atEnd())
            QMetaObject::invokeMethod(&m_context, [this] { finish(); }, Qt::QueuedConnection);
    });
    m_sink->start(m_samples.get());
    return true;
}

// The sink goes outside its own signal, and with its samples.
void PcmOutput::stop()
{
    if (!m_sink)
        return;
    m_sink->disconnect(&m_context);
    m_sink->stop();
    m_sink.reset();
    m_samples.reset();
}

void PcmOutput::finish()
{
    if (!m_sink || m_sink->state() != QAudio::IdleState)
        return;   // a newer sound has taken its place
    stop();
    if (const std::function<void()> done = std::exchange(m_finished, {}))
        done();
}
