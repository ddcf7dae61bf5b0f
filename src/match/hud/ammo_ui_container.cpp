/*
 * Spreads one charge value over a row of segments, and reads it anew each frame once a gun is
 * followed.
 */
#include "match/hud/ammo_ui_container.h"

#include "engine/ui/image.h"
#include "vehicles/weapons/tank_gun.h"

#include <algorithm>

namespace game {

void AmmoFiller::SetFill(float fill) const {
    constexpr float readyFill = 0.99f;
    fillImage.fillAmount = Clamp01(fill);
    readyBg.SetActive(fill >= readyFill);
}

void AmmoUiContainer::UpdateAmmoCount(int count) {
    const int segments = static_cast<int>(ammoFillings.size());
    ammoCount = std::min(count, segments);
    for (int i = 0; i < segments; ++i)
        ammoFillings[i].node.SetActive(i < ammoCount);
    UpdateAmmoFill(1);
}

void AmmoUiContainer::UpdateAmmoFill(float charge) {
    // With 4 shots and a charge of 0.6 the total is 2.4: two segments are full, the third is at
    // 0.4 and the last is clamped to 0.
    for (int i = 0; i < ammoCount; ++i)
        ammoFillings[i].SetFill(charge * static_cast<float>(ammoCount) - static_cast<float>(i));
}

void AmmoUiContainer::Update() {
    if (gun)
        UpdateAmmoFill(gun->curCharge);
}

} // namespace game
