#pragma once

#include "contracts/common.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/drawable.h"

namespace game {

class TankGun;

/// Dots along the first stretch of the path that a rocket fired now would take, as far as the ground.
class AimArc : public engine::Drawable {
public:
    struct Settings {
        engine::RigidBodyDef rocket;
        Vec2 gravity;
        int dots;
        int stepsPerDot;
    };

    AimArc(const TankGun& gun, const Settings& settings);

    /// In the world.
    std::vector<Vec2> Points() const;
    void Draw(engine::Painter& painter) const override;

private:
    const TankGun& gun;
    Settings settings;
    Picture dot{"vehicles/aim_dot"};
};

} // namespace game
