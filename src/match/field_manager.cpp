/*
 * Runs matches one after another, with a few flags for the current stage. Loading a level picks
 * the mode and then creates the vehicles; lobby bots arrive during Update, and StartMove follows
 * the last of them. The mode's verdicts reach OnGameOverType, which raises the results or
 * schedules a revive offer, and that offer is settled by TryToRevive and the ad callback in
 * RewardRevive. Init must come before Subscribe, and Subscribe before a level is loaded.
 */
#include "match/field_manager.h"

#include "contracts/bots.h"
#include "contracts/names.h"
#include "contracts/screens.h"
#include "garage/shop/skin_manager.h"
#include "match/level/level.h"
#include "match/services/match_statistic_manager.h"
#include "match/services/players_manager.h"
#include "match/services/revive_manager.h"
#include "shell/save/save_data_callbacks.h"
#include "shell/setup_controller.h"
#include "terrain/islands/ground_manager.h"
#include "vehicles/camer_follow_controller.h"
#include "vehicles/vehicle.h"

namespace game {
namespace {

/// The real seconds for which the player sees the wreck before the offer.
constexpr float reviveOfferDelay = 1;

} // namespace

void FieldManager::Init(const Services& given, const std::vector<IGameMode*>& modes,
                        GameOverEvent::Handler onGameOver) {
    services.emplace(given);
    OnGameOverEv.Subscribe(*this, std::move(onGameOver));
    given.fireManager.onGroundHit.Subscribe(*this, &FieldManager::OnGroundHit);
    given.mediationCallbacks.SubscribeOnAdClosed(*this, std::bind_front(&FieldManager::RewardRevive, this));
    SetListening(false);
    for (IGameMode* mode : modes)
        gameModeBase[mode->GetGameMode()] = mode;
}

void FieldManager::Subscribe(UiCallbacks& callbacks) {
    uiCallbacks = services->reviveManager.uiCallbacks = &callbacks;
    for (const auto& [type, mode] : gameModeBase)
        mode->uiCallbacks = &callbacks;
}

void FieldManager::SetListening(bool val) {
    isListening = camController.IsListening = val;
    camController.GetNode().SetActive(val);
}

// Setting up and clearing away

void FieldManager::OnLevelLoad(Level& loaded, GameMode requested) {
    Log::Info("ON LEVEL LOAD ");
    level = &loaded;
    matchIsStarted = gameOver = false;
    services->reviveManager.CanRevive = true;
    services->skinManager.OnLevelLoad();
    SetGameMode(requested);
    services->groundManager.OnLevelLoad(loaded.Info());
    SetListening(true);
    services->matchStatisticManager.OnReset();
    CreatePlayers();
}

void FieldManager::SetGameMode(GameMode requested) {
    const bool isTutorial = level->Info().tutorialLevel;
    if (!isTutorial)
        services->analytic.SendEvent("GameMode", {{"GameModeType", std::string(NameOf(requested))}});
    // Throws std::out_of_range when no mode is registered under that key, so a tutorial level
    // needs the tutorial mode in Init's list.
    gameMode = gameModeBase.at(isTutorial ? GameMode::TUTORIAL : requested);
    gameMode->SetLevelInfo(level->Info());
    // Paired with the Unsubscribe in UnLoadLevel, so that a mode left behind cannot end a later
    // match.
    gameMode->OnGameOverEv.Subscribe(*this, &FieldManager::OnGameOverType);
    services->damageHandler.gameMode = gameMode;
    services->battleStateControllers.fragsController.SetMatchData(services->playerManager.Player(),
                                                                  *gameMode);
}

void FieldManager::CreatePlayers() {
    const LevelInfo& info = level->Info();
    dynamicBotsCount = 0;
    services->playerManager.CreateMainPlayer(*gameMode);
    if (info.tutorialLevel) {
        while (dynamicBotsCount < info.botsCount)
            CreateBot(true);
        StartMove();
    } else {
        uiCallbacks->inGameCallbacks.OnStartPlayerLoad(true);
        createLobby = true;
        // For example, 6 seconds and 3 bots give 2 seconds between arrivals. With no bots the
        // quotient is never used, since FillLobby checks the count first.
        createTimePerBot = timeToLoadLobby / static_cast<float>(info.botsCount);
    }
}

void FieldManager::CreateBot(bool tutorialBot) {
    // Bots are numbered from 1, and raising the count here is also what ends the tutorial's loop
    // in CreatePlayers.
    services->playerManager.CreateBot(++dynamicBotsCount, *gameMode, tutorialBot);
}

void FieldManager::StartMove() {
    services->botSkillManager.OnBattleStart();
    matchIsStarted = true;
    gameMode->OnGameStart();
    services->playerManager.StartPlayerMoves(true);
}

void FieldManager::StopMove() {
    services->playerManager.StartPlayerMoves(false);
}

void FieldManager::UnLoadLevel() {
    // Null until the first level has loaded; afterwards it keeps pointing at the last mode, so a
    // repeated unload reaches that mode again.
    if (gameMode) {
        gameMode->OnGameOverEv.Unsubscribe(*this);
        gameMode->OnLevelUnload();
    }
    // An offer still pending would otherwise stop time and appear after the level is gone.
    reviveOffer.Kill();
    level = nullptr;
    matchIsStarted = createLobby = isReviveOffered = false;
    SetListening(false);

    StopMove();
    services->namesManager.OnReset();
    services->battleStateControllers.fragsController.frags = 0;
    services->groundManager.OnReset();
    services->playerManager.DoReset();
    services->damageHandler.gameMode = nullptr;
}

// The frame

void FieldManager::Update() {
    if (!isListening)
        return;
    // Comes before the match check, so the frame that completes the lobby already updates the
    // level and the mode.
    if (createLobby)
        FillLobby();
    if (matchIsStarted) {
        level->UpdateLevel();
        gameMode->UpdateMatch();
    }
    // The clock also runs while the lobby fills, and it stands still from a verdict until a revive
    // or a new level.
    if (!gameOver)
        services->matchStatisticManager.UpdateMatchTime();
    services->playerManager.TrackPlayerAimbots();
}

void FieldManager::FillLobby() {
    // Tested before the countdown, so the match starts on the frame after the last bot, without
    // waiting out another interval.
    if (dynamicBotsCount >= level->Info().botsCount) {
        createLobby = false;
        StartMove();
        uiCallbacks->inGameCallbacks.OnStartPlayerLoad(false);
    } else if (curCreateTime <= 0) {
        curCreateTime = createTimePerBot;
        CreateBot(false);
    } else {
        curCreateTime -= Time::Delta();
    }
}

// What vehicles and panels ask

void FieldManager::OnPlayerDie(Vehicle& vehicle) {
    if (vehicle.isPlayer)
        SetupController::Instance().Vibrate(VibroType::Hard);
    gameMode->OnPlayerDie(vehicle);
}

IGroundedTarget* FieldManager::GetNearestPlayer(Vehicle& vehicle, bool ignorePlayer) {
    return gameMode->GetNearestPlayer(vehicle, ignorePlayer);
}

float FieldManager::GetWaterDistance(float h) const {
    // Positive above the surface: with the water at -4, a height of 1 gives 5.
    return h - level->Info().water->Position().y;
}

void FieldManager::OnGroundHit(Vec2 point, float radius) {
    if (level)
        level->Info().UpdateProps(point, radius);
}

TeamType FieldManager::GetPlayerTeam() const {
    return gameMode ? gameMode->GetPlayerTeam() : TeamType::None;
}

void FieldManager::GiveUp() {
    // The level is tested because gameMode stays set after the unloading.
    if (level && !gameOver)
        gameMode->GiveUp();
}

void FieldManager::KillAllTanksDebug() {
    services->playerManager.KillAllBots();
}

// The verdict

void FieldManager::OnGameOverType(GameOverType type) {
    // The first verdict stands and later ones are dropped; None and Draw let the match run on.
    if (gameOver || type == GameOverType::None || type == GameOverType::Draw)
        return;
    gameOver = true;
    // matchIsStarted stays true on this path, so the level and the mode keep updating while the
    // offer is pending.
    if (type == GameOverType::Revive) {
        // In game time, or the offer would run out unseen under settings that were opened meanwhile.
        reviveOffer = engine::DelayedCall(*this, reviveOfferDelay, [this] { ShowReviveOffer(); });
    } else {
        matchIsStarted = false;
        RaiseGameOver(type == GameOverType::Win);
    }
}

void FieldManager::RaiseGameOver(bool win) {
    const MatchResultsPtr results = gameMode->CreateResults(win);
    totalReward = results->totalReward;
    OnGameOverEv.Raise(results, win);
}

// The two offers

void FieldManager::ShowReviveOffer() {
    isReviveOffered = true;
    Time::SetScale(0);
    services->reviveManager.CanRevive = false;
    uiCallbacks->inGameCallbacks.showRevive();
}

bool FieldManager::CheckReviveIsFree() const {
    return services->saveCallbacs.gamePlaySaveCallbacks.FreeRevive() > 0;
}

void FieldManager::TryToRevive(bool accepted) {
    // Drops an answer when no offer is open, such as a second refusal.
    if (!isReviveOffered)
        return;
    if (!accepted) {
        // The match goes on behind the end screen.
        isReviveOffered = false;
        services->reviveManager.FailRevive();
        RaiseGameOver(false);
    } else if (services->mediationCallbacks.CanTakeReward()) {
        // The offer stays open until RewardRevive learns how the ad ended. When CanTakeReward
        // refuses, nothing changes and the player may answer again.
        services->reviveManager.ReviveTaken = false;
        uiCallbacks->inGameCallbacks.StopReviveTimer();
        services->mediationCallbacks.ShowReward(PLACEMENT_TYPE::REVIVE, RewardedAdType::REVIVE);
    }
}

void FieldManager::TryMultiplyReward() {
    services->mediationCallbacks.ShowReward(PLACEMENT_TYPE::MULTIPLY_COINS, RewardedAdType::MULTIPLY_COINS);
}

void FieldManager::RewardRevive(bool val, RewardedAdType rewardType) {
    // Revive clears isReviveOffered, so a further callback for the same ad changes nothing.
    if (rewardType == RewardedAdType::REVIVE && isReviveOffered) {
        if (val)
            Revive();
        else if (!services->reviveManager.ReviveTaken)
            ResumeReviveOffer();
    } else if (rewardType == RewardedAdType::MULTIPLY_COINS && val) {
        MultiplyCoins();
    }
}

void FieldManager::ResumeReviveOffer() {
    // The ad has let time run again.
    Time::SetScale(0);
    uiCallbacks->inGameCallbacks.onRevive(false);
}

void FieldManager::Revive() {
    isReviveOffered = false;
    services->reviveManager.Revive(*gameMode, gameMode->GetRandomSpawnPoint());
    // Must be cleared before the check below, or OnGameOverType would drop a verdict that the
    // check brings.
    gameOver = false;
    // The last opponent may have died since the player did.
    gameMode->CheckGameOver();
}

void FieldManager::MultiplyCoins() {
    // The match has paid once already.
    services->currencyManager.AddCurrency(CurrencyType::Gold, (adRewardMultiplier - 1) * totalReward);
    // With a multiplier of 3 and a reward of 50, 100 is added above and the panel is given the
    // full 150.
    uiCallbacks->winUiCallbacks.onMultiplyCoins(adRewardMultiplier * totalReward);
}

} // namespace game
