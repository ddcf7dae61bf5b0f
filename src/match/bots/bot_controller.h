#pragma once

#include "match/bots/bot_setups.h"
#include "match/bots/player_aim.h"
#include "match/bots/water_trap.h"
#include "vehicles/controller.h"

#include <optional>

namespace game {

class IBotAiSkill;

enum class BehaviourState { FreeMode, GoToTarget, FollowTarget, EscapeFromWater, Focused, FlyMode };

/// Decides, every frame, where a bot drives, where its gun points and when it fires. It closes in on its
/// target and attacks, climbs when the water comes near, and gets from island to island the way the player
/// does: by firing away from where it wants to go.
///
/// The states are in bot_controller.cpp, the shots in bot_shots.cpp.
class BotController : public Controller {
public:
    BotController(const ControllerRig& rig, const BotSetups& botSetup)
        : Controller(rig), botSetup(botSetup) {}

    void Init(Vehicle& vehicle, const VehicleServices& services) override;
    void BotInit(IBotAiSkill& skills) { BotSkillAI = &skills; }
    void SetBotsSetups(int difficult, const LeagueBotSetup& setup) override;
    /// From now on it stands still and never fires.
    void SetTutorialBot() override { tutorialBot = true; }
    void OnDie() override {}
    void OnReset() override;

    void UpdateMove(bool isListening) override;

    bool TargetIsPlayer() const override { return target && target->IsPlayer(); }
    bool IsForceAimPlayer() const override { return playerAim.forceFireToEnemy; }
    BehaviourState State() const { return state; }

    /// The game mode's note that this bot was drawn toward the player.
    bool FollowingZone = false;

protected:
    /// Once a frame: chooses `target`, which may be none.
    virtual void CheckTarget();
    /// The chance for a variant to throw itself at the target: before the state's step, before an aimed shot
    /// and after a choice of direction. True when it did, which ends that step.
    virtual bool TryLunge() { return false; }

    /// A shot that throws the bot along `way`, after which it has to wait for its next change of island.
    bool Leap(Vec2 way);
    Vec2 TargetPosition() const { return target->TargetNode().Position(); }
    float TargetDistance() const { return Distance(Position(), TargetPosition()); }
    /// From 0 to 9.
    static int RollTen() { return Random().Int(0, 10); }

    Ref<IGroundedTarget> target;
    /// Holds back aimed shots at the start of the match.
    bool ignorefire = true;

private:
    float GetInput(bool) override { return direction; }
    void GunControl() override;

    // Each frame's bookkeeping.
    void AIMove();
    void UpdateFire();
    void CheckGround();
    bool CheckWater();

    // The states.
    void FreeMode();
    void GoToTargetMode();
    void FollowPathToTarget();
    void FollowTarget();
    void FocusedMove();
    void EscapeFromWater();
    void FlyMode();
    void MoveToTarget(bool canStay);
    void CheckTrap();

    // The shots. Those that answer tell whether a rocket left.
    bool HasLineOfFire() const;
    /// Without an angle it is an aimed shot, wherever the gun points just now.
    bool TryToFire(std::optional<float> angle);
    bool FindOppositeGround(bool ignoreTime);
    bool CheckOppositeNearTargetGround();
    bool GetDirectionGround(Vec2 dir);
    bool GlobalGroundSearh();
    bool FireLocalDown();
    bool FireDown();
    bool CheckTrajectoryGround() const;
    void FindGroundAround();

    bool IsOtherIsland(const std::optional<engine::CastHit>& hit) const;
    bool StandsOnItsHead() const { return ground && Up().y < 0; }
    Vec2 Up() const { return GetNode().Up(); }
    float HeightAboveWater(Vec2 point) const { return playerCallback->getWaterHeight(point.y); }
    void DrawFireTime();
    void DrawIslandTime();
    void DrawMoveTime();
    void DrawOffsetTime();

    BotSetups botSetup;
    IBotAiSkill* BotSkillAI = nullptr;
    PlayerAim playerAim;
    WaterTrap waterTrap;
    BehaviourState state = BehaviourState::FreeMode;
    bool tutorialBot = false;

    float ignoreFireTime = 0;
    bool canFire = false;
    float fireTime = 0;
    /// Whether it may leave for another island.
    bool canJump = false;
    float curTimeChangeIsland = 0;
    /// The error of its aim.
    Vec2 randomUnitSphere{0, 0};
    float curRandomoffsetTime = 0;

    /// Until the next choice of direction, and since the last choice of a path round the island.
    float curTime = 0;
    float curTimeToChange = 0;
    /// The island top that it last headed for.
    Vec2 moveTarget{0, 0};

    /// In the air: the time until it tries to save itself, and its downward shots so far.
    float ignoreJumpTime = 0;
    int downFireLimiter = 0;
};

} // namespace game
