// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QIODevice>

// What one long-lived audio sink plays: the samples of the latest sound, each handed out once,
// then nothing until the next sound, which replaces whatever is left of the one before. The
// sink pulls them on its own timer, so nothing here waits for the audio device.
class SoundFeed : public QIODevice {
    Q_OBJECT
public:
    explicit SoundFeed(QObject *parent);

    // Hands out `samples` from their first, in place of what was left, and wakes the sink.
    void play(QByteArray samples);
    void clear();

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;
    // A stream without end. Qt 6.4's PulseAudio sink asks this from its own thread when the
    // server runs dry; at an end it would have the server drain the stream with a pointer to
    // the sink, and call it when done, even after the sink is gone.
    bool atEnd() const override { return false; }

signals:
    // The sound's last sample has gone to the sink.
    void handedOut();

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 size) override;

private:
    QByteArray m_samples;
    qsizetype m_position = 0;
};
