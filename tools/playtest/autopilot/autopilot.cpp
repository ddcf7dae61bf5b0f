/*
 * Plays the player's vehicle by pushing and releasing two sticks, one step per call of Act. Act
 * makes sure of a live field, then drives or flies, then looks for a target and works on the shot
 * in hand. Drive and Fly can start a manoeuvre, which takes the place of any shot being aimed. The
 * methods share one route, one shot and four timers that Act counts down. Drive, Fly, LookForShot
 * and Aim dereference the field, so they may run only once Act has found one.
 */
#include "playtest/autopilot/autopilot.h"

#include "contracts/layers.h"
#include "engine/physics/physics.h"
#include "playtest/hands.h"
#include "vehicles/controller.h"
#include "vehicles/vehicle.h"
#include "vehicles/weapons/tank_gun.h"

namespace playtest {
namespace {

using namespace game;

struct Seconds {
    float least, most;

    float Draw(engine::RandomGenerator& whims) const { return whims.Float(least, most); }
};

constexpr float surveySeconds = 0.5f;
constexpr Seconds betweenPlans{1, 2};
constexpr Seconds toReachLeap{3, 5};
constexpr Seconds toFindFooting{0.3f, 0.6f};
constexpr Seconds toNoticeFall{0.4f, 0.9f};
constexpr Seconds betweenShots{0.6f, 1.8f};
constexpr Seconds toAim{0.5f, 1};
constexpr Seconds toAimManoeuvre{0.2f, 0.35f};
/// How far its idea of a target's place lags behind.
constexpr float trackingSeconds = 0.25f;
/// The sum of two draws of up to this many degrees.
constexpr float thumbError = 7;

constexpr float arrivalDistance = 1.2f;
/// A stick that a thumb has barely moved would not aim.
constexpr float gunDeflection = 0.8f;

/// Clockwise along the ground that the vehicle stands on.
Vec2 TangentUnder(const Vehicle& vehicle) {
    // Serves both as the circle's radius and as the length of its cast, so it finds ground up to 3
    // units below the vehicle's centre. The tangent is the normal turned by a quarter: flat ground
    // with normal (0, 1) gives (1, 0), to the right.
    constexpr float reach = 1.5f;
    const Node& node = vehicle.GetNode();
    const auto hit = engine::Physics::Instance().CircleCast(node.Position(), reach, -node.Up(), reach,
                                                            engine::MaskOf(layers::ground));
    return hit ? Vec2{hit->normal.y, -hit->normal.x} : node.Right();
}

} // namespace

void Autopilot::Act() {
    for (float* timer : {&untilSurvey, &untilPlan, &untilRescue, &untilShot})
        *timer -= Time::step;
    if (field && !field->IsLive())
        LetGo();
    if (!field && untilSurvey <= 0) {
        untilSurvey = surveySeconds;
        field = Field::Survey();
    }
    if (!field)
        return;

    idleSeconds += Time::step;
    if (field->Player().GetGround())
        Drive();
    else
        Fly();
    if (!shot && untilShot <= 0)
        LookForShot();
    if (shot)
        Aim();
}

void Autopilot::LetGo() {
    hands.Release(Stick::Move);
    hands.Release(Stick::Gun);
    field.reset();
    route.reset();
    shot.reset();
}

void Autopilot::Drive() {
    const Vehicle& player = field->Player();
    // Drawn anew in every frame on the ground, so that the countdown in effect starts at take-off.
    untilRescue = toNoticeFall.Draw(whims);
    if (untilPlan <= 0) {
        route = PlanRoute(*field, idleSeconds, whims);
        // A leap is worth the drive to it.
        untilPlan = (route->leap ? toReachLeap : betweenPlans).Draw(whims);
    }
    if (route && Distance(player.Position(), route->destination) > arrivalDistance) {
        hands.Push(Stick::Move, TangentUnder(player) * route->way);
        return;
    }

    hands.Release(Stick::Move);
    if (route && route->leap) {
        // Keeps the route, so that the leap is tried again in the next frames until the gun is
        // ready or a new plan replaces it.
        if (!player.controller->tankGun.CanFire())
            return;
        BeginManoeuvre(*route->leap);
        // One second, longer than the 0.35 s that aiming a manoeuvre takes at most, so no new
        // route drives the vehicle off before the shot.
        untilPlan = betweenPlans.least;
    }
    route.reset();
}

void Autopilot::Fly() {
    hands.Release(Stick::Move);
    route.reset();
    untilPlan = toFindFooting.Draw(whims);
    if (untilRescue > 0 || !field->Player().controller->tankGun.CanFire())
        return;
    untilRescue = toNoticeFall.Draw(whims);
    if (const std::optional<Vec2> recoil = PlanRescue(*field))
        BeginManoeuvre(*recoil);
}

void Autopilot::LookForShot() {
    // A shot in the air would spoil the flight.
    if (!field->Player().GetGround() || !field->Player().controller->tankGun.CanFire())
        return;
    if (const Node* target = ChooseTarget(*field))
        shot = Shot{.target = target,
                    .seenAt = target->Position(),
                    .error = ThumbError(),
                    .secondsLeft = toAim.Draw(whims)};
}

void Autopilot::BeginManoeuvre(Vec2 direction) {
    // The gun points against the throw: a leap along (0, 1) is aimed along (0, -1). With no target
    // set, Aim leaves the angle as it is.
    shot = Shot{.angle = AngleOf(-direction),
                .error = ThumbError(),
                .secondsLeft = toAimManoeuvre.Draw(whims),
                .isManoeuvre = true};
}

void Autopilot::Aim() {
    if (shot->target) {
        shot->seenAt = Lerp(shot->seenAt, shot->target->Position(), Time::step / trackingSeconds);
        shot->angle = field->AngleToHit(shot->seenAt).value_or(shot->angle);
    }
    // An ordinary shot that falls due in the air is held until the vehicle is on the ground again;
    // a manoeuvre does not wait.
    if (shot->secondsLeft > 0 || (!shot->isManoeuvre && !field->Player().GetGround())) {
        hands.Push(Stick::Gun, DirectionOf(shot->angle + shot->error) * gunDeflection);
        shot->secondsLeft -= Time::step;
        return;
    }
    hands.Release(Stick::Gun);
    shot.reset();
    idleSeconds = 0;
    untilShot = betweenShots.Draw(whims);
}

float Autopilot::ThumbError() {
    const float first = whims.Float(-thumbError, thumbError);
    return first + whims.Float(-thumbError, thumbError);
}

} // namespace playtest
