/*
 * Builds a playable match without screens: levels, vehicles, weapons, modes and services are the
 * game's own, while ads, analytics and screen callbacks are replaced by recorders. The members
 * create and connect the parts in the order of their declaration. The constructor then runs the
 * Init calls, creates the player and loads the save. Tests start a match with Start or
 * StartFrozen, act on the vehicles, and read the outcome from results and verdicts. Leave clears
 * everything between two matches and is called by Start itself.
 */
#pragma once

#include "contracts/screens.h"
#include "engine/scene/asset_catalog.h"
#include "engine/ui/kit.h"
#include "garage/leagues/league_manager.h"
#include "garage/names/name_manager.h"
#include "garage/shop/shop_manager.h"
#include "garage/shop/skin_manager.h"
#include "match/bots/battle_bot_skill_manager.h"
#include "match/bots/vehicle_fabric.h"
#include "match/football/football_target_getter.h"
#include "match/level/level.h"
#include "match/level/level_fabric.h"
#include "match/services/damage_handler.h"
#include "match/services/match_statistic_manager.h"
#include "match/services/players_manager.h"
#include "match/services/revive_manager.h"
#include "scenes/garage/managers.h"
#include "scenes/match/match_objects.h"
#include "scenes/shell/shell_builders.h"
#include "scenes/terrain/island_template.h"
#include "scenes/tuning.h"
#include "scenes/vehicles/player_vehicle.h"
#include "scenes/vehicles/projectiles.h"
#include "scenes/world/levels.h"
#include "shell/currency_manager.h"
#include "shell/effects/fx_pool.h"
#include "shell/save/save_data_callbacks.h"
#include "shell/setup_controller.h"
#include "support/engine_test.h"
#include "support/manual_ads.h"
#include "terrain/islands/service_locator.h"
#include "vehicles/weapons/fire_manager.h"

namespace game {

/// Stands in for the analytics, the upgrade tree and the missile shop.
struct Surroundings : IAnalytic, IUpgradeTreeStatManager, IMissileManager {
    void SendEvent(const std::string& eventName, const AnalyticParams& param) override {
        events[eventName] = param;
    }
    // No bonus from upgrades, so the damage and health in the tests come from the tuning alone.
    float GetStat(StatType) const override { return 0; }
    void AddStat(StatType, float) override {}
    MissleSkinType equippedMissileType() const override { return MissleSkinType::_default; }

    /// The last of each name.
    std::map<std::string, AnalyticParams> events;
};

/// What the match has asked of the screens.
struct Screens {
    bool isWaitingForBots = false;
    bool offersRevive = false;
    bool reviveTimerRuns = false;
    int tripledTotal = 0;

    // The callbacks hold the address of this object, so it must stay where it was built and not be
    // copied.
    UiCallbacks hub{
        .inGameCallbacks = {.showRevive = [this] { offersRevive = reviveTimerRuns = true; },
                            .onRevive = [this](bool close) { offersRevive = reviveTimerRuns = !close; },
                            .updatePlayerAmmo = [](int) {},
                            .updatePlayerCharge = [](float) {},
                            .onPlayerLoaded = [](int, int) {},
                            .OnStartPlayerLoad = [this](bool waiting) { isWaitingForBots = waiting; },
                            .StopReviveTimer = [this] { reviveTimerRuns = false; }},
        .winUiCallbacks = {[this](int total) { tripledTotal = total; }}};
};

/// Matches on the shipped levels with real vehicles and weapons, wired as in the game but without screens.
class MatchFixture : public test::EngineTest {
protected:
    // Everything here relies on members that are already built. The services get their Init before
    // the load, so that loaded data reaches listeners that are ready.
    MatchFixture() {
        SetUpPhysics();
        RegisterLevels(engine::AssetCatalog::Instance());
        root.Add<SetupController>([](JoysticMode) {});
        skins.Init(leagueHub, ads.hub, save, wallet);
        playerParts.skills.Init(fire, ads.hub, wallet, around);

        const GameModeServices forModes{around, field.globalStats, players, names,  leagueHub,
                                        revive, statistics,        skins,   battle, grounds};
        match.gameModeTutorial.Init(forModes);
        match.gameModeSolo.Init(forModes);
        match.gameModeTeam.Init(forModes);
        match.footBallGameMode.Init(forModes, targets, BuildUiAudio(root));
        // The last argument is called when a match is declared over. It keeps the results and adds
        // a verdict, so a match that ended twice would show two entries.
        field.Init(
            {around, ads.hub, save, skins, names, wallet, battle, damage, fire, players, botSkills, grounds,
             statistics, revive},
            {&match.gameModeTutorial, &match.gameModeSolo, &match.gameModeTeam, &match.footBallGameMode},
            [this](const MatchResultsPtr& given, bool win) {
                results = given;
                verdicts.push_back(win);
            });
        // Set before the player is created, since the vehicle factory works with these callbacks.
        vehicles.uiCallbacks = &screens.hub;
        vehicles.CreatePlayer();
        field.Subscribe(screens.hub);

        // The managers below read what this load provides, so their OnDataLoaded calls come after
        // it.
        save.LoadData();
        // A count of 0 stands for the very first session, which has rules of its own. Tests that
        // need those set it back to 0.
        save.gamePlaySaveCallbacks.SetSessionCount(1);
        save.gamePlaySaveCallbacks.SetLvl(0);
        names.OnDataLoaded();
        leagues.OnDataLoaded();
        skins.shopManager.OnLoadData();
        wallet.OnDataLoaded();
    }
    // The nodes go while the services they refer to still exist; the members are destroyed only
    // after this body.
    ~MatchFixture() override {
        Leave();
        root.Destroy();
    }

    /// Up to the moment at which the match starts.
    void Start(GameMode mode) {
        // Ends the previous match first, which allows a test to call Start several times.
        Leave();
        engine::StartRoutine(owner, levels.CreateLevelAsync(mode, 0));
        // A failed assertion returns from this function, not from the test that called it.
        ASSERT_TRUE(RunUntil([this] { return field.MatchIsStarted(); }));
    }
    /// With every vehicle landed, and none of them driving or firing.
    void StartFrozen(GameMode mode) {
        Start(mode);
        // Stops the vehicles before the second of waiting, so that they land where they were
        // dropped.
        players.StartPlayerMoves(false);
        RunSeconds(1);
    }
    // Also runs before the first match and at the very end, so it has to work with no level
    // loaded. Old results and verdicts are dropped, lest a test take them for those of the next
    // match.
    void Leave() {
        field.UnLoadLevel();
        levels.UnloadLastlevel();
        fire.OnReset();
        results = nullptr;
        verdicts.clear();
    }
    // Climbs one division at a time and does not go down: an index already reached changes
    // nothing.
    void ClimbToLevel(int index) {
        while (leagues.GetLevelCount() < index)
            leagues.AddDivisionDebug(true);
    }

    /// By its place on the field, on which the player comes first.
    Vehicle& OnField(int index) const { return *players.FieldPlayers().at(index); }
    int FieldSize() const { return static_cast<int>(players.FieldPlayers().size()); }
    Level& CurrentLevel() const { return *engine::SceneRoot().GetInChildren<Level>().at(0); }
    // The initiator has to be in place before Die, which gives the credit. True stands for a death
    // by damage, false for drowning.
    static void Kill(Vehicle& victim, const Vehicle& killer) {
        victim.lastDamageInitiator = killer.playerInfo;
        victim.Die(true);
    }
    // Lets the pools be initialised in the middle of a member initialiser, before the fire manager
    // receives their collection.
    static PoolContainer& Ready(PoolContainer& pools) {
        pools.Init();
        return pools;
    }

    // The order of these members matters. Many take references to others above them, and they are
    // destroyed in reverse, so a new member belongs below whatever it uses.
    Surroundings around;
    Screens screens;
    test::ManualAds ads;
    MatchResultsPtr results;
    /// Whether the player won, for each time that the match was declared over.
    std::vector<bool> verdicts;

    Node& root = engine::SceneRoot().AddChild("game");
    PlayerVehicle playerParts = BuildPlayerVehicle(
        root, engine::kit::Layer(engine::kit::Screen(root, "canvas", 0), "sticks").GetNode());
    Vehicle& player = playerParts.vehicle;
    CamerFollowController& camera = BuildFollowCamera(root, player.GetNode());
    MatchObjects match = BuildMatchObjects(root, camera);
    FieldManager& field = match.fieldManager;

    LeagueManager& leagues = BuildLeagueManager(root);
    SkinManager& skins = BuildSkinManager(root, player);
    SaveDataCallbacks save{skins.items.DefaultIds()};
    CurrencyManager wallet{save};
    NameManager names{BuildNamesManager(root), save, player};
    LeagueCallbacks& leagueHub = leagues.Init(around, save);

    KillLogController killLog;
    FragsController frags{field.globalStats};
    VehicleStateUiHandler vehicleStates;
    BattleStateControllers battle{killLog, frags, vehicleStates};
    DamageHandler damage{field.globalStats, vehicleStates};
    FXPoolManager& effects = BuildFxPools(root);
    Digging digging = BuildDigging(root);
    FireManagerN fire{effects, digging.shovel, damage, Ready(BuildProjectilePools(root)).poolsCollection,
                      player.GetNode()};
    GroundManager grounds{field.globalStats, fire};
    ServiceLocator locator{grounds};

    AlertCallbacks alerts;
    // The bound functions keep pointers to field and effects, which are declared earlier and so
    // outlive this hub.
    PlayerCallbacks playerHub{alerts, std::bind_front(&FieldManager::OnPlayerDie, &field),
                              std::bind_front(&FieldManager::GetNearestPlayer, &field),
                              std::bind_front(&FieldManager::GetWaterDistance, &field),
                              std::bind_front(&FXPoolManager::GetFromPool, &effects)};
    BattleBotSkillManager botSkills{leagues};
    FootballTargetGetter targets;
    VehicleFabric vehicles{{match.botPrefab, player, fire, botSkills, skins, field.globalStats, playerHub,
                            around, playerParts.skills, around, targets, damage}};
    PlayersManager players{player, vehicles, damage, field.globalStats};
    MatchStatisticManager statistics{save};
    ReviveManager revive{players, vehicleStates};
    LevelFabric levels{{fire, leagues, field, around, digging.core}};
};

} // namespace game
