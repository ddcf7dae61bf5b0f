#pragma once

#include "vehicles/boosters/booster_button.h"

namespace game {

/// A panel of booster buttons, of which there is one.
class BoosterUIView : public engine::Component {
public:
    explicit BoosterUIView(BoosterButton& RocketUpButton) : RocketUpButton(RocketUpButton) {}

    void Init() {
        RocketUpButton.Init();
        RocketUpButton.Activatebooster.Subscribe(*this, [this] { ActivateRocketUp.Raise(); });
    }

    void OnActivateRocketBooster(bool val) { RocketUpButton.OnActivate(val); }

    Event<> ActivateRocketUp;

private:
    BoosterButton& RocketUpButton;
};

} // namespace game
