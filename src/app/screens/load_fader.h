#pragma once

#include "app/game_play_callbacks.h"
#include "engine/core/tween.h"

namespace engine {
class CanvasGroup;
}

namespace game {

/// The curtain behind which levels are loaded and unloaded. It moves in real time: it covers the settings
/// panel, so a pause that held it half drawn could never be ended.
class LoadFader : public engine::Component {
public:
    LoadFader(engine::CanvasGroup& cg, float fadeTime) : cg(cg), fadeTime(fadeTime) {}

    void Init(LevelTransition action);
    /// Covers the screen and then runs the transition, unless another fade begins first.
    void FadeIn(bool toMenu, GameMode mode);
    void Fadeout();

private:
    void Fade(float alpha, Action onComplete);

    engine::CanvasGroup& cg;
    float fadeTime;
    LevelTransition fadeAction;
    engine::Tween fadeTween;
};

} // namespace game
