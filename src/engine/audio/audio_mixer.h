#pragma once

#include "engine/audio/audio_device.h"
#include "engine/core/object.h"
#include "engine/core/single_instance.h"

#include <map>
#include <vector>

namespace engine {

class AudioSource;

/// Mixes all sources. Until a device is opened they play silently, on the game's clock.
class AudioMixer : public SingleInstance<AudioMixer> {
public:
    static constexpr float silence = -80;

    AudioMixer();
    ~AudioMixer();

    /// False when there is no sound device; the game then stays silent.
    bool OpenDevice();

    /// The master volume in decibels.
    float Volume() const { return volume; }
    void SetVolume(float decibels);

    /// Holds every sound where it is.
    void SetPaused(bool paused);

    /// Once a frame, from the engine. A source is first heard here, with the volume and place that the frame
    /// has left it.
    void Update();

    /// In seconds. Throws an `AssetError` when there is no such clip.
    double ClipLength(const std::string& clip);

private:
    friend class AudioSource;
    friend void PlayOneShot(const std::string& clip, float volume);

    struct Playback {
        Ref<AudioSource> source;
        Voice voice;
    };

    void Restart(AudioSource& source);

    std::unique_ptr<AudioDevice> device;
    std::vector<Playback> playbacks;
    std::map<std::string, double> clipLengths;
    float volume = 0;
};

} // namespace engine
