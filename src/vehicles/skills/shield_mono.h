#pragma once

#include "contracts/common.h"

namespace game {

/// Shared by a vehicle and its shield.
struct InvulnerabilityController {
    /// While set, the vehicle takes neither damage nor knockback.
    bool IgnoreDamage = false;
};

/// A bubble that makes its vehicle invulnerable for a while. Its node is active while it is up.
class ShieldMono : public engine::Component {
public:
    explicit ShieldMono(float lifeTime) : lifeTime(lifeTime) {}

    void Init(InvulnerabilityController& invul);
    void Activate(bool val);
    void OnReset() { Activate(false); }

    void Update() override;

private:
    float lifeTime;
    float curLifeTime = 0;
    InvulnerabilityController* invulController = nullptr;
};

} // namespace game
