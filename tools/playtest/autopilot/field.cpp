/*
 * Gathers what the autopilot knows of a match and answers questions about it. Survey searches the
 * scene once and keeps references to the moving objects, but copies the bounds of the danger zones
 * and the flight settings, which therefore stay as they were at that moment. The other methods
 * read the present positions through those references. They need the player and the level to
 * exist, so IsLive has to be asked first in each frame. AngleToHit and Landing step through a
 * flight in small slices of time, one for a rocket and one for a vehicle.
 */
#include "playtest/autopilot/field.h"

#include "contracts/layers.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "match/football/football.h"
#include "match/football/football_gate.h"
#include "match/level/level.h"
#include "scenes/tuning.h"
#include "scenes/vehicles/projectiles.h"
#include "vehicles/controller.h"
#include "vehicles/vehicle.h"
#include "vehicles/weapons/tank_gun.h"

#include <algorithm>

namespace playtest {
namespace {

using namespace game;

constexpr engine::LayerMask groundMask = engine::MaskOf(layers::ground);
constexpr float dangerZoneMargin = 3;
constexpr float longestShotSeconds = 2;
constexpr float longestFlightSeconds = 4;
constexpr float flightStepSeconds = 0.12f;
/// A little less than a vehicle's, so that a flight does not end on the ground that it starts from.
constexpr float flightRadius = 0.7f;

bool IsInPlay(const Vehicle& vehicle) {
    return vehicle.isListening && !vehicle.IsDead() && vehicle.GetNode().IsActiveInHierarchy();
}

} // namespace

std::optional<Field> Field::Survey() {
    Field field;
    const Node& root = engine::SceneRoot();
    for (Vehicle* vehicle : root.GetInChildren<Vehicle>()) {
        if (vehicle->isPlayer)
            field.player = vehicle;
        else
            field.vehicles.push_back(vehicle);
    }
    // A player who cannot act yet counts like a missing one. Autopilot then surveys again after
    // its pause.
    if (!field.player || !IsInPlay(*field.player))
        return {};
    for (Level* level : root.GetInChildren<Level>())
        field.level = level;
    if (!field.level)
        return {};

    for (const FootBall* ball : root.GetInChildren<FootBall>())
        field.ball = &ball->GetNode();
    for (const engine::Collider* collider : field.level->GetNode().GetInChildren<engine::Collider>())
        if (collider->GetNode().Layer() == layers::dangerZone)
            field.dangerZones.push_back(collider->Bounds());
    field.stats = LoadGlobalStats();
    field.rocket = LoadRocketBody(ProjectileType::SimpleRocket);
    field.gravity = LoadGravity();
    return field;
}

bool Field::IsLive() const {
    return level && player && IsInPlay(*player);
}

const Vehicle* Field::NearestEnemy() const {
    const TeamType side = player->playerInfo->teamType;
    const Vehicle* nearest = nullptr;
    float nearestDistance = engine::infinity;
    for (const Ref<Vehicle>& other : vehicles) {
        // With no team, everyone else is an enemy; otherwise those on the player's own side are
        // passed over.
        if (!other || other->IsDead() || (side != TeamType::None && other->playerInfo->teamType == side))
            continue;
        if (const float distance = Distance(other->Position(), player->Position());
            distance < nearestDistance) {
            nearest = other.Get();
            nearestDistance = distance;
        }
    }
    return nearest;
}

float Field::AttackDirection() const {
    if (const auto* pitch = dynamic_cast<const FootballLevelInfo*>(&level->Info()))
        for (const Ref<FootBallGate>& gate : pitch->gates)
            if (gate->teamType != player->playerInfo->teamType)
                return std::copysign(1.f, gate->GetNode().Position().x);
    return 1;
}

float Field::HeightAboveWater(Vec2 point) const {
    return point.y - level->Info().water->Position().y;
}

bool Field::IsNearDangerZone(Vec2 point) const {
    const Vec2 margin{dangerZoneMargin, dangerZoneMargin};
    // Each zone grows by the margin on all sides, so one from x = 0 to 4 counts from -3 to 7.
    return std::ranges::any_of(dangerZones, [&](const engine::Rect& zone) {
        return engine::Rect{zone.min - margin, zone.max + margin}.Contains(point);
    });
}

bool Field::IsClearBetween(Vec2 from, Vec2 to) const {
    return !engine::Physics::Instance().Raycast(from, to - from, Distance(from, to), groundMask);
}

std::optional<float> Field::AngleToHit(Vec2 target) const {
    const Vec2 toTarget = target - player->controller->tankGun.GetNode().Position();
    // The launch is an impulse, so a heavier rocket starts more slowly.
    const float speed = player->CurrentStats().fireDistance / rocket.mass;
    // A rocket's path is its fall from rest plus its launch velocity times a `reach` that drag holds back.
    Vec2 fall{0, 0}, fallVelocity{0, 0};
    float reach = 0, kept = 1;
    // After each slice, the points that a rocket could have reached lie on a circle around `fall`
    // with the radius `reach * speed`. The first circle to take in the target gives the earliest
    // hit, and the line from its centre to the target is the launch direction. Without gravity or
    // drag, a speed of 20 reaches a target 10 units away after 0.5 s. Ground in between is not
    // looked at here.
    for (float seconds = 0; seconds < longestShotSeconds; seconds += Time::step) {
        const float drag = 1 + rocket.linearDrag * Time::step;
        fallVelocity = (fallVelocity + gravity * rocket.gravityScale * Time::step) / drag;
        fall += fallVelocity * Time::step;
        kept /= drag;
        reach += kept * Time::step;
        if (Length(toTarget - fall) <= reach * speed)
            return AngleOf(toTarget - fall);
    }
    return {};
}

std::optional<Place> Field::Landing(Vec2 from, Vec2 velocity) const {
    for (float seconds = 0; seconds < longestFlightSeconds; seconds += flightStepSeconds) {
        // Half a slice of gravity makes the step exact for steady acceleration. With a speed of 10
        // upward and a gravity of 10, the step is (10 - 0.6) * 0.12 = 1.128, and the next starts
        // at 8.8. Drag is left out.
        const Vec2 step = (velocity + gravity * (flightStepSeconds / 2)) * flightStepSeconds;
        if (const auto hit =
                engine::Physics::Instance().CircleCast(from, flightRadius, step, Length(step), groundMask)) {
            // One normal out from the surface, as PlanRoute places its destinations, so that
            // WorthOf compares like with like.
            const Place landing{hit->point + hit->normal, &hit->collider->GetNode()};
            return HeightAboveWater(landing.position) > 0 ? std::optional(landing) : std::nullopt;
        }
        from += step;
        velocity += gravity * flightStepSeconds;
        if (HeightAboveWater(from) < 0)
            break;
    }
    return {};
}

} // namespace playtest
