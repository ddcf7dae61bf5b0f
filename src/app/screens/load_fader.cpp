/*
 * Fades a canvas group between clear and opaque, and runs the stored level transition once the
 * screen is covered. Init must come first, as it supplies that transition.
 */
#include "app/screens/load_fader.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/widget_tweens.h"

namespace game {

void LoadFader::Init(LevelTransition action) {
    fadeAction = std::move(action);
    cg.blocksRaycasts = false;
    cg.alpha = 0;
}

void LoadFader::FadeIn(bool toMenu, GameMode mode) {
    // Input is blocked as the fade begins, while the buttons underneath can still be seen.
    cg.blocksRaycasts = true;
    Fade(1, [this, toMenu, mode] { fadeAction(toMenu, mode); });
}

void LoadFader::Fadeout() {
    Fade(0, [this] { cg.blocksRaycasts = false; });
}

void LoadFader::Fade(float alpha, Action onComplete) {
    fadeTween.Kill();
    fadeTween = engine::FadeTo(cg, alpha, fadeTime).Unscaled().OnComplete(std::move(onComplete));
}

} // namespace game
