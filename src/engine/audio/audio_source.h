#pragma once

#include "engine/audio/audio_device.h"
#include "engine/scene/component.h"

#include <string>

namespace engine {

struct AudioSourceDef {
    /// The name of a recipe in assets/sounds, without its extension.
    std::string clip;
    float volume = 1;
    bool loop = false;
    /// Fades and pans with the node's distance from the camera.
    bool spatial = false;
};

/// Plays one clip. It stops when its node is deactivated.
class AudioSource : public Component {
public:
    /// Throws an `AssetError` when there is no such clip.
    explicit AudioSource(AudioSourceDef def);

    /// From the beginning, also when it is already playing. An inactive source stays silent.
    void Play();
    void Stop() { endTime = 0; }
    /// Follows the game's real-time clock and not the device, so that it is the same in every run.
    bool IsPlaying() const;

    float Volume() const { return def.volume; }
    void SetVolume(float volume) { def.volume = volume; }
    bool IsMuted() const { return muted; }
    void SetMuted(bool value) { muted = value; }

    const std::string& Clip() const { return def.clip; }
    bool Loops() const { return def.loop; }
    /// How loud it is in each ear.
    StereoGain Gain() const;

private:
    void OnDisable() override { Stop(); }

    AudioSourceDef def;
    double length;
    double endTime = 0;
    bool muted = false;
};

/// Plays an interface sound that belongs to no node.
void PlayOneShot(const std::string& clip, float volume = 1);

} // namespace engine
