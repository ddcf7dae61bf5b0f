#pragma once

#include "contracts/weapons.h"
#include "shell/sound/particle_audio_system.h"

#include <functional>

namespace engine {
class ParticleSystem;
}

namespace game {

/// One pooled effect. Whoever takes it places its node and plays it; it goes back to its pool by itself.
class AutoDestractableParticle : public engine::Component {
public:
    struct Parts {
        engine::ParticleSystem& ps;
        float lifeTime;
        engine::AudioSource* audioSource = nullptr;
        ParticleAudioSystem* audioSystem = nullptr;
        /// A sound for every kind of projectile, for an effect that is a blast.
        LocalAudioSystem<ProjectileType>* blastSounds = nullptr;
    };

    explicit AutoDestractableParticle(const Parts& parts);

    void Init(std::function<void(AutoDestractableParticle&)> returnAction) {
        setToPool = std::move(returnAction);
    }

    void PlayFX();
    /// With that projectile's blast in place of its own sound.
    void PlayFX(ProjectileType cause);
    void PlaySound(ParticleSound type);

    void Update() override;

    /// Its `startColor` tints the earth of a dig.
    engine::ParticleSystem& ps;

private:
    void Play(engine::AudioSource* sound);

    Parts parts;
    std::function<void(AutoDestractableParticle&)> setToPool;
    float curTIme = 0;
};

} // namespace game
