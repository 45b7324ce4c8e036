// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QtGlobal>

#include <sys/prctl.h>

#include <csignal>

// A PulseAudio server of the test's own, playing into a null sink, so that sounds really
// go to an audio device on a machine without one. The test's Qt programs reach it through
// PULSE_SERVER, which has to be set before Qt's audio first looks for a server.
class PrivateAudioServer {
public:
    // The null sink plays 16-bit mono at the rate of the style sounds and the test tones, so
    // that nothing is resampled on its way to the sink or back from its monitor. It does not
    // rewind: a rewind rewrites what the monitor has already been handed, and the recording
    // would lose the first milliseconds of every sound.
    static constexpr int SinkRate = 22050;
    static constexpr char SinkName[] = "krellum_test";

    // A source of the name given records what the null sink plays; Qt lists no monitor
    // source as an input, but it lists this one.
    explicit PrivateAudioServer(const QString &recordingSource = {})
    {
        const QString program = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
        if (program.isEmpty() || !m_folder.isValid())
            return;
        QFile::setPermissions(m_folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QString socket = m_folder.filePath(QStringLiteral("native"));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_folder.path());
        environment.insert(QStringLiteral("HOME"), m_folder.path());
        m_server.setProcessEnvironment(environment);
        m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // Ends with the test, even with one that crashed.
        m_server.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
        QStringList arguments = {QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                                 QStringLiteral("--disable-shm=yes"), QStringLiteral("--log-level=error"),
                                 QStringLiteral("-L"),
                                 QStringLiteral("module-null-sink sink_name=%1 format=s16le channels=1 rate=%2 norewinds=1")
                                     .arg(QLatin1String(SinkName))
                                     .arg(SinkRate)};
        if (!recordingSource.isEmpty())
            arguments << QStringLiteral("-L")
                      << QStringLiteral("module-remap-source master=%1.monitor source_name=%2").arg(QLatin1String(SinkName), recordingSource);
        // Last, so that the socket shows once everything else is loaded.
        arguments << QStringLiteral("-L") << QStringLiteral("module-native-protocol-unix auth-anonymous=1 socket=") + socket;
        m_server.start(program, arguments);
        if (!m_server.waitForStarted(5000))
            return;
        // The socket shows once the server takes clients; it starts in well under a second.
        for (int wait = 0; wait < 100 && m_server.state() != QProcess::NotRunning && !QFile::exists(socket); ++wait)
            QThread::msleep(50);
        if (QFile::exists(socket))
            qputenv("PULSE_SERVER", (QStringLiteral("unix:") + socket).toLocal8Bit());
    }

    ~PrivateAudioServer()
    {
        m_server.terminate();
        if (!m_server.waitForFinished(5000))
            m_server.kill();
        m_server.waitForFinished(5000);
    }

    bool isRunning() const { return qEnvironmentVariableIsSet("PULSE_SERVER") && m_server.state() == QProcess::Running; }

private:
    QTemporaryDir m_folder;
    QProcess m_server;
};
