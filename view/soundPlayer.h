#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class SoundOutput;

// Plays wave files in the background, one at a time: a new sound stops the one playing.
// Every file it is asked to play is announced by playRequested, which is how the program's
// sound requests can be observed where there is no audio device to hear them.
//
// The file is read and checked here, and only its PCM samples go on to the sound output, in
// the audio module that the player loads when the first sound is due, or earlier on request.
// A file that cannot be played is silence that leaves the next sound as it is.
class SoundPlayer : public QObject {
    Q_OBJECT
public:
    // The audio module is looked for at each of the paths in turn.
    explicit SoundPlayer(QStringList audioModule, QObject *parent = nullptr);
    ~SoundPlayer() override;

    // Loads the audio module now, if it is not loaded yet, so that the first sound starts as
    // soon as the next ones do.
    void prepare();

    // Returns at once. A missing or unplayable file, or no audio device, is silence.
    void play(const QString &path);

signals:
    void playRequested(const QString &path);
    // The sound has been played to its last sample; a sound that a newer one cut never is.
    void played(const QString &path);

private:
    SoundOutput *output();

    QStringList m_audioModule;
    bool m_loadTried = false;
    std::unique_ptr<SoundOutput> m_output;
};
