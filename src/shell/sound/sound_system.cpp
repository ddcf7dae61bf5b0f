/*
 * Applies the on/off switch as the mixer's volume, full or silent, and logs the volume that the
 * mixer then reports.
 */
#include "shell/sound/sound_system.h"

#include "engine/audio/audio_mixer.h"
#include "engine/core/log.h"

namespace game {

namespace {

constexpr float fullVolume = 1;

} // namespace

void SoundSystem::EnableSound(bool enable) {
    enabledSystem = enable;
    engine::AudioMixer& mixer = engine::AudioMixer::Instance();
    mixer.SetVolume(enable ? fullVolume : engine::AudioMixer::silence);
    engine::Log::Info("Volume {}", mixer.Volume());
}

} // namespace game
