#include "shell/sound/ui_audio_system.h"

namespace game {

namespace {

constexpr float fadedInVolume = 0.5f;

} // namespace

void UiAudioSystem::PlaySoundSmooth(UISound type, bool val) {
    mainMenuSound.Kill();
    engine::AudioSource& source = GetSound(type);
    if (val) {
        source.SetVolume(0);
        if (!source.IsPlaying())
            source.Play();
    }
    mainMenuSound = engine::TweenValue(*this, source.Volume(), val ? fadedInVolume : 0, soundLerpDuration,
                                       [&source](float volume) { source.SetVolume(volume); });
    if (!val)
        mainMenuSound.OnComplete([&source] { source.Stop(); });
}

} // namespace game
