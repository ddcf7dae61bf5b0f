/*
 * Builds the main scene in the order of its dependencies and returns the `GameManager` that ties
 * it together. The managers, the screens and the world each get their own branch under the root.
 * Localisation and sound come first, then the screens, then the player's vehicle, which takes its
 * sticks from the HUD, and then the match objects, whose camera follows that vehicle. What is left
 * is built inside the `SceneObjects` initialiser, which also fills the empty slots of the lobby
 * and the HUD.
 */
#include "scenes/main_scene.h"

#include "app/game_manager.h"
#include "garage/shop/skin_manager.h"
#include "match/football/football_launcher_manager.h"
#include "match/hud/ammo_ui_container.h"
#include "scenes/cards/battle_cards.h"
#include "scenes/cards/offer_buttons.h"
#include "scenes/debug/debug_tools.h"
#include "scenes/garage/managers.h"
#include "scenes/garage/missile_shop.h"
#include "scenes/garage/upgrade_tree.h"
#include "scenes/hud/battle_hud.h"
#include "scenes/lobby/screens.h"
#include "scenes/match/match_objects.h"
#include "scenes/services/application_services.h"
#include "scenes/services/service_builders.h"
#include "scenes/shell/shell_builders.h"
#include "scenes/terrain/island_template.h"
#include "scenes/vehicles/player_vehicle.h"
#include "scenes/vehicles/projectiles.h"
#include "shell/save/save_data_manager.h"
#include "shell/setup_controller.h"
#include "shell/sound/sound_system.h"
#include "vehicles/player_controller.h"
#include "vehicles/vehicle.h"

namespace game {

GameManager& BuildMainScene(Node& root, const ApplicationServices& services) {
    // The pop-up queue asks the participants that it finds under this node, in their order.
    Node& managers = root.AddChild("GameManager");
    // Must come before the screens, whose captions are translated while they are being built.
    BuildLocalization(managers);
    managers.Add<SoundSystem>();
    UiAudioSystem& uiAudio = BuildUiAudio(managers);
    InternetConnetction& connection = BuildInternetConnection(managers);

    const Screens screens = BuildScreens(root, uiAudio);

    Node& world = root.AddChild("World");
    const Digging digging = BuildDigging(world);
    const PlayerVehicle player = BuildPlayerVehicle(world, screens.hud.sticks);
    // The link can be made just here: the HUD is built before the vehicle, and the gun comes with
    // the vehicle.
    screens.hud.ammo.Follow(player.controller.tankGun);
    const MatchObjects match =
        BuildMatchObjects(managers, BuildFollowCamera(world, player.vehicle.GetNode()));

    LeagueManager& leagues = BuildLeagueManager(managers);
    // Built ahead of the game manager because the save data manager below takes the default item
    // ids from it.
    SkinManager& skins = BuildSkinManager(managers, player.vehicle);

    // The initialisers run from top to bottom, as the language guarantees for a braced list.
    // Components are therefore added under `managers` in this order, on which the order of the
    // pop-up participants depends, and `GameManager` itself is added after them. Moving a builder
    // out of the list, or to another place in it, can change which pop-up is asked first.
    auto& gameManager = managers.Add<GameManager>(SceneObjects{
        .outside = services.outside,
        .attributionKey = services.attributionKey,
        .userId = services.userIdLoader.userId,
        .internetConnection = connection,
        .internetConnectionCanvas = BuildInternetConnectionCanvas(root),
        .adMediationManager = BuildAdMediationManager(managers, services, connection),
        .rateManager = BuildRateManager(managers),

        .saveDataManager = managers.Add<SaveDataManager>(skins.items.DefaultIds()),
        .setupController = managers.Add<SetupController>(
            std::bind_front(&PlayerController::SetJoysticType, &player.controller)),
        .popUpManager = BuildPopUpManager(managers),
        .fxPool = BuildFxPools(world),
        .uiAudioSystem = uiAudio,

        .leagueManager = leagues,
        .skinManager = skins,
        .namesManagerMono = BuildNamesManager(managers),
        .upgradeTreeContainer = BuildUpgradeTree(screens.slots.upgrades, screens.menuOverlays),
        .newShopContainer = BuildMissileShop(screens.garage),

        .digCore = digging.core,
        .shovelBehaviour = digging.shovel,
        .Player = player.vehicle,
        .botPrefab = match.botPrefab,
        .playerSkillContainer = player.skills,
        .ProjectilePoolContainer = BuildProjectilePools(world),
        .battleCardsRoot = BuildBattleCards(screens.hud.cardRowSlot),

        .fieldManager = match.fieldManager,
        .gameModeTutorial = match.gameModeTutorial,
        .gameModeSolo = match.gameModeSolo,
        .gameModeTeam = match.gameModeTeam,
        .footBallGameMode = match.footBallGameMode,
        .footBallLauncherManager = managers.Add<FootBallLauncherManager>(),

        .uiManager = screens.uiManager,
        .currencyPanelMono = screens.currencyPanel,
        .tutorialContainer = screens.tutorialContainer,
        .footBallBattleView = screens.hud.footballView,
        .footballModeButtonView = BuildFootballButton(screens.slots.football),
        .BusterButton = BuildBoosterButton(screens.slots.extraAmmo),
        .DoubleDamageButton = BuildDoubleFireButton(screens.hud.doubleFireSlot),
    });
#ifdef CRATERTIDE_DEBUG_TOOLS
    // Needs the finished game manager, and is compiled in just when the macro is defined.
    BuildDebugTools(root, gameManager);
#endif
    return gameManager;
}

} // namespace game
