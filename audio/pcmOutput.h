// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#pragma once

#include "stylefiles/pcmSound.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QObject>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QAudioSink;
class SoundFeed;

// Checked PCM samples played on the default audio device. Nothing here decodes a file, so
// nothing can wait for a decoder that a broken file has stalled.
//
// Each format gets one QAudioSink, made when a sound first needs it and kept, fed from a
// SoundFeed of ours. Qt 6.4's PulseAudio sink runs events in its destructor and has a thread
// of its own, so a sink is never made and destroyed per sound, and never destroyed inside a
// call of ours: one that has to go is stopped and left to the event loop to delete.
class PcmOutput {
public:
    PcmOutput();
    ~PcmOutput();
    PcmOutput(const PcmOutput &) = delete;
    PcmOutput &operator=(const PcmOutput &) = delete;

    // Whether there is an audio device to play to.
    bool hasDevice();
    // Plays the sound, stopping the one still playing; false, silent, when the device does
    // not take its format, or when a newer sound was asked for while this one was starting.
    // `finished` is called once its last sample has been played, and not for a sound that a
    // newer one stopped.
    bool play(const PcmSound &sound, std::function<void()> finished);
    // Immediate: what the server still holds of the sound playing is dropped.
    void stop();

private:
    struct Channel;

    Channel &channelFor(const QAudioDevice &device, const QAudioFormat &format);
    void release(const Channel &channel);
    void finish();

    QObject m_context;   // the feeds' and the timer's calls go with the output
    std::vector<std::unique_ptr<Channel>> m_channels;   // the one used last at the back
    bool m_sounding = false;   // the last channel's sound has not been played to its end
    std::uint64_t m_plays = 0;
    QTimer m_release;
    std::function<void()> m_finished;
};
