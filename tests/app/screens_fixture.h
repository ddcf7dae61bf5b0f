/*
 * Sets up the lobby and menu screens with working managers for leagues, garage, wallet, names and
 * saves, while ads are driven by hand and analytics are recorded. `ScreensRun` builds the nodes
 * and managers as members, and its constructor then connects them to the UI and loads the stored
 * data. A request for another level comes back from the UI to `Transition`, which switches the
 * tutorial and the screens without loading anything. `ScreensFixture` holds one run at a time and
 * replaces it to act out a restart.
 */
#pragma once

#include "app/screens/ui_manager.h"
#include "contracts/field_callbacks.h"
#include "engine/platform/input.h"
#include "engine/scene/asset_catalog.h"
#include "engine/ui/inspection.h"
#include "engine/ui/kit.h"
#include "garage/leagues/league_manager.h"
#include "garage/names/name_manager.h"
#include "garage/shop/shop_manager.h"
#include "garage/shop/skin_manager.h"
#include "garage/tutorial/tutorial_fade_controller.h"
#include "match/services/battle_state_controllers.h"
#include "scenes/garage/managers.h"
#include "scenes/lobby/screens.h"
#include "scenes/services/application_services.h"
#include "scenes/shell/shell_builders.h"
#include "scenes/tuning.h"
#include "scenes/vehicles/player_vehicle.h"
#include "scenes/world/league_backgrounds.h"
#include "services/rate/rate_callbacks.h"
#include "shell/currency_manager.h"
#include "shell/pop_up_manager.h"
#include "shell/save/save_data_manager.h"
#include "shell/setup_controller.h"
#include "shell/sound/sound_system.h"
#include "support/engine_test.h"
#include "support/manual_ads.h"
#include "support/recorded_analytics.h"
#include "support/tap.h"

#include <algorithm>

namespace game {

using test::Pressable;

// Raises the event within the call itself, so a mode starts at once and there is nothing left to
// proceed with.
struct DirectStarter : IGameModeStarter {
    void StartGame(GameMode mode) override { StartGameAction.Raise(mode); }
    void ProceedGame() override {}
};

/// All screens on the real ladder, garage and save layer, without a match behind them.
struct ScreensRun {
    ScreensRun() {
        root.Add<SoundSystem>();
        RegisterLeagueBackgrounds(engine::AssetCatalog::Instance());
        player.customizer.Init({}, {}, [] {});
        // The skin and name managers need a vehicle to work on, but there is no match for it to be
        // seen in.
        player.GetNode().SetActive(false);
        // Set before `LoadData`, and used again by `Transition` to fade out.
        saves.uiCallbakcs =
            &ui.Init({.analytic = analytics,
                      .gamePlayCallbacks = {rateHub,
                                            leagueHub,
                                            field,
                                            [this](bool toMenu, GameMode mode) { Transition(toMenu, mode); },
                                            {}},
                      .popUpCallbacks = BuildPopUpManager(root).Init({&leagues, &skins.shopManager}),
                      .setupCallbacks = setup.Init(analytics),
                      .skinCallbacks = skinHub,
                      .nameManager = names,
                      .currencyPanel = coinPanel,
                      .currencyManager = wallet,
                      .gameModeStarter = starter,
                      .battleStateControllers = {killLog, frags, vehicleStates}});
        // The stored values come first, then each manager is told, and the UI last, when the
        // tutorial has been invoked as well.
        saves.LoadData();
        names.OnDataLoaded();
        setup.OnDataLoad(save.setupSaveCallbacks);
        leagues.OnDataLoaded();
        skins.shopManager.OnLoadData();
        wallet.OnDataLoaded();
        tutorial.OnDataLoaded();
        tutorial.InvokeTutorial();
        ui.OnDataLoaded(save);
    }
    // The node hangs under the scene root and would outlive this object. The call is made here in
    // the body, while the hubs and the wallet that its components work with still exist.
    ~ScreensRun() { root.Destroy(); }

    // In both directions the tutorial is switched before the screens. The level is 0 whatever the
    // mode, and the fade out follows directly, as there is no loading to wait for.
    void Transition(bool toMenu, GameMode mode) {
        if (toMenu) {
            tutorial.InvokeTutorial();
            ui.OnLevelUnload();
        } else {
            tutorial.DisposeTutorial();
            ui.OnLevelLoad(0, mode);
        }
        saves.uiCallbakcs->FadeOut();
    }

    // The order of the members is the order of construction, and many need an earlier one: `frags`
    // takes `stats`, the player takes the sticks from `screens`, `saves` takes its defaults from
    // `skins`, and `save` comes from `saves`.
    ApplicationServices services;
    Node& root = engine::SceneRoot().AddChild("run");
    LocalizationManager& localization = BuildLocalization(root);
    test::ManualAds ads;
    test::RecordedAnalytics analytics;
    DirectStarter starter;
    RateCallbacks rateHub;
    AlertCallbacks alerts;
    int surrenders = 0;
    // Giving up is only counted, and a match is reported as started even in the lobby.
    GameFieldCallbacks field{
        .alertCallbacks = alerts, .GiveUp = [this] { ++surrenders; }, .matchIsStarted = [] { return true; }};
    GlobalStats stats = LoadGlobalStats();
    KillLogController killLog;
    FragsController frags{stats};
    VehicleStateUiHandler vehicleStates;

    Screens screens = BuildScreens(root, BuildUiAudio(root));
    UiManager& ui = screens.uiManager;
    Vehicle& player = BuildPlayerVehicle(root, screens.hud.sticks).vehicle;
    SetupController& setup = root.Add<SetupController>([](JoysticMode) {});
    LeagueManager& leagues = BuildLeagueManager(root);
    SkinManager& skins = BuildSkinManager(root, player);
    SaveDataManager& saves = root.Add<SaveDataManager>(skins.items.DefaultIds());
    SaveDataCallbacks& save = saves.Init([] {});
    CurrencyManager wallet{save};
    NameManager names{BuildNamesManager(root), save, player};
    LeagueCallbacks& leagueHub = leagues.Init(analytics, save);
    SkinCallbacks& skinHub = skins.Init(leagueHub, ads.hub, save, wallet);
    TutorialFadeController tutorial{analytics, screens.tutorialContainer, skins.items, save};
    UiCurrencyPanel coinPanel{screens.currencyPanel, wallet, {}};
};

class ScreensFixture : public test::EngineTest {
protected:
    using Names = std::vector<std::string>;

    /// As a player who has won the tutorial match. Also restarts: only the store outlives a run.
    void Launch(const std::map<std::string, int>& stored) {
        // The old run has to go before the store is written and the new one is built. Keys that
        // `stored` leaves out keep their values from earlier launches, except "lvl", which goes
        // back to 0.
        run.reset();
        engine::Prefs().SetInt("lvl", 0);
        for (const auto& [key, value] : stored)
            engine::Prefs().SetInt(key, value);
        run.emplace();
        RunSeconds(1);
    }

    /// Presses the button and lets what follows settle.
    void Tap(const std::string& name) {
        EXPECT_TRUE(test::PressButton(name)) << name << " cannot be pressed";
        RunSeconds(1);
    }

    // `cups` is a change and may be negative. The run is left 0.8 seconds after the return to the
    // menu, when a ceremony can still cover the lobby.
    void PlayMatch(int cups) {
        Tap("battle");
        run->tutorial.CompleteTutorial(0);
        run->leagues.AddCups(cups);
        RunSeconds(1);
        run->ui.GoToMenu();
        RunSeconds(0.8f);
    }

    std::optional<ScreensRun> run;
};

} // namespace game
