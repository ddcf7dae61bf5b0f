/*
 * Decides where the autopilot goes and what it shoots at, by giving places a worth and taking the
 * best. PlanRoute walks the outline of the island both ways and weighs stops to drive to and leaps
 * to other islands. PlanRescue weighs directions of recoil for a flight that would end badly. Both
 * score places with WorthOf and keep the winner in a Choice. ChooseTarget stands apart and needs
 * only a line of fire. Nothing is remembered between calls; the caller passes in how long it has
 * been idle.
 */
#include "playtest/autopilot/tactics.h"

#include "terrain/islands/ground.h"
#include "vehicles/vehicle.h"

namespace playtest {
namespace {

using namespace game;

/// Half of what the camera shows.
const Vec2 view{26, 15};
constexpr float fightingDistance = 13;
constexpr float distanceBehindBall = 7;
/// Lower than this above the water a player grows nervous; lower than the second, will not drive.
constexpr float comfortableHeight = 8;
constexpr float lowestDrivingHeight = 1;
/// A shot that strikes the ground this near its target is as good as a hit.
constexpr float splashDistance = 2;

// A place's worth is counted in units of distance from the ideal one.
constexpr float lineOfFireWorth = 12;
constexpr float sameIslandWorth = 5;
constexpr float costPerMissingHeight = 7;
constexpr float dangerZoneCost = 100;
constexpr float costPerStep = 0.12f;
constexpr float leapCost = 7;
constexpr float whimWorth = 3;
constexpr float leapWorthPerIdleSecond = 1.5f;

constexpr int stepsBetweenStops = 2;
constexpr int stepsBetweenLeaps = 4;
constexpr int farthestLeapStep = 48;
/// From the ground's normal, in degrees.
constexpr float leapAngles[] = {0, -22, 22};
/// A blast under the wheels gives about this share of its full force.
constexpr float leapStrength = 0.92f;
constexpr int rescueAngleStep = 15;

bool HasLineOfFire(const Field& field, Vec2 from, Vec2 target) {
    const Vec2 offset = target - from;
    // The ray stops 2 units short of the target, so ground right beside it does not count as
    // cover.
    return std::abs(offset.x) < view.x && std::abs(offset.y) < view.y &&
           field.IsClearBetween(from, target - Normalized(offset) * splashDistance);
}

float WorthOf(const Field& field, const Place& where) {
    const Vec2 place = where.position;
    // Costs nothing from a height of 8 upward; at a height of 5 it takes off 7 * 3 = 21.
    float worth = -costPerMissingHeight * std::max(0.f, comfortableHeight - field.HeightAboveWater(place));
    if (field.IsNearDangerZone(place))
        worth -= dangerZoneCost;
    // With a ball, enemies do not matter. The ideal place is 7 units behind it: attacking toward
    // +x with the ball at x = 10, that is x = 3.
    if (const Node* ball = field.Ball())
        return worth -
               Distance(place, ball->Position() - Vec2{field.AttackDirection() * distanceBehindBall, 0});
    if (const Vehicle* enemy = field.NearestEnemy()) {
        worth -= std::abs(Distance(place, enemy->Position()) - fightingDistance);
        if (HasLineOfFire(field, place, enemy->Position()))
            worth += lineOfFireWorth;
        if (enemy->GetGround() && &enemy->GetGround()->GetNode() == where.island)
            worth += sameIslandWorth;
    }
    return worth;
}

/// Keeps the best of the routes that it is shown.
struct Choice {
    void Consider(const Route& candidate, float candidateWorth) {
        // The first candidate beats minus infinity, however bad it is. Among equals the earlier
        // one stays.
        if (candidateWorth > worth) {
            route = candidate;
            worth = candidateWorth;
        }
    }

    Route route;
    float worth = -engine::infinity;
};

void ConsiderLeaps(const Field& field, Route route, Vec2 normal, float cost, float wanderlust,
                   Choice& choice) {
    for (const float angle : leapAngles) {
        route.leap = engine::Rotated(normal, angle);
        const auto landing =
            field.Landing(route.destination, *route.leap * field.BlastSpeed() * leapStrength);
        // A leap that comes down on the same island is dropped, since driving gets there too.
        // After 10 idle seconds the wanderlust is 15, which outweighs the leap's own cost of 7.
        if (landing && landing->island != &field.Player().GetGround()->GetNode())
            choice.Consider(route, WorthOf(field, *landing) + wanderlust - cost - leapCost);
    }
}

} // namespace

Route PlanRoute(const Field& field, float idleSeconds, engine::RandomGenerator& whims) {
    const Vec2 position = field.Player().Position();
    // The player must be on the ground, or there is no island to dereference.
    const Ground& island = *field.Player().GetGround();
    const std::vector<PointInfo>& outline = island.Points();
    const int count = std::ssize(outline);
    const int start = island.GetNearestPoint(position, false).index;
    // Normally 1, but a player who stands at 1.2 may go down to 0.6, so that it can still leave a
    // low shore.
    const float lowest = std::min(lowestDrivingHeight, field.HeightAboveWater(position) / 2);

    Choice choice{.route = {.destination = position}};
    for (const int way : {1, -1}) {
        for (int steps = 0; steps <= count / 2; steps += stepsBetweenStops) {
            // Clockwise runs down the indices. Adding `count` keeps the sum from going negative:
            // with 40 points, start 3 and 10 steps, clockwise gives (3 - 10 + 40) % 40 = 33 and
            // the other way 13.
            const PointInfo& sample = outline[(start - way * steps + count) % count];
            const Route route{.destination = sample.point + sample.normal, .way = static_cast<float>(way)};
            if (field.HeightAboveWater(route.destination) < lowest)
                break;
            // Twenty steps cost 2.4, while the random part goes up to 3 and grows by 1 for each
            // idle second. Leaps from this stop share the same cost.
            const float cost = costPerStep * steps + whims.Float(0, whimWorth + idleSeconds);
            choice.Consider(route, WorthOf(field, {route.destination, &island.GetNode()}) - cost);
            // Each leap means a flight worked out step by step, so they are tried at every other
            // stop only, at most 13 stops each way.
            if (steps % stepsBetweenLeaps == 0 && steps <= farthestLeapStep)
                ConsiderLeaps(field, route, sample.normal, cost, leapWorthPerIdleSecond * idleSeconds,
                              choice);
        }
    }
    return choice.route;
}

std::optional<Vec2> PlanRescue(const Field& field) {
    const Vehicle& player = field.Player();
    const Vec2 velocity = player.GetNode().Get<engine::RigidBody>()->Velocity();
    // A flight that already ends on dry ground away from danger needs no rescue.
    if (const auto landing = field.Landing(player.Position(), velocity);
        landing && !field.IsNearDangerZone(landing->position))
        return {};

    // With no island in reach, upward and toward the middle of the field gains time.
    Choice choice{.route = {.leap = Normalized({-std::copysign(1.f, player.Position().x), 1})}};
    for (int angle = 0; angle <= 180; angle += rescueAngleStep) {
        const Vec2 recoil = DirectionOf(angle);
        // The recoil is taken as the whole velocity after the shot. A landing near a danger zone
        // loses 100, yet still beats the fallback, which never had a worth.
        if (const auto landing = field.Landing(player.Position(), recoil * field.RecoilSpeed()))
            choice.Consider({.leap = recoil}, WorthOf(field, *landing));
    }
    return choice.route.leap;
}

const Node* ChooseTarget(const Field& field) {
    const Vec2 position = field.Player().Position();
    // Attacking toward -x from x = 10, a ball at x = 4 gives (4 - 10) * -1 = 6, so it lies ahead
    // and may be shot.
    if (const Node* ball = field.Ball(); ball && HasLineOfFire(field, position, ball->Position()) &&
                                         (ball->Position().x - position.x) * field.AttackDirection() > 0)
        return ball;
    // Only the nearest enemy is tried: if it is behind cover, there is no target, even with
    // another in plain view.
    const Vehicle* enemy = field.NearestEnemy();
    return enemy && HasLineOfFire(field, position, enemy->Position()) ? &enemy->GetNode() : nullptr;
}

} // namespace playtest
