#pragma once

#include <QObject>
#include <QString>

#include <memory>

class QAudioSink;
class QBuffer;

// Plays wave files in the background, one at a time: a new sound stops the one playing.
// Every file it is asked to play is announced by playRequested, which is how the program's
// sound requests can be observed where there is no audio device to hear them.
//
// The file is read and checked here, and its PCM samples go to the audio device through a
// sink of their own: nothing waits for a decoder that a broken file could stall, and a file
// that cannot be played is silence that leaves the next sound as it is.
class SoundPlayer : public QObject {
    Q_OBJECT
public:
    explicit SoundPlayer(QObject *parent = nullptr);
    ~SoundPlayer() override;

    // Returns at once. A missing or unplayable file, or no audio device, is silence.
    void play(const QString &path);

signals:
    void playRequested(const QString &path);
    // The sound's last sample has gone to the audio device.
    void played(const QString &path);

private:
    void finish(const QString &path);
    void stop();

    std::unique_ptr<QAudioSink> m_sink;
    std::unique_ptr<QBuffer> m_samples;   // what the sink plays, as long as it plays
};
