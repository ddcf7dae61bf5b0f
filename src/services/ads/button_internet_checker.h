#pragma once

#include "contracts/ads.h"

namespace engine {
class CanvasGroup;
}

namespace game {

/// Covers a rewarded-ad button while no ad is loaded. It looks every few seconds of game time.
class ButtonInternetChecker : public engine::Component {
public:
    ButtonInternetChecker(engine::CanvasGroup& cg, PLACEMENT_TYPE placement) : cg(cg), placement(placement) {}

    void FixedUpdate() override;

private:
    static constexpr float checkInterval = 3;

    engine::CanvasGroup& cg;
    PLACEMENT_TYPE placement;
    float updateTime = checkInterval;
};

} // namespace game
