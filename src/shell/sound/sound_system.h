#pragma once

#include "engine/core/single_instance.h"
#include "shell/sound/local_audio_system.h"

namespace game {

/// The master switch, and the door through which every set is asked to play. With sound off everything still
/// plays, silenced by the mixer.
class SoundSystem : public engine::Component, public engine::SingleInstance<SoundSystem> {
public:
    explicit SoundSystem(bool enabledSystem = true) : enabledSystem(enabledSystem) {}

    void Start() override { EnableSound(enabledSystem); }
    void EnableSound(bool enable);

    template <typename T>
    static void PlaySound(LocalAudioSystem<T>& set, T type, bool val, bool isLoop) {
        set.PlaySound(type, val, isLoop);
    }

    template <typename T>
    static void PlaySoundSmooth(LocalAudioSystem<T>& set, T type, bool val) {
        set.PlaySoundSmooth(type, val);
    }

private:
    bool enabledSystem;
};

} // namespace game
