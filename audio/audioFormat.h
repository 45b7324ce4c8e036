// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#pragma once

#include "stylefiles/pcmSound.h"

#include <QAudioFormat>

// The Qt Multimedia format of checked, playable PCM samples.
inline QAudioFormat audioFormat(const PcmFormat &pcm)
{
    QAudioFormat format;
    format.setChannelCount(pcm.channels);
    format.setSampleRate(int(pcm.sampleRate));   // a playable sound's is at most 192 kHz
    format.setSampleFormat(pcm.bitsPerSample == 8    ? QAudioFormat::UInt8
                           : pcm.bitsPerSample == 16 ? QAudioFormat::Int16
                                                     : QAudioFormat::Int32);
    return format;
}
