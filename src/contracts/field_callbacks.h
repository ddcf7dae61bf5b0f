#pragma once

#include "contracts/effects.h"
#include "contracts/game_mode.h"

namespace game {

class AutoDestractableParticle;
class Ground;
class Vehicle;

/// Something that a bot can chase: a vehicle or the ball.
class IGroundedTarget {
public:
    virtual ~IGroundedTarget() = default;

    virtual Node& TargetNode() const = 0;
    /// Null while it is in the air.
    virtual Ground* GetGround() const = 0;
    virtual bool IsDead() const = 0;
    virtual bool IsPlayer() const = 0;
};

/// The danger zone's warning, from the player's vehicle to the in-battle panel.
struct AlertCallbacks {
    Event<bool> enableAlert;
    /// The seconds left.
    Event<float> updateAlerTime;
};

/// What every vehicle may ask of the match.
struct PlayerCallbacks {
    AlertCallbacks& alerCallbacks;
    std::function<void(Vehicle&)> onDie;
    /// Null when there is nobody to chase.
    std::function<IGroundedTarget*(Vehicle& asker, bool ignorePlayer)> getNearestVehicle;
    /// How far a height lies above the water.
    std::function<float(float y)> getWaterHeight;
    std::function<AutoDestractableParticle&(FXType)> getFx;
};

/// What the in-battle panels and the settings panel may ask of the match.
struct GameFieldCallbacks {
    /// The answer to the revive offer.
    std::function<void(bool)> Revive;
    Action MultiplyCoins;
    std::function<TeamType()> getTeamType;
    AlertCallbacks& alertCallbacks;
    Action GiveUp;
    std::function<bool()> matchIsStarted;
    std::function<bool()> reviveIsFree;
};

} // namespace game
