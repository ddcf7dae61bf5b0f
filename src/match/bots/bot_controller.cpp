/*
 * Runs a bot's frame. UpdateMove calls AIMove, which advances the timers, lets the ground and the
 * water override the state, chooses the target and then takes one step of that state. The steps
 * steer by setting `direction`, which GetInput returns, and fire through the shot methods;
 * GunControl turns the gun separately. The order within AIMove matters, because the states rely on
 * the ground and target checks made earlier in the same frame.
 */
#include "match/bots/bot_controller.h"

#include "terrain/islands/ground.h"
#include "vehicles/skills/bot_ai_skill.h"
#include "vehicles/vehicle.h"
#include "vehicles/weapons/tank_gun.h"

namespace game {
namespace {

/// Of a bot with nothing to chase, each frame and at each choice of direction.
constexpr int idleLeapsInTen = 1;
constexpr int idleLeftTurnsInTen = 6;

/// On its way to another island's target a bot rethinks its path this often, unless it is this near its end.
constexpr float pathRethinkTime = 2;
constexpr float pathEndDistance = 3;

/// The whole seconds that a bot goes on for after it has stood still.
constexpr int shortestRun = 1, longestRun = 2;

/// Fleeing the water, it looks for any way out below this share of its alarm height, and leaps blindly below
/// this height.
constexpr float urgentShare = 0.5f;
constexpr float panicHeight = 2;
/// The seconds that a leap out of a trap is left undisturbed.
constexpr float trapLeapTime = 1;

constexpr float minRescueCooldown = 0.5f, maxRescueCooldown = 1;

/// True once the timer has run out, which is a frame after it reached zero.
bool CountDown(float& timer) {
    if (timer <= 0)
        return true;
    // With 0.01 left and a frame of 0.016 the timer drops to -0.006 and the answer is still false;
    // the next call says true, and goes on saying so until the timer is drawn anew.
    timer -= Time::Delta();
    return false;
}

} // namespace

void BotController::Init(Vehicle& vehicle, const VehicleServices& services) {
    Controller::Init(vehicle, services);
    DrawIslandTime();
    ignoreFireTime = Random().Float(botSetup.minIgnoreFireTime, botSetup.maxIgnoreFireTime);
}

void BotController::SetBotsSetups(int difficult, const LeagueBotSetup& setup) {
    botSetup.SetLeagueBotSetup(setup);
    playerAim.SetUp(botSetup);
    botSetup.RecalculateDifficultValues(difficult);
}

void BotController::OnReset() {
    Controller::OnReset();
    target = nullptr;
    state = BehaviourState::FreeMode;
    // Both start false, so the bot waits out freshly drawn delays before UpdateFire sets them
    // again.
    canFire = canJump = false;
    direction = 0;
    DrawIslandTime();
    DrawMoveTime();
    DrawFireTime();
    DrawOffsetTime();
}

void BotController::DrawFireTime() {
    fireTime = Random().Float(botSetup.leagueBotSetup.minFireTime, botSetup.leagueBotSetup.maxFireTime);
}

void BotController::DrawIslandTime() {
    curTimeChangeIsland = Random().Float(botSetup.minTimeCahngeIsland, botSetup.maxTimeChangeIsland);
}

void BotController::DrawMoveTime() {
    curTime = Random().Float(botSetup.minUpdatetime, botSetup.maxUpdateTime);
}

void BotController::DrawOffsetTime() {
    curRandomoffsetTime =
        Random().Float(botSetup.randomTimeToChangeOffsetMin, botSetup.randomTimeToChangeOffsetMax);
}

// The frame

void BotController::UpdateMove(bool isListening) {
    // Without AIMove nothing is counted down either, so the bot's timers stand still while it is
    // not listening.
    if (isListening && !tutorialBot)
        AIMove();
    else
        direction = 0;
    Controller::UpdateMove(isListening);
}

void BotController::GunControl() {
    Controller::GunControl();
    if (tutorialBot)
        return;
    // The error shifts the point aimed at, not the angle: 1 unit sideways is about 6 degrees at a
    // distance of 10, but about 27 at a distance of 2.
    const Vec2 aim = target ? TargetPosition() + randomUnitSphere - Position() : GetNode().Right();
    tankGun.SmoothRotate(AngleOf(aim), botSetup.rotateSpeedCanon * Time::Delta());
}

void BotController::AIMove() {
    UpdateFire();
    CheckGround();
    if (!CheckWater())
        waterTrap.ForgetDirections();
    // BotInit must have been called before the first frame that gets here, since the pointer
    // starts out null.
    BotSkillAI->ActivateShieldSkill();
    CheckTarget();
    if (TryLunge())
        return;

    switch (state) {
    case BehaviourState::FreeMode: return FreeMode();
    case BehaviourState::GoToTarget: return GoToTargetMode();
    case BehaviourState::FollowTarget: return FollowTarget();
    case BehaviourState::EscapeFromWater: return EscapeFromWater();
    case BehaviourState::Focused: return FocusedMove();
    case BehaviourState::FlyMode: return FlyMode();
    }
}

void BotController::UpdateFire() {
    if (ignorefire) {
        ignoreFireTime -= Time::Delta();
        ignorefire = ignoreFireTime > 0;
    }
    if (CountDown(curRandomoffsetTime)) {
        DrawOffsetTime();
        randomUnitSphere = Random().InsideUnitSphere() * botSetup.missCoef;
    }
    if (!canFire)
        canFire = CountDown(fireTime);
    if (!canJump && CountDown(curTimeChangeIsland)) {
        // The next delay is drawn now but stands still until canJump is false again.
        DrawIslandTime();
        canJump = true;
    }
    if (!ground)
        CountDown(ignoreJumpTime);
}

void BotController::CheckGround() {
    if (!ground) {
        // Set before the switch in AIMove, so the states other than FlyMode can use `ground`
        // without a check.
        state = BehaviourState::FlyMode;
        return;
    }
    downFireLimiter = 0;
    if (state == BehaviourState::FlyMode)
        state = BehaviourState::FreeMode;
    // The timer runs down only in the air and is refilled only once it has run out. Of 1 second, a
    // hop of 0.4 leaves 0.6 for the next flight.
    if (ignoreJumpTime <= 0)
        ignoreJumpTime = botSetup.maxIgnoreJumpTime;
}

/// Begins and ends the escape from the water. False when the turns of an earlier escape no longer count.
bool BotController::CheckWater() {
    if (!ground)
        return false;
    const float height = HeightAboveWater(Position());
    if (height < botSetup.minWaterAttention) {
        if (Distance(Position(), ground->HigherPoint().point) > botSetup.heightPointDistance) {
            direction = static_cast<float>(ground->GetOptimalHeighPath(Position()));
            waterTrap.CheckWaterTrap(direction);
        }
        // The escape begins below minWaterAttention and ends above maxWaterAttention. With 3 and
        // 5, a bot at height 4 keeps the state it has, and does not flicker between the two.
        state = BehaviourState::EscapeFromWater;
    } else if (state == BehaviourState::EscapeFromWater && height > botSetup.maxWaterAttention) {
        state = BehaviourState::FreeMode;
        return false;
    }
    return true;
}

void BotController::CheckTarget() {
    playerAim.Update(botSetup);
    IGroundedTarget* nearest = playerCallback->getNearestVehicle(*parent, playerAim.isIgnorePlayer);
    target = nearest && !nearest->IsDead() ? nearest : nullptr;
}

// The states

void BotController::FreeMode() {
    if (target) {
        const bool isNear = TargetDistance() <= botSetup.detectDistanceMin;
        state = isNear ? BehaviourState::FollowTarget : BehaviourState::GoToTarget;
        return;
    }
    // Rolled every frame without a target, so at 60 frames a second it comes up about six times a
    // second.
    if (RollTen() < idleLeapsInTen)
        FindOppositeGround(false);
    if (CountDown(curTime)) {
        DrawMoveTime();
        direction = RollTen() < idleLeftTurnsInTen ? -1 : 1;
    }
}

void BotController::GoToTargetMode() {
    if (!target || TargetDistance() <= botSetup.detectDistanceMax) {
        // Starting at the full interval makes the first call of FollowPathToTarget exceed it and
        // choose a path at once.
        curTimeToChange = pathRethinkTime;
        state = target ? BehaviourState::FollowTarget : BehaviourState::FreeMode;
    } else if (ground == target->GetGround()) {
        MoveToTarget(true);
    } else if (CheckOppositeNearTargetGround()) {
        curTimeToChange = pathRethinkTime;
    } else {
        FollowPathToTarget();
    }
}

/// Drives round the island to the point that is nearest a target on another one.
void BotController::FollowPathToTarget() {
    curTimeToChange += Time::Delta();
    if (curTimeToChange <= pathRethinkTime)
        return;
    const OptimalPathInfo path = ground->GetOptimalPathToTarget(TargetPosition(), Position());
    // Near the end of the path the timer is not reset, so the bot keeps its direction and looks
    // for a new path every frame.
    if (Distance(Position(), path.pointInfo.point) > pathEndDistance) {
        curTimeToChange = 0;
        direction = static_cast<float>(path.direction);
    }
}

void BotController::FollowTarget() {
    // A missing target counts as infinitely far, which leads to FreeMode below.
    const float distance = target ? TargetDistance() : engine::infinity;
    if (distance <= botSetup.minAttackDistance) {
        state = BehaviourState::Focused;
    } else if (distance > botSetup.detectDistanceMax) {
        target = nullptr;
        // The roll goes from 0 to 9 and must exceed the setting, so a higher value means fewer
        // leaps: 7 lets 8 and 9 through, two frames in ten, and 9 none.
        state = BehaviourState::FreeMode;
    } else if (static_cast<float>(RollTen()) > botSetup.chanceToChangeIsland) {
        FindOppositeGround(false);
    } else {
        MoveToTarget(true);
    }
}

void BotController::FocusedMove() {
    if (!target || TargetDistance() > botSetup.maxAttackDistance) {
        // EscapeFromWater calls this method too. CheckWater then sets the escape again in the next
        // frame, as long as the bot is still that low.
        state = BehaviourState::FollowTarget;
        return;
    }
    // Without a line of fire the bot may not stand still, and drives on until it has one.
    const bool canStay = HasLineOfFire();
    if (canStay) {
        if (TryLunge())
            return;
        TryToFire(std::nullopt);
    }
    MoveToTarget(canStay);
}

// Needs a target, which each caller has checked. Between two choices the bot keeps its direction.
// After standing still it drives for 1 or 2 whole seconds; otherwise it may stop: with
// changeToStay at 6, rolls of 7 to 9 do so.
void BotController::MoveToTarget(bool canStay) {
    if (!CountDown(curTime))
        return;
    if (canStay && direction == 0) {
        curTime = static_cast<float>(Random().Int(shortestRun, longestRun + 1));
    } else {
        DrawMoveTime();
        if (canStay && static_cast<float>(RollTen()) > botSetup.changeToStay) {
            direction = 0;
            return;
        }
    }
    direction = Dot(n2, TargetPosition() - Position()) < 0 ? -1 : 1;
    TryLunge();
}

void BotController::EscapeFromWater() {
    const Vec2 top = ground->HigherPoint().point;
    const float height = HeightAboveWater(Position());
    // An exact comparison: a new island, or any shift of its top, makes the bot choose its way
    // again.
    if (moveTarget != top) {
        moveTarget = top;
        direction = static_cast<float>(ground->GetOptimalHeighPath(Position()));
    } else if (Distance(Position(), top) < botSetup.heightPointDistance) {
        // At the top there is no higher ground to drive to, so what is left is another island, or
        // the way out of a trap.
        if (!FindOppositeGround(true))
            CheckTrap();
    } else if (height < botSetup.minWaterAttention * urgentShare) {
        if (!FindOppositeGround(true))
            FocusedMove();
    } else if (height < panicHeight) {
        // Comes into play only if minWaterAttention is below 4. With 3 it covers heights from 1.5
        // up to 2; from 4 on, the branch above takes everything below 2.
        FireLocalDown();
    }
}

void BotController::CheckTrap() {
    if (!waterTrap.InTrap())
        return;
    // The drawn delays are waived here, since waiting for them would cost a trapped bot its time.
    canFire = canJump = true;
    if (FindOppositeGround(true) || GlobalGroundSearh()) {
        canJump = false;
        ignoreJumpTime = trapLeapTime;
        state = BehaviourState::FlyMode;
        waterTrap.Release();
    } else if (HeightAboveWater(Position()) >= botSetup.minWaterAttention) {
        // When no shot succeeds near the water the trap stays set, so a later frame at the top
        // tries again.
        waterTrap.Release();
    }
}

void BotController::FlyMode() {
    // No rescue during the first moments of a flight, nor while CheckTrajectoryGround answers
    // true.
    if (ignoreJumpTime >= 0 || CheckTrajectoryGround())
        return;
    FindGroundAround();
    // Drawn anew every frame, so that there is one rescue shot for each flight at most.
    fireTime = Random().Float(minRescueCooldown, maxRescueCooldown);
}

} // namespace game
