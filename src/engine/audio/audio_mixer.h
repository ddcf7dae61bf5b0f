#pragma once

#include "engine/core/single_instance.h"

namespace engine {

/// Mixes all sources. Until a device is opened they play silently, on the game's clock.
class AudioMixer : public SingleInstance<AudioMixer> {
public:
    AudioMixer();
    ~AudioMixer();

    /// False when there is no sound device; the game then stays silent.
    bool OpenDevice();

    /// The master volume in decibels; -80 is silence.
    float Volume() const;
    void SetVolume(float decibels);

    /// Once a frame, from the engine.
    void Update();
};

} // namespace engine
