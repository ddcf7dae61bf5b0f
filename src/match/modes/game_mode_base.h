#pragma once

#include "match/modes/game_mode.h"
#include "match/services/battle_state_controllers.h"

#include <optional>

namespace game {

class IGroundManager;
class IMatchStatisticManager;
class INameManager;
class IPLayerManager;
class IReviveManager;
class SkinManager;
struct LeagueCallbacks;

/// What every mode is given at `Init`.
struct GameModeServices {
    IAnalytic& analytic;
    const GlobalStats& globalStats;
    IPLayerManager& playerManager;
    INameManager& namesManager;
    LeagueCallbacks& leagueCallbacks;
    IReviveManager& reviveManager;
    IMatchStatisticManager& matchStatisticManager;
    SkinManager& skinManager;
    BattleStateControllers battleStateControllers;
    IGroundManager& groundManager;
};

struct GameModeSettings {
    GameMode gameMode = GameMode::SOLO;
    int coinsPerKill = 0;
    int cupsPerKill = 0;
    /// How many distant bots may be drawn toward the player at once.
    int zoneBotLimiter = 0;
};

/// The rules of a fight to the death, in which the player may be revived once. The modes say who is whose
/// enemy, when the player has won, and what that is worth.
class GameModeBase : public engine::Component, public IGameMode {
public:
    explicit GameModeBase(const GameModeSettings& settings) : settings(settings) {}

    void Init(const GameModeServices& given) { services.emplace(given); }

    GameMode GetGameMode() const override { return settings.gameMode; }

    void SetLevelInfo(LevelInfo& info) override;
    void OnPlayerCreated(Vehicle& veh, int botCount) override;
    void OnGameStart() override {}
    void UpdateMatch() override {}
    void OnPlayerDie(Vehicle& veh) override;
    void OnRevive(Vehicle&) override {}
    void GiveUp() override;
    using IGameMode::CheckGameOver;
    void OnLevelUnload() override { levelInfo = nullptr; }

    Vec2 GetRandomSpawnPoint() override;
    bool CheckIsFrags(const Vehicle& victim) const override;
    IGroundedTarget* GetNearestPlayer(Vehicle& vehicle, bool ignorePlayer) override;

    /// When a match of this mode is being prepared.
    Event<> OnGameModeStartEv;

protected:
    /// Where the next vehicle starts.
    virtual Vec2 GetSpawnPoint();
    /// Gives a new vehicle its side and its colours.
    virtual void Enlist(Vehicle& veh) = 0;
    /// Takes a dead vehicle off the lists.
    virtual void RemoveFromField(Vehicle& veh);
    virtual VehicleList EnemiesOf(const Vehicle& veh) const = 0;
    /// Raises the verdict after that vehicle's death.
    virtual void CheckGameOver(Vehicle& veh);

    void InvokeGameOver(GameOverType type) { OnGameOverEv.Raise(type); }
    void Announce(const Vehicle& veh, PlayerChangeState state) const;
    /// Fills in what all results share; `place` is for analytics.
    void FillResults(MatchResults& results, int place, int kills, int placeCoins, int placeCups) const;

    Vehicle& Player() const;
    const VehicleList& FieldPlayers() const;
    int Frags() const { return services->battleStateControllers.fragsController.frags; }

    std::optional<GameModeServices> services;
    /// Null between matches.
    LevelInfo* levelInfo = nullptr;

private:
    bool CheckZoneDistance(Vehicle& vehicle);
    void CheckPlayerZoneOnDie(Vehicle& veh);
    bool IsForcedOntoPlayer(const Vehicle& vehicle) const;

    GameModeSettings settings;
    int curBotZoneLimiter = 0;
};

} // namespace game
