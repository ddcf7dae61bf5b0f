/*
 * Ties a vehicle's immunity to its shield node and lets both end when the time has run down.
 */
#include "vehicles/skills/shield_mono.h"

namespace game {

void ShieldMono::Init(InvulnerabilityController& invul) {
    // Stored first, because `Activate` writes through this pointer.
    invulController = &invul;
    Activate(false);
}

void ShieldMono::Activate(bool val) {
    invulController->IgnoreDamage = val;
    GetNode().SetActive(val);
    if (val)
        curLifeTime = lifeTime;
}

void ShieldMono::Update() {
    if (curLifeTime <= 0)
        Activate(false);
    else
        curLifeTime -= Time::Delta();
}

} // namespace game
