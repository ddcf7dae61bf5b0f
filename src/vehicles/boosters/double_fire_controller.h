#pragma once

#include "contracts/ads.h"
#include "contracts/game_mode.h"

namespace engine {
class Button;
}

namespace game {

class TankGun;

/// For a rewarded ad, makes every shot of the player's gun a double one until the next level is loaded.
class DoubleFireController : public engine::Object {
public:
    DoubleFireController(engine::Button& DoubleFirePurchaseButton, MediationCallbacks& mediationCallbacks,
                         TankGun& playerGun);

    /// Before every level.
    void OnGameStart(GameMode gameMode);

private:
    void OnAdClose(bool watched, RewardedAdType type);
    void ClaimDoubleFire();

    engine::Button& DoubleFirePurchaseButton;
    TankGun& playerGun;
};

} // namespace game
