#include "shell/sound/ui_audio_system.h"

namespace game {

namespace {

constexpr float fadedInVolume = 0.5f;

} // namespace

void UiAudioSystem::PlaySoundSmooth(UISound type, bool val) {
    engine::AudioSource& source = GetSound(type);
    // A frag may come after the match has ended. Cutting the music's fade-out would leave it on in the lobby.
    engine::Tween& fade = source.Loops() ? mainMenuSound : jingleFade;
    fade.Kill();
    if (val) {
        source.SetVolume(0);
        if (!source.IsPlaying())
            source.Play();
    }
    fade = engine::TweenValue(*this, source.Volume(), val ? fadedInVolume : 0, soundLerpDuration,
                              [&source](float volume) { source.SetVolume(volume); });
    if (!val)
        fade.OnComplete([&source] { source.Stop(); });
}

} // namespace game
