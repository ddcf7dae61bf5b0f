// The shots of `BotController`. A grounded vehicle is thrown by the blast of its own rocket and an airborne
// one by the recoil, so either way a bot travels by firing away from where it wants to be.

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "match/bots/bot_controller.h"
#include "terrain/islands/ground_manager.h"
#include "vehicles/skills/bot_ai_skill.h"
#include "vehicles/weapons/tank_gun.h"

namespace game {
namespace {

using engine::Physics;

/// From the gun to where the line of fire is clear of the bot's own hull.
constexpr float muzzleClearance = 1.3f;
/// How much longer or wider than the usual one a far-reaching search for ground is.
constexpr float wideSearchFactor = 20;
constexpr float flightSearchDistance = 1000;

/// A trapped bot leaps straight at an island that lies this nearly overhead, as a cosine.
constexpr float overheadCosine = 0.7f;
/// Otherwise it fires at its own underside this often, and roughly downward the other times.
constexpr int undersideShotsInTen = 7;
constexpr float downShotSpread = 0.5f;

/// Falling bots of this difficulty and above may buy height with shots at the water.
constexpr int downRescueDifficulty = 6;
constexpr int downRescuesInTen = 4;
constexpr int downRescuesPerFlight = 2;

bool IsOn(const engine::CastHit& hit, const Ground* island) {
    return island && &hit.collider->GetNode() == &island->GetNode();
}

} // namespace

bool BotController::TryToFire(std::optional<float> angle) {
    if (!tankGun.CanFire() || !canFire || (!angle && ignorefire))
        return false;
    DrawFireTime();
    canFire = false;
    if (angle)
        tankGun.Rotate(*angle);
    else
        BotSkillAI->ActivateFireSkill();
    Fire();
    return true;
}

/// Whether a shot at the target is worth taking: it would hit the target or the target's island, or dig
/// toward it, and would not pull the ground from under the bot.
bool BotController::HasLineOfFire() const {
    const Vec2 way = Normalized(TargetPosition() - Position());
    const auto hit = Physics::Instance().Raycast(tankGun.GetNode().Position() + way * muzzleClearance, way,
                                                 engine::infinity);
    if (!hit)
        return false;
    const float steepness = Dot(way, -Up());
    if (&hit->collider->GetNode() == &target->TargetNode())
        return steepness < botSetup.dotGroundLimiterMin;
    if (IsOn(*hit, ground.Get())) {
        const bool isClose = Distance(hit->point, Position()) <= botSetup.attacksameGroundDistance;
        return steepness < (isClose ? botSetup.dotGroundLimiterMax : botSetup.dotGroundLimiterMin);
    }
    return IsOn(*hit, target->GetGround());
}

// Leaps

bool BotController::Leap(Vec2 way) {
    if (!TryToFire(AngleOf(-way)))
        return false;
    canJump = false;
    return true;
}

bool BotController::IsOtherIsland(const std::optional<engine::CastHit>& hit) const {
    return hit && !IsOn(*hit, ground.Get());
}

/// Leaps to an island over the bot's roof. In an emergency it does not wait its turn, but only goes upward.
bool BotController::FindOppositeGround(bool ignoreTime) {
    if (!ground || !(ignoreTime || canJump))
        return false;
    const auto hit = Physics::Instance().CircleCast(Position() + Up(), checkRadius, Up(),
                                                    globalStats->searchGroundDistance, groundLayer);
    return IsOtherIsland(hit) && (!ignoreTime || hit->point.y > Position().y) && Leap(Up());
}

/// Leaps to an island over the bot's roof, however far, that brings it nearer its target.
bool BotController::CheckOppositeNearTargetGround() {
    const auto hit = Physics::Instance().Raycast(
        Position() + Up(), Up(), wideSearchFactor * globalStats->searchGroundDistance, groundLayer);
    return IsOtherIsland(hit) && Distance(hit->point, TargetPosition()) <= TargetDistance() && Leap(Up());
}

/// Leaps in that direction when there is higher ground anywhere near it.
bool BotController::GetDirectionGround(Vec2 dir) {
    const auto hit = Physics::Instance().CircleCast(Position() + Up(), wideSearchFactor * checkRadius, dir,
                                                    engine::infinity, groundLayer);
    return IsOtherIsland(hit) && hit->point.y > Position().y && Leap(dir);
}

/// A trapped bot's last resort: toward the nearest other island, or just up.
bool BotController::GlobalGroundSearh() {
    if (const Ground* island = groundManager->GetNearestGround(Position(), ground.Get())) {
        const Vec2 way = Normalized(island->GetNearestPoint(Position(), true).point - Position());
        if (Dot(way, Up()) > overheadCosine && GetDirectionGround(way))
            return true;
    }
    return RollTen() < undersideShotsInTen ? FireLocalDown() : FireDown();
}

bool BotController::FireLocalDown() {
    return !StandsOnItsHead() && TryToFire(AngleOf(-Up()));
}

bool BotController::FireDown() {
    return !StandsOnItsHead() && TryToFire(AngleOf({Random().Float(-downShotSpread, downShotSpread), -1}));
}

// In the air

/// Whether the bot is about to land on ground that is under water.
bool BotController::CheckTrajectoryGround() const {
    const auto hit = Physics::Instance().CircleCast(Position(), checkRadius, Normalized(rb.Velocity()),
                                                    botSetup.flygroundDistance, groundLayer);
    return hit && HeightAboveWater(hit->point) <= 0;
}

/// Steers by recoil for the nearest island if that is safe from the water, and otherwise for height.
void BotController::FindGroundAround() {
    if (const Ground* island = groundManager->GetNearestGround(Position())) {
        const Vec2 way = Normalized(island->GetNearestPoint(Position(), false).point - Position());
        const auto hit =
            Physics::Instance().CircleCast(Position(), checkRadius, way, flightSearchDistance, groundLayer);
        if (hit && HeightAboveWater(hit->point) > botSetup.minWaterAttention) {
            TryToFire(AngleOf(-way));
            return;
        }
    }
    if (botSetup.difficult < downRescueDifficulty || RollTen() >= downRescuesInTen ||
        downFireLimiter >= downRescuesPerFlight)
        return;
    ++downFireLimiter;
    if (HeightAboveWater(Position()) < botSetup.minWaterAttention)
        FireDown();
}

} // namespace game
