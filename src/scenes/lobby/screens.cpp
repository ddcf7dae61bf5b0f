/*
 * Assembles the screens of the main scene and hands the parts that others need to the caller in
 * `Screens`. The lobby and the battle HUD come first, because the settings screen needs a gear
 * button from each and the tutorial needs the lobby's buttons. `UiManager` receives the finished
 * screens and sits on a node of its own. The order of the calls matters twice: for these
 * dependencies and for what is drawn over what.
 */
#include "scenes/lobby/screens.h"

#include "app/screens/load_fader.h"
#include "app/screens/ui_manager.h"
#include "app/screens/ui_win_panel.h"
#include "contracts/layers.h"
#include "engine/ui/kit.h"
#include "scenes/hud/end_screens.h"
#include "scenes/lobby/loading_screen.h"
#include "scenes/lobby/lobby_settings.h"
#include "scenes/lobby/menu_tutorial.h"
#include "scenes/lobby/settings_screen.h"
#include "scenes/services/service_builders.h"

namespace game {
namespace {

using namespace engine::kit;

UiWinPanel& BuildEndScreen(Node& root) {
    Node& screen = Screen(root, "end_screen", canvases::screens);
    auto& group = screen.Add<engine::CanvasGroup>();
    Dim(screen);
    ResultsGlobalPanel& results = BuildResultsPanel(screen);
    // The banner is built in this call, after the results panel, and so follows it among the
    // children of the screen.
    return screen.Add<UiWinPanel>(group, BuildWinnerBanner(screen), results,
                                  LoadLobbySettings().endScreenFadeTime);
}

CurrencyPanelMono BuildCoinPanel(Node& root) {
    Node& screen = Screen(root, "coin_panel", canvases::settings);
    const CounterParts counter =
        Counter(screen, {.name = "coins",
                         .at = At(Anchor::TopRight, {-theme::margin, -40}, {280, 72}),
                         .icon = "icons/coin",
                         .color = theme::gold});
    auto& button = Group(counter.icon.GetNode(), "coin").Add<engine::Button>();
    return {.cg = screen.Add<engine::CanvasGroup>(), .coinButton = {button, counter.label}};
}

LoadFader& BuildFader(Node& root) {
    Node& screen = Screen(root, "fader", canvases::fader);
    Dim(screen, theme::ink);
    Icon(screen, {.at = Sized({220, 220}), .picture = "brand/emblem"});
    return screen.Add<LoadFader>(screen.Add<engine::CanvasGroup>(), LoadLobbySettings().fadeTime);
}

} // namespace

Screens BuildScreens(Node& root, UiAudioSystem& uiAudioSystem) {
    // Canvases of one sort order are drawn in the order in which they are built.
    const LobbyScreen lobby = BuildLobbyScreen(root, BuildRatePanel(root));
    const BattleHud hud = BuildBattleHud(root);
    engine::Button& matchGear = BuildSettingsGear(hud.gearSlot);
    UiWinPanel& endScreen = BuildEndScreen(root);
    // The coin panel shares its sort order with the settings screen. Being built earlier, it is
    // drawn beneath the settings when they open.
    const CurrencyPanelMono coinPanel = BuildCoinPanel(root);

    // The initialisers run from top to bottom, so the loading screen, the settings screen and the
    // fader are also built in this order.
    const UiManager::Screens screens{
        .LoadingCanvas = BuildLoadingScreen(root).group,
        .uiAudioSystem = uiAudioSystem,
        .winPanel = endScreen,
        .setupCanvas = BuildSettingsScreen(root, lobby.settings, matchGear),
        .inGamePanel = hud.panel,
        .mainMenu = lobby.menu,
        .loadFader = BuildFader(root),
    };
    auto& uiManager = root.AddChild("ui_manager").Add<UiManager>(screens);
    return {.uiManager = uiManager,
            .currencyPanel = coinPanel,
            .tutorialContainer = BuildMenuTutorial(root, lobby),
            .slots = lobby.slots,
            .garage = lobby.garage,
            .menuOverlays = lobby.overlays,
            .hud = hud};
}

} // namespace game
