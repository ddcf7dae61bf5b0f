/*
 * A click asks for a rewarded ad, and the double shot is granted only once that ad closes as
 * watched. The purchase hides the button, and the next game start takes the effect away and offers
 * it again, except in the tutorial.
 */
#include "vehicles/boosters/double_fire_controller.h"

#include "engine/ui/button.h"
#include "vehicles/weapons/tank_gun.h"

namespace game {

DoubleFireController::DoubleFireController(engine::Button& DoubleFirePurchaseButton,
                                           MediationCallbacks& mediationCallbacks, TankGun& playerGun)
    : DoubleFirePurchaseButton(DoubleFirePurchaseButton), playerGun(playerGun) {
    DoubleFirePurchaseButton.onClick.Subscribe(*this, [&mediationCallbacks] {
        mediationCallbacks.ShowReward(PLACEMENT_TYPE::DOUBLE_FIRE, RewardedAdType::DOUBLE_FIRE);
    });
    mediationCallbacks.SubscribeOnAdClosed(*this, std::bind_front(&DoubleFireController::OnAdClose, this));
}

void DoubleFireController::OnGameStart(GameMode gameMode) {
    DoubleFirePurchaseButton.GetNode().SetActive(gameMode != GameMode::TUTORIAL);
    playerGun.DoubleFire = false;
}

void DoubleFireController::OnAdClose(bool watched, RewardedAdType type) {
    // The type is checked because the same callback can report other rewarded ads.
    if (watched && type == RewardedAdType::DOUBLE_FIRE)
        ClaimDoubleFire();
}

void DoubleFireController::ClaimDoubleFire() {
    DoubleFirePurchaseButton.GetNode().SetActive(false);
    playerGun.DoubleFire = true;
}

} // namespace game
