#pragma once

#include "match/hud/widgets.h"

namespace game {

struct AlertCallbacks;

/// The warning, with the seconds left, while the player is in a danger zone.
class AlertPanelUi : public engine::Component {
public:
    /// `anim` is already playing its loop.
    AlertPanelUi(engine::CanvasGroup& cg, engine::Text& timerText, engine::Animator& anim)
        : cg(cg), timerText(timerText), anim(anim) {}

    void Init(AlertCallbacks& alertCallbacks);

private:
    void Activate(bool val);
    void UpdateTime(float seconds);

    engine::CanvasGroup& cg;
    engine::Text& timerText;
    engine::Animator& anim;
};

} // namespace game
