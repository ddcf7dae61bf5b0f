#pragma once

#include "contracts/field_callbacks.h"
#include "contracts/match_results.h"

namespace game {

class IProjectile;
struct LevelInfo;
struct UiCallbacks;

/// The rules of one kind of match: where vehicles start, whom a blast hurts, whom a bot chases, what a death
/// means, when the match is over and what it pays.
class IGameMode {
public:
    virtual ~IGameMode() = default;

    virtual GameMode GetGameMode() const = 0;

    // A match, from beginning to end.

    virtual void SetLevelInfo(LevelInfo& info) = 0;
    /// Puts a vehicle on the field. `botCount` is a bot's number, and 0 for the player.
    virtual void OnPlayerCreated(Vehicle& veh, int botCount) = 0;
    virtual void OnGameStart() = 0;
    /// Every frame while the match runs.
    virtual void UpdateMatch() = 0;
    virtual void OnPlayerDie(Vehicle& veh) = 0;
    virtual void OnRevive(Vehicle& veh) = 0;
    virtual void GiveUp() = 0;
    /// Raises the verdict on the field as it stands.
    virtual void CheckGameOver() = 0;
    virtual MatchResultsPtr CreateResults(bool winner) = 0;
    /// Ends whatever the match has left running.
    virtual void OnLevelUnload() = 0;

    // Questions.

    virtual TeamType GetPlayerTeam() const = 0;
    /// Where the player comes back after a revive.
    virtual Vec2 GetRandomSpawnPoint() = 0;
    /// Whether the death counts for the player.
    virtual bool CheckIsFrags(const Vehicle& victim) const = 0;
    /// To the vehicle at index `i` of the field list, `dist` away from the blast.
    virtual float CalculateDamage(const IProjectile& rocket, float dist, float bulletRadius, int i) const = 0;
    /// Null when there is nothing to chase.
    virtual IGroundedTarget* GetNearestPlayer(Vehicle& vehicle, bool ignorePlayer) = 0;

    UiCallbacks* uiCallbacks = nullptr;
    Event<GameOverType> OnGameOverEv;
};

} // namespace game
