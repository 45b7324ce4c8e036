// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#include "audio/pcmOutput.h"

#include "audio/audioFormat.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>

#include <chrono>
#include <utility>

namespace {

QByteArray silence(const QAudioFormat &format, qsizetype bytes)
{
    return QByteArray(bytes, format.sampleFormat() == QAudioFormat::UInt8 ? char(0x80) : char(0));
}

} // namespace

PcmOutput::PcmOutput()
{
    m_release.setSingleShot(true);
    QObject::connect(&m_release, &QTimer::timeout, &m_context, [this] { finish(); });
}

PcmOutput::~PcmOutput()
{
    stop();
}

bool PcmOutput::hasDevice()
{
    return !QMediaDevices::defaultAudioOutput().isNull();
}

// The sound server starts a stream only once it holds a buffer's worth of samples, and drops
// whatever it still holds when the stream stops. So every sound goes out with a buffer of
// silence after it, which starts even the shortest one and is what the server holds when the
// sink has handed it everything; the sink is released a buffer's duration later still, once
// the server has played what it had passed on to the device.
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
    QObject::connect(m_sink.get(), &QAudioSink::stateChanged, &m_context, [this, format](QAudio::State state) {
        if (state == QAudio::IdleState && m_padded && m_samples->atEnd() && !m_release.isActive())
            m_release.start(std::chrono::ceil<std::chrono::milliseconds>(
                std::chrono::microseconds(format.durationForBytes(m_sink->bufferSize()))));
    });
    m_sink->start(m_samples.get());
    // The buffer's size is known once the sink has started.
    m_samples->buffer().append(silence(format, m_sink->bufferSize()));
    m_padded = true;
    return true;
}

// Immediate, for the newer sound that replaces this one; the sink goes with its samples.
void PcmOutput::stop()
{
    m_release.stop();
    m_padded = false;
    if (!m_sink)
        return;
    m_sink->disconnect(&m_context);
    m_sink->stop();
    m_sink.reset();
    m_samples.reset();
}

void PcmOutput::finish()
{
    stop();
    if (const std::function<void()> done = std::exchange(m_finished, {}))
        done();
}
