#pragma once

#include <QObject>
#include <QString>

class QSoundEffect;

// Plays wave files in the background, one at a time: a new sound stops the one playing.
// Every file it is asked to play is announced by playRequested, which is how the program's
// sound requests can be observed where there is no audio device to hear them.
class SoundPlayer : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Returns at once. A missing or unplayable file, or no audio device, is silence.
    void play(const QString &path);

signals:
    void playRequested(const QString &path);

private:
    QSoundEffect *m_effect = nullptr;
};
