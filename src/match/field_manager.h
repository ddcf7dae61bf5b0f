#pragma once

#include "contracts/ads.h"
#include "contracts/global_stats.h"
#include "engine/core/tween.h"
#include "match/modes/game_mode.h"
#include "match/services/battle_state_controllers.h"

#include <map>
#include <optional>

namespace game {

class CamerFollowController;
class IBotSkillManager;
class ICurrencyManager;
class IGroundManager;
class IMatchStatisticManager;
class INameManager;
class IPLayerManager;
class IReviveManager;
class Level;
class SaveDataCallbacks;
class SkinManager;

/// The match director. It runs one match from the loading of its level to the unloading: picks the rules,
/// brings the vehicles in, raises the water, and turns the rules' verdict into a revive offer or the results.
class FieldManager : public engine::Component {
public:
    struct Services {
        IAnalytic& analytic;
        MediationCallbacks& mediationCallbacks;
        SaveDataCallbacks& saveCallbacs;
        SkinManager& skinManager;
        INameManager& namesManager;
        ICurrencyManager& currencyManager;
        BattleStateControllers battleStateControllers;
        IDamageHandler& damageHandler;
        IFireManager& fireManager;
        IPLayerManager& playerManager;
        IBotSkillManager& botSkillManager;
        IGroundManager& groundManager;
        IMatchStatisticManager& matchStatisticManager;
        IReviveManager& reviveManager;
    };

    /// A match's bots arrive one by one over `timeToLoadLobby` seconds.
    FieldManager(const GlobalStats& globalStats, CamerFollowController& camController, float timeToLoadLobby)
        : globalStats(globalStats), camController(camController), timeToLoadLobby(timeToLoadLobby) {}

    /// After the modes' own `Init`. `onGameOver` becomes the first subscriber of `OnGameOverEv`.
    void Init(const Services& given, const std::vector<IGameMode*>& modes, GameOverEvent::Handler onGameOver);
    /// Once the screens exist.
    void Subscribe(UiCallbacks& callbacks);

    /// A tutorial level is played by the tutorial's rules, whatever was asked for.
    void OnLevelLoad(Level& loaded, GameMode requested);
    /// Lets the vehicles go and the water rise. It is called when the last bot has arrived.
    void StartMove();
    /// Does no harm when no level is loaded.
    void UnLoadLevel();
    void Update() override;

    bool IsLevelLoaded() const { return static_cast<bool>(level); }
    bool IsListening() const { return isListening; }
    bool MatchIsStarted() const { return matchIsStarted; }

    // For the vehicles, through `PlayerCallbacks`.
    void OnPlayerDie(Vehicle& vehicle);
    IGroundedTarget* GetNearestPlayer(Vehicle& vehicle, bool ignorePlayer);
    float GetWaterDistance(float h) const;

    // For the panels, through `GameFieldCallbacks`.
    void TryToRevive(bool accepted);
    void TryMultiplyReward();
    void GiveUp();
    TeamType GetPlayerTeam() const;
    bool CheckReviveIsFree() const;

    void KillAllTanksDebug();

    const GlobalStats globalStats;
    GameOverEvent OnGameOverEv;

private:
    void SetListening(bool val);
    void SetGameMode(GameMode requested);
    void CreatePlayers();
    void CreateBot(bool tutorialBot);
    void FillLobby();
    void StopMove();

    void OnGameOverType(GameOverType type);
    void ShowReviveOffer();
    void RaiseGameOver(bool win);

    void RewardRevive(bool val, RewardedAdType rewardType);
    void ResumeReviveOffer();
    void Revive();
    void MultiplyCoins();
    void OnGroundHit(Vec2 point, float radius);

    CamerFollowController& camController;
    float timeToLoadLobby;
    std::optional<Services> services;
    UiCallbacks* uiCallbacks = nullptr;
    std::map<GameMode, IGameMode*> gameModeBase;

    Ref<Level> level;
    /// The rules of this match, or of the last one.
    IGameMode* gameMode = nullptr;
    bool isListening = false;
    bool matchIsStarted = false;
    /// Whether a verdict stands, be it only until a revive.
    bool gameOver = false;
    engine::Tween reviveOffer;
    /// From the showing of the offer until its answer.
    bool isReviveOffered = false;
    /// Of the last results, for the offer to triple it.
    int totalReward = 0;

    /// Whether bots are still arriving.
    bool createLobby = false;
    int dynamicBotsCount = 0;
    float createTimePerBot = 0;
    float curCreateTime = 0;
};

} // namespace game
