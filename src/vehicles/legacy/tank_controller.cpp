/*
 * Holds a vehicle to the ground by casting a circle downward from its own point of view. `Update`
 * casts, switches the body between static and dynamic, and stores the hit; `FixedUpdate` slides
 * the node along that surface, and `LateUpdate` turns it toward `ahead`. An explosion stops the
 * body at once and throws it when the frame ends. `Init` must run first, as it sets the layer that
 * the casts look for.
 */
#include "vehicles/legacy/tank_controller.h"

#include "contracts/layers.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/input.h"
#include "engine/ui/joystick.h"
#include "vehicles/weapons/tank_gun.h"

namespace game {
namespace {

using engine::BodyType;
using engine::Physics;

float KeyboardAxis() {
    return engine::Input::Instance().Axes().x;
}

} // namespace

void TankController::Init() {
    groundLayer = engine::MaskOf(layers::ground);
    currentStats = settings.defaultStats;
}

void TankController::Update() {
    const auto hit = Physics::Instance().CircleCast(rig.rayPoint1.Position(), checkRadius, -GetNode().Up(),
                                                    settings.distance, groundLayer);
    isMagnete = hit.has_value();
    // Sets the radius for the next cast: 1.15 once held, 1.7 once lost. The gap between them means
    // that landing and letting go happen at different distances.
    checkRadius = hit ? groundedRadius : airborneRadius;
    if (hit) {
        hitPose = hit->point;
        normal = hit->normal;
        // True on landing only, so the switch and this extra step are not repeated while the
        // magnet holds.
        if (rig.rb.Type() != BodyType::Static) {
            rig.rb.SetType(BodyType::Static);
            MoveStep(KeyboardAxis());
        }
    } else {
        rig.rb.SetType(BodyType::Dynamic);
    }

    if (!settings.isBot)
        GunControl();
}

void TankController::GunControl() {
    // A stick at rest has no angle, so the gun keeps its last one.
    if (rig.gunJoystic && rig.gunJoystic->Direction() != Vec2{0, 0})
        rig.tankGun.Rotate(AngleOf(rig.gunJoystic->Direction()));
}

void TankController::ControlCiircle() {
    if (isMagnete)
        MoveStep(settings.isBot ? 1 : KeyboardAxis());
}

void TankController::Control1() {
    Vec2 pointSum{0, 0};
    Vec2 normalSum{0, 0};
    float hits = 0;
    for (const Node* from : rig.rayPoint)
        if (const auto hit = Physics::Instance().Raycast(from->Position(), -GetNode().Up(), settings.distance,
                                                         groundLayer)) {
            pointSum += hit->point;
            normalSum += hit->normal;
            ++hits;
        }

    isMagnete = hits > 0;
    rig.rb.SetEnabled(!isMagnete);
    if (isMagnete) {
        // The average is taken over the rays that hit, and `hits` is above zero here. Hits at x =
        // 2 and x = 4 give x = 3.
        hitPose = pointSum / hits;
        normal = Normalized(normalSum);
        MoveStep(KeyboardAxis());
    }
}

void TankController::MoveStep(float input) {
    // The normal turned a quarter clockwise: (0, 1) gives (1, 0) on top, and (0, -1) gives (-1, 0)
    // underneath, so one input keeps its sense all the way round.
    const Vec2 tangent = Normalized({normal.y, -normal.x});
    const Vec2 target =
        hitPose + normal * settings.distanceOffset + tangent * input * settings.speed * Time::Delta();
    Node& node = GetNode();
    // `curVel` carries the smoothing from one step to the next.
    node.SetPosition(engine::SmoothDamp(node.Position(), target, curVel, settings.smooth, Time::Delta()));
    // Measured from the position after the move, so that the difference taken in `LateUpdate` is
    // the tangent.
    ahead = node.Position() + tangent;
}

void TankController::LateUpdate() {
    Node& node = GetNode();
    // In the air the rotation is left to physics. On the ground a `smooth` of 0.25 closes a
    // quarter of the gap: 40 degrees off becomes 30.
    if (isMagnete)
        node.SetRotation(
            engine::SlerpAngle(node.Rotation(), AngleOf(ahead - node.Position()), settings.smooth));
}

void TankController::OnExplosion(Vec2 direction) {
    rig.rb.SetVelocity({0, 0});
    rig.rb.SetAngularVelocity(0);
    engine::StartRoutine(*this, Throw(direction));
}

Task<> TankController::Throw(Vec2 impulse) {
    co_await engine::EndOfFrame();
    // Dynamic first, because a static body does not respond to an impulse.
    rig.rb.SetType(BodyType::Dynamic);
    rig.rb.AddImpulse(impulse);
}

} // namespace game
