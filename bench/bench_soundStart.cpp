// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#include "audio/audioFormat.h"
#include "bundledStyles.h"
#include "core/modDefs.h"
#include "core/modGame.h"
#include "core/styleFileNames.h"
#include "tests/view/paintingHost.h"
#include "tests/audio/privateAudioServer.h"
#include "tests/audio/sinkRecording.h"
#include "tests/stylefiles/waveFiles.h"
#include "stylefiles/styleFolder.h"
#include "stylefiles/styleSoundFile.h"

#include <QApplication>
#include <QAudioSink>
#include <QAudioSource>
#include <QBuffer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMediaDevices>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <functional>
#include <memory>

// How soon a sound is heard: from the click on a free square in Walnut, with sounds on and the
// sound output prepared as a new game prepares it, to the first loud sample on a PulseAudio
// server of the benchmark's own. The sound is heard by recording the server's null sink, so
// each figure includes the recording's own latency; the same recording of the same samples
// started on a bare QAudioSink gives the floor that no player can go below.
//
// And how much of each sound is heard: tones of several lengths and Walnut's four sounds, each
// played through the game's sound player alone and recorded to its end, beside the same file
// played by paplay on the same sink. Each iteration's time is the length heard.

namespace {

const QString recordingSource = QStringLiteral("krellum_heard");
constexpr int RecordingRate = 44100;
constexpr qint16 LoudSample = 256;   // well above the null sink's silence, which is 0

// Records what the null sink plays and tells when the first loud sample arrives.
class SinkListener {
public:
    SinkListener()
    {
        QAudioFormat format;
        format.setSampleRate(RecordingRate);
        format.setChannelCount(1);
        format.setSampleFormat(QAudioFormat::Int16);
        for (const QAudioDevice &device : QMediaDevices::audioInputs())
            if (device.id() == recordingSource.toUtf8() && device.isFormatSupported(format))
                m_source = std::make_unique<QAudioSource>(device, format);
        if (!m_source)
            return;
        m_source->setBufferSize(RecordingRate / 500 * 2);   // 2 ms of samples
        m_recorded = m_source->start();
        QObject::connect(m_recorded, &QIODevice::readyRead, [this] { hear(); });
    }

    bool ready() const { return m_recorded != nullptr; }

    // Runs the event loop until nothing loud has been heard for a while.
    void waitForSilence()
    {
        m_lastLoud.start();
        m_onLoud = [this] { m_lastLoud.start(); };
        QEventLoop loop;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            if (m_lastLoud.elapsed() > 150)
                loop.quit();
        });
        poll.start(10);
        loop.exec();
        m_onLoud = {};
    }

    // Calls start, then runs the event loop until a loud sample is heard; the nanoseconds
    // from the call to then, or -1 when nothing was heard within two seconds.
    qint64 timeToSound(const std::function<void()> &start)
    {
        QEventLoop loop;
        QElapsedTimer clock;
        qint64 heardAfter = -1;
        m_onLoud = [&] {
            heardAfter = clock.nsecsElapsed();
            loop.quit();
        };
        QTimer::singleShot(2000, &loop, &QEventLoop::quit);
        clock.start();
        start();
        if (heardAfter < 0)
            loop.exec();
        m_onLoud = {};
        return heardAfter;
    }

private:
    void hear()
    {
        const QByteArray samples = m_recorded->readAll();
        const auto *sample = reinterpret_cast<const qint16 *>(samples.constData());
        for (qsizetype i = 0; i < samples.size() / 2; ++i)
            if (std::abs(sample[i]) >= LoudSample) {
                if (m_onLoud)
                    m_onLoud();
                return;
            }
    }

    std::unique_ptr<QAudioSource> m_source;
    QIODevice *m_recorded = nullptr;
    QElapsedTimer m_lastLoud;
    std::function<void()> m_onLoud;
};

QString walnutSound(const QString &file)
{
    return styleFilePath(bundledStylesFolder(), QStringLiteral("Walnut"), file);
}

// Each iteration is one sound; its time, from the start to the sound heard.
void timeSounds(benchmark::State &run, SinkListener *listener, const std::function<void()> &start)
{
    if (!listener || !listener->ready()) {
        run.SkipWithError("no PulseAudio server with a null sink could be started and recorded here");
        return;
    }
    for (auto _ : run) {
        listener->waitForSilence();
        const qint64 heardAfter = listener->timeToSound(start);
        if (heardAfter < 0) {
            run.SkipWithError("the sound was not heard within two seconds");
            break;
        }
        run.SetIterationTime(double(heardAfter) / 1e9);
    }
}

void clickToMarkSound(benchmark::State &run, SinkListener *listener)
{
    State state;
    PaintingHost host(state, bundledStylesFolder());
    state.settings.StyleName = QStringLiteral("Walnut");
    state.settings.PlaySounds = true;
    host.sound.prepareForGame();
    timeSounds(run, listener, [&] {
        modDefs::AllocateBoard(state);
        state.game.GameActive = true;
        state.game.FreeCells = 64;
        state.game.CurrentPlayer = 0;
        modGame::chooseSquare(state, host, 3, 3);
    });
}

// The Walnut mark's samples on a QAudioSink of their own, as nothing but Qt plays them.
class BareSink {
public:
    BareSink()
        : m_mark(readStyleSound(walnutSound(styleFiles::name(styleFiles::Mark))))
    {
    }

    void start()
    {
        m_sink.reset();
        m_samples.close();
        m_samples.setData(m_mark.sound.samples);
        m_samples.open(QIODevice::ReadOnly);
        m_sink = std::make_unique<QAudioSink>(QMediaDevices::defaultAudioOutput(), audioFormat(m_mark.sound.format));
        m_sink->start(&m_samples);
    }

private:
    StyleSoundFile m_mark;
    QBuffer m_samples;
    std::unique_ptr<QAudioSink> m_sink;
};

void bareSinkStart(benchmark::State &run, SinkListener *listener)
{
    BareSink sink;
    timeSounds(run, listener, [&] { sink.start(); });
}

// The null sink hands what it plays to its recording in blocks of up to two seconds until
// the first stream asks it for less: one sound before the benchmarks keeps that out of them.
void warmUp(SinkListener &listener)
{
    BareSink sink;
    listener.waitForSilence();
    listener.timeToSound([&] { sink.start(); });
}

// Runs the event loop until `done` holds or the time is up.
bool waitUntil(const std::function<bool()> &done, int milliseconds)
{
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    poll.start(10);
    if (!done())
        loop.exec();
    return done();
}

// One sound to hear to its end, and who plays it.
struct HeardSound {
    QString path;
    bool byPaplay = false;
};

void heardLength(benchmark::State &run, const HeardSound &sound)
{
    const Samples file = samplesOf(readStyleSound(sound.path).sound.samples);
    const qsizetype fileLength = soundingOf(file).length();
    const QString paplay = QStandardPaths::findExecutable(QStringLiteral("paplay"));
    SinkRecording recording;
    const bool recordingStarted = waitUntil([&] { return recording.sampleCount() > 0; }, 2000);
    if (fileLength == 0 || (sound.byPaplay && paplay.isEmpty()) || !recordingStarted) {
        run.SkipWithError("no file, no paplay or no recording of the PulseAudio server's null sink here");
        return;
    }
    SoundPlayer player;
    player.prepare();
    QProcess paplayer;
    for (auto _ : run) {
        const qsizetype before = recording.sampleCount();
        if (sound.byPaplay)
            paplayer.start(paplay, {sound.path});
        else
            player.play(sound.path);
        if (!waitUntil([&] { return recording.quietAfterSound(before, 250); }, int(millisecondsOf(fileLength)) + 5000)) {
            run.SkipWithError("nothing was heard");
            break;
        }
        paplayer.waitForFinished(5000);
        run.SetIterationTime(millisecondsOf(soundingOf(recording.samples(), before).length()) / 1000);
    }
    run.counters["file_ms"] = millisecondsOf(fileLength);
}

void registerHeardLengths(const QString &toneFolder)
{
    QList<std::pair<QString, QString>> sounds;   // name, path
    for (const double seconds : {0.005, 0.15, 0.6, 2.0}) {
        const QString name = QStringLiteral("tone/%1ms").arg(qRound(seconds * 1000));
        QFile file(toneFolder + QStringLiteral("/%1ms.wav").arg(qRound(seconds * 1000)));
        if (file.open(QIODevice::WriteOnly))
            file.write(waveFiles::tone(seconds));
        sounds.append({name, file.fileName()});
    }
    for (const std::string_view file : styleFiles::Sounds)
        sounds.append({QStringLiteral("Walnut/") + styleFiles::name(file), walnutSound(styleFiles::name(file))});
    for (const auto &[name, path] : sounds)
        for (const bool byPaplay : {false, true})
            benchmark::RegisterBenchmark(qPrintable(QStringLiteral("soundHeard/%1/%2").arg(byPaplay ? "paplay" : "player", name)),
                                         heardLength, HeardSound{path, byPaplay})
                ->Iterations(1)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
}

} // namespace

int main(int argc, char **argv)
{
    // The server has to run before Qt's audio first looks for one.
    PrivateAudioServer server(recordingSource);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    std::unique_ptr<SinkListener> listener;
    if (server.isRunning()) {
        listener = std::make_unique<SinkListener>();
        if (listener->ready())
            warmUp(*listener);
    }
    benchmark::RegisterBenchmark("soundStart/click", clickToMarkSound, listener.get())
        ->Iterations(20)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("soundStart/bareSink", bareSinkStart, listener.get())
        ->Iterations(20)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    const QTemporaryDir toneFolder;
    registerHeardLengths(toneFolder.path());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
