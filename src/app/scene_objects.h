/*
 * Bundles the main scene's components into one aggregate, so that they can be handed over as a
 * single argument. Nearly all members are references: the struct owns none of those objects, each
 * has to be bound when the struct is built, and they must live as long as it is used.
 */
#pragma once

#include "app/screens/ui_currency_panel.h"
#include "match/bots/vehicle_fabric.h"

namespace Mirthwell::Dll::Trov {
class Core;
}

namespace game {

class AdMediationManager;
class BattleCardsRoot;
class BoosterButton;
class FXPoolManager;
class FieldManager;
class FootBallBattleView;
class FootBallGameMode;
class FootBallLauncherManager;
class FootballModeButtonView;
class GameModeSolo;
class GameModeTeam;
class InternetConnectionCanvas;
class InternetConnetction;
class LeagueManager;
class NamesManager;
class NewShopContainer;
class PlayerSkillContainer;
class PoolContainer;
class PopUpManager;
class RateManager;
class SaveDataManager;
class SetupController;
class ShovelBehaviour;
class SkinManager;
class TutorialFadeContainer;
class UiAudioSystem;
class UiManager;
class UpgradeTreeContainer;
struct OutsideServices;

/// The components of the main scene, built but not yet connected: what the composition root works with.
struct SceneObjects {
    // Reference members cannot be rebound, so one SceneObjects cannot be assigned to another.
    const OutsideServices& outside;
    std::string attributionKey;
    /// Empty when the request for it failed.
    std::string userId;
    InternetConnetction& internetConnection;
    InternetConnectionCanvas& internetConnectionCanvas;
    AdMediationManager& adMediationManager;
    RateManager& rateManager;

    SaveDataManager& saveDataManager;
    SetupController& setupController;
    PopUpManager& popUpManager;
    FXPoolManager& fxPool;
    UiAudioSystem& uiAudioSystem;

    LeagueManager& leagueManager;
    SkinManager& skinManager;
    NamesManager& namesManagerMono;
    UpgradeTreeContainer& upgradeTreeContainer;
    NewShopContainer& newShopContainer;

    Mirthwell::Dll::Trov::Core& digCore;
    ShovelBehaviour& shovelBehaviour;
    Vehicle& Player;
    // Held by value, so its full type must be known here; a forward declaration is enough for the
    // references around it.
    BotTemplate botPrefab;
    PlayerSkillContainer& playerSkillContainer;
    PoolContainer& ProjectilePoolContainer;
    BattleCardsRoot& battleCardsRoot;

    FieldManager& fieldManager;
    // The tutorial and the solo mode share one class, so the compiler would accept them swapped.
    GameModeSolo& gameModeTutorial;
    GameModeSolo& gameModeSolo;
    GameModeTeam& gameModeTeam;
    FootBallGameMode& footBallGameMode;
    FootBallLauncherManager& footBallLauncherManager;

    UiManager& uiManager;
    // A copy of the view still leads to the same widgets, because its own members are references.
    CurrencyPanelMono currencyPanelMono;
    TutorialFadeContainer& tutorialContainer;
    FootBallBattleView& footBallBattleView;
    FootballModeButtonView& footballModeButtonView;
    BoosterButton& BusterButton;
    engine::Button& DoubleDamageButton;
};

} // namespace game
