#pragma once

#include "engine/core/tween.h"
#include "shell/sound/local_audio_system.h"

namespace game {

enum class UISound { MainMenuMusic, WinSound, FragSound, MatchMusic };

/// The music and the jingles. The two pieces of music share one fade: a new one leaves the last where it
/// stands.
class UiAudioSystem : public LocalAudioSystem<UISound> {
public:
    UiAudioSystem(const Sounds& sounds, float soundLerpDuration)
        : LocalAudioSystem(sounds), soundLerpDuration(soundLerpDuration) {}

    void PlayMainMenu(bool val) { PlaySoundSmooth(UISound::MainMenuMusic, val); }
    void PlayBattleMusic(bool val) { PlaySoundSmooth(UISound::MatchMusic, val); }
    void PlayFrag() { PlaySoundSmooth(UISound::FragSound, true); }

    void PlaySoundSmooth(UISound type, bool val) override;

private:
    float soundLerpDuration;
    engine::Tween mainMenuSound;
    engine::Tween jingleFade;
};

} // namespace game
