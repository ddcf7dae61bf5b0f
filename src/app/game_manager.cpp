/*
 * Drives the game from startup through the lobby and its matches. `Start` puts up the loading
 * screen and builds the managers, `ProceedInit` loads the save, and `OnDataLoaded` hands it out
 * before the tutorial level or the lobby begins. After that the screens call `OnLoadTransition`
 * and `RestartLevel`, which pair `LoadLevel` with `UnLoadLevel`. `lastGameMode` carries the mode
 * from one load to the next, so a restart needs no argument.
 */
#include "app/game_manager.h"

#include "app/screens/ui_manager.h"
#include "engine/core/start_up_watch.h"
#include "engine/core/tween_runner.h"
#include "engine/engine.h"
#include "garage/leagues/league_manager.h"
#include "garage/names/name_manager.h"
#include "garage/shop/shop_manager.h"
#include "garage/shop/skin_manager.h"
#include "garage/tree/upgrade_tree_container.h"
#include "garage/tutorial/tutorial.h"
#include "match/field_manager.h"
#include "match/football/football_launcher_manager.h"
#include "match/level/level_fabric.h"
#include "services/ads/ad_mediation_manager.h"
#include "services/connectivity/internet_connection_canvas.h"
#include "services/connectivity/internet_connetction.h"
#include "services/outside_services.h"
#include "shell/currency_manager.h"
#include "shell/effects/fx_pool.h"
#include "shell/pop_up_manager.h"
#include "shell/save/save_container.h"
#include "shell/save/save_data_manager.h"
#include "shell/setup_controller.h"
#include "shell/sound/ui_audio_system.h"
#include "vehicles/boosters/double_fire_controller.h"
#include "vehicles/cards/battle_cards_root.h"
#include "vehicles/skills/player_skill_container.h"

namespace game {
namespace {

constexpr int tweenCapacity = 200;
constexpr int sequenceCapacity = 125;
constexpr int framesPerSecond = 60;
/// Between unloading a level and loading it again, in real time.
constexpr float reloadDelay = 0.1f;

} // namespace

// Destroys the newest object first, so each one goes before the older ones it was given references
// to. A vector does not promise that order when it destroys its own elements.
GameManager::~GameManager() {
    while (!owned.empty())
        owned.pop_back();
}

void GameManager::Start() {
    Log::Info("Start GameManager");
    engine::TweenRunner::Instance().SetCapacity(tweenCapacity, sequenceCapacity);
    engine::Engine::Instance().targetFrameRate = framesPerSecond;
    scene.uiManager.ShowLoadingScreen(true);
    scene.internetConnection.Init();
    scene.internetConnectionCanvas.Init(scene.internetConnection);
    StartAttribution(scene.outside, scene.attributionKey, scene.userId);
    Init();
}

// Bound in `InitShell` as a callback of the ad manager. `OnDataLoaded` follows through the
// callback that `saveDataManager` received there.
void GameManager::ProceedInit() {
    Log::Info("ProceedInit2");
    scene.saveDataManager.LoadData();
}

// The managers take their saved values before the first level is loaded, and the UI hears of them
// only when that load has ended or was not needed.
Task<> GameManager::OnDataLoaded() {
    managers->nameManager.OnDataLoaded();
    scene.setupController.OnDataLoad(managers->saveData.setupSaveCallbacks);
    scene.leagueManager.OnDataLoaded();
    scene.skinManager.shopManager.OnLoadData();
    managers->currencyManager.OnDataLoaded();
    managers->tutorialController.OnDataLoaded();

    const bool isLoaded = co_await StartTutorialLevel();
    scene.uiManager.OnDataLoaded(managers->saveData);
    if (!isLoaded)
        UnLoadLevel(false);
    // The tutorial begins without the start button, which is what starts the music of any other match.
    if (scene.uiManager.Screen() == GameScreen::Match)
        scene.uiAudioSystem.PlayBattleMusic(true);

    scene.internetConnectionCanvas.StartCheck();
    managers->saveContainer.Execute(*scene.upgradeTreeContainer.upgradeTreeManager,
                                    scene.footBallLauncherManager);
    engine::StartUpWatch::Finish();
}

Task<bool> GameManager::StartTutorialLevel() {
    // A level below 0 means that the tutorial is not won yet. A win adds 1, so -1 becomes 0 and
    // the next start goes to the lobby. That path loads nothing but still answers true, because
    // false would make `OnDataLoaded` unload a level.
    if (managers->saveData.gamePlaySaveCallbacks.Lvl() >= 0) {
        managers->tutorialController.InvokeTutorial();
        co_return true;
    }
    lastGameMode = GameMode::TUTORIAL;
    co_return co_await LoadLevel(GameMode::TUTORIAL);
}

void GameManager::OnLoadTransition(bool toMenu, GameMode gameMode) {
    if (toMenu)
        LeaveMatch();
    else
        StartRoutine(*this, EnterMatch(gameMode));
}

Task<> GameManager::EnterMatch(GameMode gameMode) {
    managers->tutorialController.DisposeTutorial();
    lastGameMode = gameMode;
    const bool isLoaded = co_await LoadLevel(gameMode);
    if (isLoaded)
        scene.battleCardsRoot.AssignDeck(true);
    else
        UnLoadLevel(false);
    // Reached on both paths: a load that failed has to end the transition too.
    managers->uiCallbacks.FadeOut();
}

void GameManager::LeaveMatch() {
    scene.battleCardsRoot.AssignDeck(false);
    GamePlaySaveCallbacks& progress = managers->saveData.gamePlaySaveCallbacks;

    // Until the tutorial is won, every way out of it leads back in.
    if (progress.Lvl() < 0) {
        UnLoadLevel(true);
        // The early return skips the ad, the session count and the `FadeOut` below. The transition
        // is ended by `EnterMatch` instead, after the reload.
        DelayedCall(*this, reloadDelay, [this] { OnLoadTransition(false, lastGameMode); }).Unscaled();
        return;
    }

    managers->tutorialController.InvokeTutorial();
    UnLoadLevel(false);
    // Tested before this exit is counted: at -1 no ad is shown, at 0 there is one.
    if (progress.SessionCount() >= 0)
        scene.adMediationManager.ShowInterStitial(PLACEMENT_TYPE::COMPLETE_LEVEL);
    CheckLoseOnMenu();
    progress.AddSessionCount();
    managers->uiCallbacks.FadeOut();
}

// Unloads at once and loads after the delay. The deck stays assigned, since only `EnterMatch` and
// `LeaveMatch` change that.
void GameManager::RestartLevel() {
    Log::Info("RESTERT");
    UnLoadLevel(false);
    StartRoutine(*this, ReloadLevel());
}

Task<> GameManager::ReloadLevel() {
    co_await engine::WaitRealSeconds(reloadDelay);
    const bool isLoaded = co_await LoadLevel(lastGameMode);
    if (!isLoaded)
        UnLoadLevel(false);
}

Task<bool> GameManager::LoadLevel(GameMode gameMode) {
    // Kept for the whole match, because `OnGameOver` reports this number.
    lvlCount = managers->saveData.gamePlaySaveCallbacks.Lvl();
    managers->doubleFireController.OnGameStart(gameMode);
    scene.uiManager.OnLevelLoad(lvlCount, gameMode);
    try {
        co_await managers->levelFabric.CreateLevelAsync(gameMode, lvlCount);
    } catch (const std::exception& error) {
        // Nothing is undone here. The false answer makes the caller run `UnLoadLevel`, which
        // clears what was built before the exception.
        Log::Error("The level could not be loaded: {}", error.what());
        co_return false;
    }
    scene.playerSkillContainer.prebattleSkillController->ClosePrebattle();
    co_return true;
}

void GameManager::UnLoadLevel(bool dontPlayMusic) {
    scene.uiManager.OnLevelUnload();
    if (dontPlayMusic)
        scene.uiAudioSystem.PlayMainMenu(false);
    OnReset();
    scene.fieldManager.UnLoadLevel();
    managers->levelFabric.UnloadLastlevel();
}

void GameManager::OnReset() {
    scene.fxPool.OnReset();
    managers->fireManager.OnReset();
}

void GameManager::StartMove() {
    scene.fieldManager.StartMove();
}

void GameManager::OnGameOver(const MatchResultsPtr& mathResults, bool win) {
    if (lastGameMode != GameMode::TUTORIAL) {
        managers->tutorialController.CompleteTutorial(0);
        // Stays true until the menu is reached: a loss followed by a restart and a win still
        // counts as a loss there.
        lastLoose = lastLoose || !win;
    } else if (!win) {
        // A lost tutorial pays nothing, sends no event and shows no result screen.
        scene.uiManager.GoToMenu();
        return;
    }

    managers->currencyManager.AddCurrency(CurrencyType::Gold, mathResults->totalReward);
    scene.leagueManager.AddCups(mathResults->cupsReward.totalCups);

    AnalyticParams params{{"level_number", lvlCount}, {"result", win ? "win" : "lose"}};
    params.insert(params.end(), mathResults->eventParams.begin(), mathResults->eventParams.end());
    managers->analytic.SendEvent("level_finish", params);

    if (win) {
        GamePlaySaveCallbacks& progress = managers->saveData.gamePlaySaveCallbacks;
        // A win in any mode raises the level. For the tutorial this is the step that takes it out
        // of the negative range.
        progress.SetLvl(progress.Lvl() + 1);
        Log::Info("WIIIIN");
    }
    scene.uiManager.ShowComplete(mathResults, win);
}

void GameManager::CheckLoseOnMenu() {
    // Reads and clears the flag in one step, so several losses lead to one request and the next
    // visit to the menu starts afresh.
    if (std::exchange(lastLoose, false))
        scene.popUpManager.RequestPopUp(PopUpShowCondition::OnMenuLose);
}

} // namespace game
