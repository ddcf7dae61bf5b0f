#pragma once

#include "shell/sound/sound_system.h"

namespace game {

enum class ParticleSound { GroundHit, RocketHit, TankHit };

/// What a pooled effect sounds like, by what was hit.
class ParticleAudioSystem : public LocalAudioSystem<ParticleSound> {
public:
    using LocalAudioSystem::LocalAudioSystem;

    void PlaySound(ParticleSound type) { SoundSystem::PlaySound(*this, type, true, false); }
};

} // namespace game
