/*
 * Plays a particle system, with a sound if there is one, and counts its lifetime in Update until
 * it hands itself to the function from Init. Init therefore has to be called before the first play
 * runs out.
 */
#include "shell/effects/auto_destractable_particle.h"

#include "engine/render/particle_system.h"

namespace game {

AutoDestractableParticle::AutoDestractableParticle(const Parts& parts) : ps(parts.ps), parts(parts) {
    // It counts only between being played and going back.
    SetEnabled(false);
}

void AutoDestractableParticle::PlayFX() {
    Play(parts.audioSource);
}

void AutoDestractableParticle::PlayFX(ProjectileType cause) {
    Play(parts.blastSounds ? &parts.blastSounds->GetSound(cause) : parts.audioSource);
}

void AutoDestractableParticle::PlaySound(ParticleSound type) {
    if (parts.audioSystem)
        parts.audioSystem->PlaySound(type);
}

void AutoDestractableParticle::Update() {
    // The test comes before the addition: with a lifetime of 1 and steps of 0.5 the count reaches
    // 1.5, and the fourth update returns the effect.
    if (curTIme <= parts.lifeTime) {
        curTIme += Time::Delta();
        return;
    }
    // Disabled before it is handed over, so that a receiver that plays it again at once does not
    // find it switched off afterwards.
    SetEnabled(false);
    setToPool(*this);
}

void AutoDestractableParticle::Play(engine::AudioSource* sound) {
    if (sound)
        sound->Play();
    curTIme = 0;
    ps.Play();
    SetEnabled(true);
}

} // namespace game
