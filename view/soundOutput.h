#pragma once

#include "view/waveFile.h"

#include <functional>

// Where checked samples are played: an audio device, through Qt Multimedia, which lives in a
// module of its own (audio/) so that the program loads it, and the sound server's client
// with it, only once sounds are wanted.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;

    // Whether there is an audio device to play to.
    virtual bool hasDevice() = 0;
    // Plays the sound, stopping the one still playing; false, silent, when the device does
    // not take its format. `finished` is called once its last sample has been played, and
    // not for a sound that a newer one stopped.
    virtual bool play(const PcmSound &sound, std::function<void()> finished) = 0;
    virtual void stop() = 0;
};

// The name of the module's one entry point, which makes its SoundOutput.
inline constexpr char CreateSoundOutputName[] = "krellumCreateSoundOutput";
using CreateSoundOutput = SoundOutput *(*)();
