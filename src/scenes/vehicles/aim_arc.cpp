/*
 * Works out a rocket's flight ahead of time and draws it as a row of shrinking, fading dots. Each
 * Draw has Points run the flight again from the gun's present muzzle and impulse, so the arc
 * follows the aim with no stored path.
 */
#include "scenes/vehicles/aim_arc.h"

#include "contracts/layers.h"
#include "engine/physics/physics.h"
#include "engine/render/painter.h"
#include "vehicles/weapons/tank_gun.h"

namespace game {
namespace {

constexpr float firstDotSize = 0.62f;
constexpr float lastDotSize = 0.34f;
constexpr float lastDotAlpha = 0.55f;

} // namespace

AimArc::AimArc(const TankGun& gun, const Settings& settings)
    : Drawable({sorting::markers}), gun(gun), settings(settings) {}

std::vector<Vec2> AimArc::Points() const {
    const engine::RigidBodyDef& rocket = settings.rocket;
    Vec2 position = gun.Muzzle();
    // An impulse divided by the mass is the speed it gives, so the mass must not be zero.
    Vec2 velocity = gun.LaunchImpulse() / rocket.mass;
    std::vector<Vec2> points;
    while (std::ssize(points) < settings.dots) {
        const Vec2 from = position;
        // The same sums as the physics step's.
        for (int step = 0; step < settings.stepsPerDot; ++step) {
            // The order matters: gravity, then drag, then the move with the new velocity. Any
            // other order would lead the dots away from the real flight.
            velocity += settings.gravity * rocket.gravityScale * Time::step;
            velocity /= 1 + rocket.linearDrag * Time::step;
            position += velocity * Time::step;
        }
        // The ray covers the straight stretch since the last dot. If it meets the ground, the arc
        // ends without the new dot.
        if (engine::Physics::Instance().Raycast(from, position - from, Distance(from, position),
                                                engine::MaskOf(layers::ground)))
            break;
        points.push_back(position);
    }
    return points;
}

void AimArc::Draw(engine::Painter& painter) const {
    const engine::Transform nodeToPixels = painter.GetTransform();
    // The points are in world space, so the node's own transform is cancelled out while they are
    // drawn.
    painter.SetTransform(nodeToPixels * GetNode().LocalToWorld().Inverse());
    float progress = 0;
    for (Vec2 point : Points()) {
        const float size = Lerp(firstDotSize, lastDotSize, progress);
        painter.DrawPicture(dot, Rect::Around(point, {size, size}),
                            Color().WithAlpha(Lerp(1.f, lastDotAlpha, progress)));
        // Progress counts against the full number of dots, so an arc cut short by the ground keeps
        // its sizes. With 10 dots the fifth is at 0.4 and 0.508 in size.
        progress += 1.f / settings.dots;
    }
    painter.SetTransform(nodeToPixels);
}

} // namespace game
