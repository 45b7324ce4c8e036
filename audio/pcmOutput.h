// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#pragma once

#include "stylefiles/pcmSound.h"

#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>

class QAudioSink;
class QBuffer;

// Checked PCM samples played through a QAudioSink of their own on the default audio device.
// Nothing here decodes a file, so nothing can wait for a decoder that a broken file has
// stalled.
class PcmOutput {
public:
    PcmOutput();
    ~PcmOutput();
    PcmOutput(const PcmOutput &) = delete;
    PcmOutput &operator=(const PcmOutput &) = delete;

    // Whether there is an audio device to play to.
    bool hasDevice();
    // Plays the sound, stopping the one still playing; false, silent, when the device does
    // not take its format. `finished` is called once its last sample has been played, and
    // not for a sound that a newer one stopped.
    bool play(const PcmSound &sound, std::function<void()> finished);
    void stop();

private:
    void finish();

    QObject m_context;   // the sink's and the timer's calls go with the output
    std::unique_ptr<QAudioSink> m_sink;
    std::unique_ptr<QBuffer> m_samples;   // what the sink plays, as long as it plays
    bool m_padded = false;                // the silence after the sound is in m_samples
    QTimer m_release;
    std::function<void()> m_finished;
};
