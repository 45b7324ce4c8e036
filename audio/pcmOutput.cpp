// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#include "audio/pcmOutput.h"

#include "audio/audioFormat.h"
#include "audio/soundFeed.h"

#include <QAudioSink>
#include <QMediaDevices>

#include <algorithm>
#include <chrono>
#include <utility>

namespace {

// A style's four sounds, in as many formats, keep their sinks.
constexpr std::size_t MaxChannels = 4;

QByteArray silence(const QAudioFormat &format, qsizetype bytes)
{
    return QByteArray(bytes, format.sampleFormat() == QAudioFormat::UInt8 ? char(0x80) : char(0));
}

} // namespace

// A sink for one device and format, and the feed it plays from, which lives as long as the sink.
struct PcmOutput::Channel {
    Channel(const QAudioDevice &onDevice, const QAudioFormat &inFormat)
        : device(onDevice)
        , format(inFormat)
        , sink(new QAudioSink(onDevice, inFormat))
        , feed(new SoundFeed(sink))
    {
    }

    // Stopped now, so that it is silent at once; its destructor, which runs events, runs later
    // from the event loop, where no call of ours is under way.
    ~Channel()
    {
        feed->disconnect();
        feed->clear();
        sink->stop();
        sink->deleteLater();
    }

    Channel(const Channel &) = delete;
    Channel &operator=(const Channel &) = delete;

    QAudioDevice device;
    QAudioFormat format;
    QAudioSink *sink;
    SoundFeed *feed;
};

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

// The sound server starts a stream only once it holds a buffer's worth of samples. So every
// sound goes out with a buffer of silence after it, which starts even the shortest one and is
// what the server holds when the sink has taken the whole sound; the sound counts as played a
// buffer's duration later still, once the server has played what it had passed on to the
// device. The sink then stays open, idle, for the next sound of its format.
//
// Qt 6.4's sink runs no events in reset(), stop() or start(); should a later one, a sound asked
// for meanwhile wins, and this call leaves everything to it.
bool PcmOutput::play(const PcmSound &sound, std::function<void()> finished)
{
    const std::uint64_t call = ++m_plays;
    stop();
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    const QAudioFormat format = audioFormat(sound.format);
    if (call != m_plays || device.isNull() || !device.isFormatSupported(format))
        return false;
    Channel &channel = channelFor(device, format);
    if (channel.sink->state() == QAudio::StoppedState) {
        // The server's own buffer size, as a new sink gets it: a restarted sink would ask for
        // the size it was given last, and the server grants less each time.
        channel.sink->setBufferSize(0);
        channel.sink->start(channel.feed);
    }
    if (call != m_plays)
        return false;
    m_finished = std::move(finished);
    m_sounding = true;
    // The buffer's size is known once the sink has started.
    channel.feed->play(sound.samples + silence(format, channel.sink->bufferSize()));
    return true;
}

// A sound cut short leaves the sink stopped: resetting it is the one way Qt offers to drop what
// the server holds, and the next sound of its format starts it again.
void PcmOutput::stop()
{
    m_release.stop();
    m_finished = {};
    if (!std::exchange(m_sounding, false))
        return;
    Channel &channel = *m_channels.back();
    channel.feed->clear();
    channel.sink->reset();
}

PcmOutput::Channel &PcmOutput::channelFor(const QAudioDevice &device, const QAudioFormat &format)
{
    const auto found = std::find_if(m_channels.begin(), m_channels.end(), [&](const std::unique_ptr<Channel> &channel) {
        return channel->device == device && channel->format == format;
    });
    if (found != m_channels.end()) {
        std::rotate(found, found + 1, m_channels.end());
        return *m_channels.back();
    }
    if (m_channels.size() == MaxChannels)
        m_channels.erase(m_channels.begin());
    auto channel = std::make_unique<Channel>(device, format);
    QObject::connect(channel->feed, &SoundFeed::handedOut, &m_context, [this, added = channel.get()] { release(*added); });
    m_channels.push_back(std::move(channel));
    return *m_channels.back();
}

void PcmOutput::release(const Channel &channel)
{
    // The server's buffer holds a fraction of a second.
    const qint32 bufferBytes = qint32(channel.sink->bufferSize());
    const std::chrono::microseconds buffered(channel.format.durationForBytes(bufferBytes));
    m_release.start(std::chrono::ceil<std::chrono::milliseconds>(buffered));
}

void PcmOutput::finish()
{
    m_sounding = false;
    if (const std::function<void()> done = std::exchange(m_finished, {}))
        done();
}
