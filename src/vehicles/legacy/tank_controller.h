#pragma once

#include "contracts/common.h"
#include "engine/physics/physics.h"
#include "vehicles/stats.h"

namespace engine {
class Joystick;
}

namespace game {

class TankGun;

/// The prototype of `Controller`: a magnet holds the vehicle to the ground, whichever way up, and the
/// keyboard slides it along. As a bot it simply drives on clockwise.
class TankController : public engine::Component {
public:
    struct Rig {
        engine::RigidBody& rb;
        TankGun& tankGun;
        /// Null for a bot.
        engine::Joystick* gunJoystic = nullptr;
        /// Where the magnet casts its circle from, and where `Control1` casts its rays from.
        Node& rayPoint1;
        std::vector<Node*> rayPoint;
    };

    struct Settings {
        bool isBot = false;
        /// The length of the casts, and the ride height.
        float distance = 0;
        float distanceOffset = 0;
        float speed = 0;
        /// Both the smoothing time of the move and the share of the turn that is made in a frame.
        float smooth = 0;
        Stats defaultStats;
    };

    TankController(Rig rig, const Settings& settings) : rig(std::move(rig)), settings(settings) {}

    /// Until then it finds no ground.
    void Init();
    float GetCurrentDamage() const { return currentStats.dmg; }
    /// Stops the vehicle, and throws it at the end of the frame.
    void OnExplosion(Vec2 direction);
    bool IsMagnete() const { return isMagnete; }

    void GunControl();
    /// One physics step along the ground.
    void ControlCiircle();
    /// Another magnet, in place of the frame's own: it averages several rays, and takes the body out of the
    /// physical world while it holds.
    void Control1();

    void FixedUpdate() override { ControlCiircle(); }
    void Update() override;
    void LateUpdate() override;

private:
    /// The magnet reaches farther in the air, to catch the ground.
    static constexpr float groundedRadius = 1.15f;
    static constexpr float airborneRadius = 1.7f;

    void MoveStep(float input);
    Task<> Throw(Vec2 impulse);

    Rig rig;
    Settings settings;
    Stats currentStats;
    engine::LayerMask groundLayer = 0;

    bool isMagnete = false;
    float checkRadius = airborneRadius;
    Vec2 hitPose{0, 0};
    Vec2 normal{0, 1};
    /// One unit ahead along the ground; the vehicle turns toward it.
    Vec2 ahead{1, 0};
    Vec2 curVel{0, 0};
};

} // namespace game
