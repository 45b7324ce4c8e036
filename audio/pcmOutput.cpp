// The sound output of the audio module: checked PCM samples played through a QAudioSink of
// their own on the default audio device. Nothing here decodes a file, so nothing can wait for
// a decoder that a broken file has stalled.

#include "audio/audioFormat.h"
#include "view/soundOutput.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>

#include <memory>
#include <utility>

namespace {

class PcmOutput : public SoundOutput {
public:
    ~PcmOutput() override { stop(); }

    bool hasDevice() override { return !QMediaDevices::defaultAudioOutput().isNull(); }

    bool play(const PcmSound &sound, std::function<void()> finished) override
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
    void stop() override
    {
        if (!m_sink)
            return;
        m_sink->disconnect(&m_context);
        m_sink->stop();
        m_sink.reset();
        m_samples.reset();
    }

private:
    void finish()
    {
        if (!m_sink || m_sink->state() != QAudio::IdleState)
            return;   // a newer sound has taken its place
        stop();
        if (const std::function<void()> done = std::exchange(m_finished, {}))
            done();
    }

    QObject m_context;   // queued calls go with the output
    std::unique_ptr<QAudioSink> m_sink;
    std::unique_ptr<QBuffer> m_samples;   // what the sink plays, as long as it plays
    std::function<void()> m_finished;
};

} // namespace

extern "C" Q_DECL_EXPORT SoundOutput *krellumCreateSoundOutput()
{
    return new PcmOutput;
}
