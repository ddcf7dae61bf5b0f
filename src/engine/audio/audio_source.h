#pragma once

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
    explicit AudioSource(AudioSourceDef def);
    ~AudioSource() override;

    /// From the beginning, also when it is already playing.
    void Play();
    void Stop();
    bool IsPlaying() const;

    float Volume() const;
    void SetVolume(float volume);
    bool IsMuted() const;
    void SetMuted(bool muted);
};

/// Plays an interface sound that belongs to no node.
void PlayOneShot(const std::string& clip, float volume = 1);

} // namespace engine
