// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#pragma once

// audio/: the sounds a person hears. StyleSound chooses the style's file, this player reads
// it through stylefiles/ and hands its checked samples to PcmOutput, the one user of Qt
// Multimedia, made only once a sound is due.

#include <QObject>
#include <QString>

#include <memory>

class PcmOutput;

// Plays wave files in the background, one at a time: a new sound stops the one playing.
// Every file it is asked to play is announced by playRequested, which is how the program's
// sound requests can be observed where there is no audio device to hear them.
//
// The file is read and checked here, and only its PCM samples go on to the sound output,
// which the player makes when the first sound is due, or earlier on request: a game
// without sounds makes none.
// A file that cannot be played is silence that leaves the next sound as it is.
class SoundPlayer : public QObject {
    Q_OBJECT
public:
    explicit SoundPlayer(QObject *parent = nullptr);
    ~SoundPlayer() override;

    // Makes the sound output now, if it is not made yet, and has it find the audio device,
    // so that the first sound starts as soon as the next ones do.
    void prepare();

    // Returns at once. A missing or unplayable file, or no audio device, is silence.
    void play(const QString &path);

signals:
    void playRequested(const QString &path);
    // The sound has been played to its last sample; a sound that a newer one cut never is.
    void played(const QString &path);

private:
    PcmOutput &output();

    std::unique_ptr<PcmOutput> m_output;   // once a sound has needed it
};
