/*
 * Builds the managers in four stages, each returning a struct of references that the later stages
 * take as arguments. Objects of the scene are initialised in place, and plain ones are made with
 * `Own`, so they last as long as the `GameManager`. Where one side only needs to call another, it
 * gets a struct of bound functions instead of the object. `Init` runs the stages, connects the UI
 * to their results, and keeps in `managers` the references that are needed during play.
 */
#include "app/game_manager.h"

#include "app/game_play_callbacks.h"
#include "app/screens/ui_manager.h"
#include "engine/engine.h"
#include "garage/leagues/league_manager.h"
#include "garage/missiles/new_shop_container.h"
#include "garage/names/name_manager.h"
#include "garage/shop/shop_callbacks.h"
#include "garage/shop/skin_manager.h"
#include "garage/tree/upgrade_tree_container.h"
#include "garage/tutorial/tutorial_fade_controller.h"
#include "match/bots/battle_bot_skill_manager.h"
#include "match/field_manager.h"
#include "match/football/football_game_mode.h"
#include "match/football/football_launcher_manager.h"
#include "match/football/football_mode_button_view.h"
#include "match/football/football_target_getter.h"
#include "match/hud/football_battle_view.h"
#include "match/level/level_fabric.h"
#include "match/modes/game_mode_solo.h"
#include "match/services/damage_handler.h"
#include "match/services/game_mode_starter.h"
#include "match/services/match_statistic_manager.h"
#include "match/services/players_manager.h"
#include "match/services/revive_manager.h"
#include "services/ads/ad_mediation_manager.h"
#include "services/ads/time_manager.h"
#include "services/analytics/metrics_analytic.h"
#include "services/outside_services.h"
#include "services/rate/rate_manager.h"
#include "shell/currency_manager.h"
#include "shell/effects/fx_pool.h"
#include "shell/pop_up_manager.h"
#include "shell/save/save_container.h"
#include "shell/save/save_data_controller.h"
#include "shell/save/save_data_manager.h"
#include "shell/setup_controller.h"
#include "terrain/islands/ground_manager.h"
#include "terrain/islands/service_locator.h"
#include "vehicles/boosters/booster_button.h"
#include "vehicles/boosters/double_fire_controller.h"
#include "vehicles/boosters/extra_ammo_buster.h"
#include "vehicles/buffs/buffs.h"
#include "vehicles/cards/battle_cards_root.h"
#include "vehicles/cards/deck_presenter.h"
#include "vehicles/controller.h"
#include "vehicles/skills/player_skill_container.h"
#include "vehicles/vehicle.h"
#include "vehicles/weapons/fire_manager.h"

// The wiring of the whole game. The order matters twice: each object is given what was built before it,
// and the handlers of an event run in the order in which they subscribed.
namespace game {
namespace {

// Each bound entry holds a plain pointer to the field or the pool, so both must outlive the hub.
// The caller's arguments are passed on: calling `onDie` runs `OnPlayerDie` on this field.
PlayerCallbacks PlayerHub(FieldManager& field, AlertCallbacks& alerts, FXPoolManager& fxPool) {
    return {
        .alerCallbacks = alerts,
        .onDie = std::bind_front(&FieldManager::OnPlayerDie, &field),
        .getNearestVehicle = std::bind_front(&FieldManager::GetNearestPlayer, &field),
        .getWaterHeight = std::bind_front(&FieldManager::GetWaterDistance, &field),
        .getFx = std::bind_front(&FXPoolManager::GetFromPool, &fxPool),
    };
}

// Binding calls nothing, so the hub can be made before `field.Init` has run. Calling an entry that
// early would reach a field that has no services yet.
GameFieldCallbacks FieldHub(FieldManager& field, AlertCallbacks& alerts) {
    return {
        .Revive = std::bind_front(&FieldManager::TryToRevive, &field),
        .MultiplyCoins = std::bind_front(&FieldManager::TryMultiplyReward, &field),
        .getTeamType = std::bind_front(&FieldManager::GetPlayerTeam, &field),
        .alertCallbacks = alerts,
        .GiveUp = std::bind_front(&FieldManager::GiveUp, &field),
        .matchIsStarted = std::bind_front(&FieldManager::MatchIsStarted, &field),
        .reviveIsFree = std::bind_front(&FieldManager::CheckReviveIsFree, &field),
    };
}

} // namespace

// Holds references only. The struct itself is a local of `Init` and ends with it, while the
// objects live on in the scene or in `owned`.
struct GameManager::Shell {
    IAnalytic& analytic;
    SaveDataCallbacks& saveData;
    CurrencyManager& wallet;
    NameManager& names;
    PopUpCallbacks& popUps;
    MediationCallbacks& ads;
};

// The tutorial and the currency panel are passed on as interfaces; their concrete classes are
// named only in `InitGarage`.
struct GameManager::Garage {
    LeagueCallbacks& leagues;
    SkinCallbacks& skins;
    ITutorialController& tutorial;
    SetupCallbacks& settings;
    IUiCurrencyPanel& currencyPanel;
    SaveContainer& saveContainer;
};

// `battleState` is held by value because the bundle is put together in `InitWeapons` and is not
// itself in `owned`.
struct GameManager::Weapons {
    BattleStateControllers battleState;
    IDamageHandler& damageHandler;
    IFireManager& fireManager;
};

// The vehicle factory in here is not complete yet: `Init` sets two more pointers on it before it
// makes the player.
struct GameManager::Match {
    IGameModeStarter& starter;
    ILevelFabric& levelFabric;
    VehicleFabric& vehicleFabric;
    GameFieldCallbacks& fieldCallbacks;
};

// The UI needs results from all the stages, and the vehicle factory needs the UI callbacks. That
// circle is broken by building the factory first and giving it the callbacks afterwards.
void GameManager::Init() {
    const Shell shell = InitShell();
    const Garage garage = InitGarage(shell);
    const Weapons weapons = InitWeapons(shell);
    const Match match = InitMatch(shell, garage, weapons);

    RateCallbacks& rate = scene.rateManager.Init(shell.analytic, shell.saveData.gamePlaySaveCallbacks,
                                                 shell.saveData.rateSaveCallbacks);
    // Reads the gun through the player's controller, so that pointer must already be set here,
    // ahead of `CreatePlayer`.
    auto& doubleFire =
        Own<DoubleFireController>(scene.DoubleDamageButton, shell.ads, scene.Player.controller->tankGun);

    // The two functions bound to `this` are how the screens get back to the composition root:
    // `goToMenu` ends in `OnLoadTransition`, for both directions, and `RestartLevel` reloads
    // without it.
    UiCallbacks& uiCallbacks = scene.uiManager.Init({
        .analytic = shell.analytic,
        .gamePlayCallbacks =
            {
                .rateCallbacks = rate,
                .leagueCallbacks = garage.leagues,
                .gameFieldCallbacks = match.fieldCallbacks,
                .goToMenu = std::bind_front(&GameManager::OnLoadTransition, this),
                .RestartLevel = std::bind_front(&GameManager::RestartLevel, this),
            },
        .popUpCallbacks = shell.popUps,
        .setupCallbacks = garage.settings,
        .skinCallbacks = garage.skins,
        .nameManager = shell.names,
        .currencyPanel = garage.currencyPanel,
        .currencyManager = shell.wallet,
        .gameModeStarter = match.starter,
        .battleStateControllers = weapons.battleState,
    });

    // One object serves both the ammo booster and the vehicle factory below, which is the link
    // between the two.
    auto& boosterStats = Own<BoosterStatsManager>();
    auto& extraAmmo = Own<ExtraAmmoBuster>(shell.ads, boosterStats, scene.fieldManager.OnGameOverEv);
    scene.BusterButton.Init();
    // The returned reference is dropped. The presenter works through the two objects it is given,
    // and `Own` keeps it alive.
    Own<BoosterUiPresenter>(extraAmmo, scene.BusterButton);

    // Neither pointer could be among the factory's services, as their targets did not exist in
    // `InitMatch`. Both must be set before `CreatePlayer`.
    match.vehicleFabric.boostStatManager = &boosterStats;
    match.vehicleFabric.uiCallbacks = &uiCallbacks;
    match.vehicleFabric.CreatePlayer();

    scene.fieldManager.Subscribe(uiCallbacks);
    // Has to be set before the ad SDK starts, since its answer sets off the loading of the save.
    scene.saveDataManager.uiCallbakcs = &uiCallbacks;
    // `managers` is empty up to here. `OnDataLoaded`, `OnLoadTransition` and the other methods
    // that use it do not check for that, so it must be filled before anything can call them.
    managers.emplace(Managers{
        .analytic = shell.analytic,
        .saveData = shell.saveData,
        .currencyManager = shell.wallet,
        .nameManager = shell.names,
        .tutorialController = garage.tutorial,
        .saveContainer = garage.saveContainer,
        .fireManager = weapons.fireManager,
        .levelFabric = match.levelFabric,
        .doubleFireController = doubleFire,
        .uiCallbacks = uiCallbacks,
    });
    InitLifecycleSaves();

    // Its answer leads to ProceedInit, which reads the saved data.
    scene.adMediationManager.InitializeSdk();
}

GameManager::Shell GameManager::InitShell() {
    StartSocialAndCollection(scene.outside);
    auto& analytic = Own<MetricsAnalytic>(scene.outside.analytics);
    // Only stores the callback. `OnDataLoaded` is a coroutine, so it needs `StartRoutine` to run,
    // and it uses `managers`, which is filled at the end of `Init`.
    SaveDataCallbacks& saveData = scene.saveDataManager.Init([this] { StartRoutine(*this, OnDataLoaded()); });
    auto& wallet = Own<CurrencyManager>(saveData);
    auto& names = Own<NameManager>(scene.namesManagerMono, saveData, scene.Player);
    PopUpCallbacks& popUps = scene.popUpManager.Init(GetIPopUps());
    // The pop-ups are initialised first because the ad manager takes their callbacks.
    // `ProceedInit` is passed as the continuation of the startup.
    MediationCallbacks& ads =
        scene.adMediationManager.Init(analytic, std::bind_front(&GameManager::ProceedInit, this), popUps,
                                      Own<Velmora::Application::Identity::TimeManager>());
    return {analytic, saveData, wallet, names, popUps, ads};
}

// The skins take the leagues, and the tutorial takes the skin manager's items, which fixes the
// order of the first three steps.
GameManager::Garage GameManager::InitGarage(const Shell& shell) {
    LeagueCallbacks& leagues = scene.leagueManager.Init(shell.analytic, shell.saveData);
    SkinCallbacks& skins = scene.skinManager.Init(leagues, shell.ads, shell.saveData, shell.wallet);
    auto& tutorial = Own<TutorialFadeController>(shell.analytic, scene.tutorialContainer,
                                                 scene.skinManager.items, shell.saveData);
    SetupCallbacks& settings = scene.setupController.Init(shell.analytic);
    // The panel asks for an action, and the one given here does nothing.
    auto& currencyPanel = Own<UiCurrencyPanel>(scene.currencyPanelMono, shell.wallet, [] {});
    // Its loaders are handed out during the wiring, to the upgrade tree here and to the football
    // launcher in `InitMatchStarters`. `OnDataLoaded` calls `Execute` on the container once the
    // save has been read.
    auto& saveContainer = Own<SaveContainer>();

    scene.upgradeTreeContainer.Init(shell.wallet, shell.ads, saveContainer.upgradeTreeLoader, shell.analytic);
    // Must come before `InitWeapons`, which passes the pools to the fire manager.
    scene.ProjectilePoolContainer.Init();
    // Needs the shop callbacks that `skinManager.Init` returned. `InitVehicleFabric` later
    // dereferences this container's missile manager.
    scene.newShopContainer.Init(shell.wallet, shell.ads, skins.shopCallbacks.rewardCoinsCallback);
    return {leagues, skins, tutorial, settings, currencyPanel, saveContainer};
}

GameManager::Weapons GameManager::InitWeapons(const Shell& shell) {
    const GlobalStats& globalStats = scene.fieldManager.globalStats;
    // Braces evaluate their elements from left to right, so the three enter `owned` in the order
    // written and are destroyed in the reverse one.
    const BattleStateControllers battleState{Own<KillLogController>(), Own<FragsController>(globalStats),
                                             Own<VehicleStateUiHandler>()};
    auto& damageHandler = Own<DamageHandler>(globalStats, battleState.vehicleStateUiHandler);
    // Takes the damage handler and the pools, so both come first; the skills below in turn take
    // the fire manager.
    auto& fireManager =
        Own<FireManagerN>(scene.fxPool, scene.shovelBehaviour, damageHandler,
                          scene.ProjectilePoolContainer.poolsCollection, scene.Player.GetNode());
    scene.playerSkillContainer.Init(fireManager, shell.ads, shell.wallet, shell.analytic);
    return {battleState, damageHandler, fireManager};
}

// `field.Init` comes last because it takes nearly everything made here. Until then the field is
// passed around only as a reference, for others to keep or bind to.
GameManager::Match GameManager::InitMatch(const Shell& shell, const Garage& garage, const Weapons& weapons) {
    FieldManager& field = scene.fieldManager;
    IGameModeStarter& starter = InitMatchStarters(shell, garage);
    auto& botSkills = Own<BattleBotSkillManager>(scene.leagueManager);
    InitCards(shell);

    const LevelFabric::Services levelServices{weapons.fireManager, scene.leagueManager, field, shell.analytic,
                                              scene.digCore};
    auto& levelFabric = Own<LevelFabric>(levelServices);
    auto& alerts = Own<AlertCallbacks>();
    auto& grounds = Own<GroundManager>(field.globalStats, weapons.fireManager);
    // Nothing here uses the reference. The locator is made for the grounds it is given, and `Own`
    // keeps it until teardown.
    Own<ServiceLocator>(grounds);

    // The hubs are returned by value. Moving them into `Own` gives them a lasting address, which
    // the references handed out below depend on.
    auto& playerCallbacks = Own<PlayerCallbacks>(PlayerHub(field, alerts, scene.fxPool));
    auto& fieldCallbacks = Own<GameFieldCallbacks>(FieldHub(field, alerts));

    // Shared by the vehicles and the football mode, so it is made before both.
    auto& targetGetter = Own<FootballTargetGetter>();
    VehicleFabric& vehicleFabric = InitVehicleFabric(weapons, botSkills, playerCallbacks, targetGetter);
    auto& players =
        Own<PlayersManager>(scene.Player, vehicleFabric, weapons.damageHandler, field.globalStats);
    auto& statistics = Own<MatchStatisticManager>(shell.saveData);
    auto& revive = Own<ReviveManager>(players, weapons.battleState.vehicleStateUiHandler);

    // The modes get their services before `field.Init` receives pointers to them.
    InitGameModes(
        {
            .analytic = shell.analytic,
            .globalStats = field.globalStats,
            .playerManager = players,
            .namesManager = shell.names,
            .leagueCallbacks = garage.leagues,
            .reviveManager = revive,
            .matchStatisticManager = statistics,
            .skinManager = scene.skinManager,
            .battleStateControllers = weapons.battleState,
            .groundManager = grounds,
        },
        targetGetter);

    const FieldManager::Services fieldServices{
        .analytic = shell.analytic,
        .mediationCallbacks = shell.ads,
        .saveCallbacs = shell.saveData,
        .skinManager = scene.skinManager,
        .namesManager = shell.names,
        .currencyManager = shell.wallet,
        .battleStateControllers = weapons.battleState,
        .damageHandler = weapons.damageHandler,
        .fireManager = weapons.fireManager,
        .playerManager = players,
        .botSkillManager = botSkills,
        .groundManager = grounds,
        .matchStatisticManager = statistics,
        .reviveManager = revive,
    };
    // The field knows only the modes in this list. Another mode would have to be added here and
    // initialised in `InitGameModes`.
    field.Init(fieldServices,
               {&scene.gameModeTutorial, &scene.gameModeSolo, &scene.gameModeTeam, &scene.footBallGameMode},
               std::bind_front(&GameManager::OnGameOver, this));
    return {starter, levelFabric, vehicleFabric, fieldCallbacks};
}

VehicleFabric& GameManager::InitVehicleFabric(const Weapons& weapons, BattleBotSkillManager& botSkills,
                                              PlayerCallbacks& playerCallbacks,
                                              FootballTargetGetter& targetGetter) {
    // The missile manager is dereferenced while the services are put together, so its pointer must
    // be set by now; `InitGarage` has run the container's `Init`.
    return Own<VehicleFabric>(VehicleFabric::Services{
        .botPrefab = scene.botPrefab,
        .player = scene.Player,
        .fireManager = weapons.fireManager,
        .botSkillManager = botSkills,
        .skinManager = scene.skinManager,
        .globalStats = scene.fieldManager.globalStats,
        .playerCallbacks = playerCallbacks,
        .upgradeTreeStatManager = scene.upgradeTreeContainer.statManager,
        .playerSkillContainer = scene.playerSkillContainer,
        .missileManager = *scene.newShopContainer.missileManager,
        .targetGetter = targetGetter,
        .damageHandler = weapons.damageHandler,
    });
}

// The starter is made first because the football launcher takes it, and the same one goes to the
// UI. The presenter comes last, when the launcher and the button have both been initialised.
IGameModeStarter& GameManager::InitMatchStarters(const Shell& shell, const Garage& garage) {
    auto& starter =
        Own<GameModeStarter>(*scene.playerSkillContainer.prebattleSkillController, shell.saveData);
    scene.footBallLauncherManager.Init(garage.saveContainer.footBallTimerLoader.data(), shell.ads, starter);
    scene.footballModeButtonView.Init();
    Own<FootBallCountDownPresenter>(scene.footBallLauncherManager, scene.footballModeButtonView);
    return starter;
}

// Runs after `InitWeapons`, which initialises the skills. The loader is dereferenced here, so it
// must not be null.
void GameManager::InitCards(const Shell& shell) {
    PlayerSkillContainer& skills = scene.playerSkillContainer;
    auto& loaderManager = Own<VehicleProjectileLoaderManager>(*skills.loader);
    scene.battleCardsRoot.Init(shell.ads, loaderManager, skills.launchersList, scene.Player,
                               Own<FxHitManager>(scene.fxPool));
}

void GameManager::InitGameModes(const GameModeServices& services, ITargetGetter& targetGetter) {
    scene.gameModeTutorial.Init(services);
    scene.gameModeSolo.Init(services);
    scene.gameModeTeam.Init(services);
    scene.footBallGameMode.Init(services, targetGetter, scene.uiAudioSystem);

    // `show` is captured by value, so each mode keeps its own answer. The presenter is looked up
    // when the event is raised, not when the handler is added.
    const auto showDeckAtStart = [this](GameModeBase& mode, bool show) {
        mode.OnGameModeStartEv.Subscribe(
            *this, [this, show] { scene.battleCardsRoot.deckPresenter->ShowDeck(show); });
    };
    // The tutorial needs a handler as well: without one, a deck shown by an earlier match could
    // stay visible.
    showDeckAtStart(scene.gameModeTutorial, false);
    showDeckAtStart(scene.gameModeSolo, true);
    showDeckAtStart(scene.gameModeTeam, true);
    showDeckAtStart(scene.footBallGameMode, true);
    Own<FootBallBattlePresenter>(scene.footBallBattleView, scene.footBallGameMode);
}

void GameManager::InitLifecycleSaves() {
    // Accepts any arguments and ignores them, so one handler fits all three events. It saves on
    // every change of focus or pause, whichever way it goes.
    const auto save = [this](auto...) { scene.newShopContainer.newShopDataSaveManager->Save(); };
    engine::Engine& runtime = engine::Engine::Instance();
    runtime.onFocusChanged.Subscribe(*this, save);
    runtime.onPauseChanged.Subscribe(*this, save);
    runtime.onQuit.Subscribe(*this, save);
}

// Searched once, from `InitShell`. A pop-up added below this node later does not reach the pop-up
// manager this way.
std::vector<IPopupRequirements*> GameManager::GetIPopUps() const {
    return GetNode().GetInChildren<IPopupRequirements>();
}

} // namespace game
