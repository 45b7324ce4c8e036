// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#pragma once

#include "privateAudioServer.h"

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QStandardPaths>
#include <QString>

#include <sys/prctl.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>

// The samples of a wave file or a recording: 16-bit mono at the private sink's rate.
using Samples = QList<int16_t>;

inline Samples samplesOf(const QByteArray &bytes)
{
    Samples samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.constData(), size_t(samples.size()) * 2);
    return samples;
}

inline double millisecondsOf(qsizetype sampleCount)
{
    return 1000.0 * double(sampleCount) / PrivateAudioServer::SinkRate;
}

// Where a run of samples is not silent: from its first sample that is not 0 to its last.
struct Sounding {
    qsizetype first = -1;
    qsizetype end = -1;   // one past the last

    bool empty() const { return first < 0; }
    qsizetype length() const { return empty() ? 0 : end - first; }
};

inline Sounding soundingOf(const Samples &samples, qsizetype from = 0)
{
    const auto loud = [](int16_t sample) { return sample != 0; };
    const auto first = std::find_if(samples.begin() + from, samples.end(), loud);
    if (first == samples.end())
        return {};
    const auto last = std::find_if(samples.rbegin(), samples.rend(), loud);
    return {first - samples.begin(), samples.rend() - last};
}

// How many samples from `at` on are those of `sound` from its first loud one on: the part of
// it that was heard as it is in the file, when its playing began at `at`.
inline qsizetype matchingLength(const Samples &recorded, qsizetype at, const Samples &sound)
{
    const Sounding file = soundingOf(sound);
    if (file.empty() || at < 0)
        return 0;
    const qsizetype most = std::min(file.length(), recorded.size() - at);
    const auto differ = std::mismatch(recorded.begin() + at, recorded.begin() + at + most, sound.begin() + file.first);
    return differ.first - (recorded.begin() + at);
}

// What is wrong with the sound recorded first from sample `at` on, which should be `sound`
// whole, lasting as long to within `withinMilliseconds`, and nothing after it; empty when
// nothing is.
inline QString faultOfHearing(const Samples &recorded, qsizetype at, const Samples &sound, double withinMilliseconds)
{
    const Sounding heard = soundingOf(recorded, at);
    const qsizetype fileLength = soundingOf(sound).length();
    if (matchingLength(recorded, heard.first, sound) < fileLength)
        return QStringLiteral("what was heard is not the file's samples, whole");
    if (std::abs(millisecondsOf(heard.length() - fileLength)) > withinMilliseconds)
        return QStringLiteral("heard %1 ms, the sound lasts %2 ms").arg(millisecondsOf(heard.length())).arg(millisecondsOf(fileLength));
    return {};
}

// What the private server's null sink plays, recorded from its monitor in the sink's own
// format, so that a sound played in that format comes back sample for sample. The recorder
// asks for a small latency: with its default it loses its last fragment.
class SinkRecording {
public:
    SinkRecording()
    {
        const QString program = QStandardPaths::findExecutable(QStringLiteral("parec"));
        if (program.isEmpty())
            return;
        m_recorder.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
        m_recorder.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QObject::connect(&m_recorder, &QProcess::readyReadStandardOutput,
                         [this] { m_bytes += m_recorder.readAllStandardOutput(); });
        m_recorder.start(program, {QStringLiteral("-d"), QLatin1String(PrivateAudioServer::SinkName) + QStringLiteral(".monitor"),
                                   QStringLiteral("--latency-msec=20"), QStringLiteral("--raw"),
                                   QStringLiteral("--format=s16le"), QStringLiteral("--channels=1"),
                                   QStringLiteral("--rate=%1").arg(PrivateAudioServer::SinkRate)});
    }

    ~SinkRecording()
    {
        m_recorder.terminate();
        if (!m_recorder.waitForFinished(5000))
            m_recorder.kill();
        m_recorder.waitForFinished(5000);
    }

    bool isRunning() const { return m_recorder.state() != QProcess::NotRunning; }

    // Everything recorded so far, silence included.
    Samples samples() const { return samplesOf(m_bytes.left(m_bytes.size() / 2 * 2)); }
    qsizetype sampleCount() const { return m_bytes.size() / 2; }

    // Whether something loud has been recorded since sample `from`, and after it at least
    // `milliseconds` of silence: the sound has ended, cut short or not.
    bool quietAfterSound(qsizetype from, double milliseconds) const
    {
        const Samples recorded = samples();
        const Sounding sounding = soundingOf(recorded, std::min(from, recorded.size()));
        return !sounding.empty() && millisecondsOf(recorded.size() - sounding.end) >= milliseconds;
    }

private:
    QProcess m_recorder;
    QByteArray m_bytes;
};
