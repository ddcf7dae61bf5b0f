/*
 * Connects the buttons and switches of the debug panel to the managers they act on. All wiring is
 * done in the constructor, and from then on clicks drive everything: buttons call the managers
 * directly, switches go through DebugButton. Widgets and targets are held as references, so they
 * have to live for as long as a click can arrive.
 */
#include "app/debug/debug_panel.h"

#include "app/debug/debug_button.h"
#include "app/game_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "garage/leagues/league_manager.h"
#include "garage/shop/shop_manager.h"
#include "garage/shop/skin_manager.h"
#include "match/field_manager.h"
#include "services/ads/ad_mediation_manager.h"
#include "shell/currency_manager.h"
#include "shell/save/save_data_manager.h"
#include "vehicles/vehicle.h"

namespace game {
namespace {

constexpr int cupsGiven = 20;
// Kept positive here and negated where it is used. One click each on giving and taking asks for 20
// more and then 4 fewer.
constexpr int cupsTaken = 4;
constexpr int goldGiven = 100000;
/// Too faint to colour a pixel. At 0 the sticks would stop answering, and the match could not be played on.
constexpr float unseenAlpha = 0.001f;

} // namespace

DebugPanel::DebugPanel(const Widgets& widgets, const DebugTargets& targets, const Settings& settings)
    : widgets(widgets), targets(targets) {
    WireLadder();
    // Past this point the switches would get their actions. Without them DebugButton ignores
    // clicks, so they stay dead when the panel is disabled.
    if (!settings.enable)
        return;
    WireCheats();
    WireSwitches(settings);
    // Starts the panel hidden, until Open is clicked.
    widgets.tr.SetActive(false);
}

void DebugPanel::WireLadder() {
    // A local name for the manager itself. The handlers capture the manager through it, not the
    // local name, so they remain valid after this method returns.
    LeagueManager& ladder = targets.gm.scene.leagueManager;
    widgets.AddCups.onClick.Subscribe(*this, [&ladder] { ladder.AddCups(cupsGiven); });
    widgets.RemoveCups.onClick.Subscribe(*this, [&ladder] { ladder.AddCups(-cupsTaken); });
    widgets.AddDiv.onClick.Subscribe(*this, [&ladder] { ladder.AddDivisionDebug(true); });
    widgets.RemoveDiv.onClick.Subscribe(*this, [&ladder] { ladder.AddDivisionDebug(false); });
    widgets.AddLeague.onClick.Subscribe(*this, [&ladder] { ladder.AddLeagueDebug(true); });
    widgets.RemoveLeague.onClick.Subscribe(*this, [&ladder] { ladder.AddLeagueDebug(false); });
}

// These handlers capture this and reach the widgets and targets through the members, which outlast
// the constructor's parameters.
void DebugPanel::WireCheats() {
    widgets.Open.onClick.Subscribe(*this, [this] { widgets.tr.SetActive(true); });
    widgets.Close.onClick.Subscribe(*this, [this] { widgets.tr.SetActive(false); });
    widgets.GoldButton.onClick.Subscribe(*this, [this] {
        targets.gm.scene.saveDataManager.AddDebugCoins(goldGiven);
        // The wallet saves its own amount at each change, which would otherwise wipe the grant out.
        targets.gm.Wallet().AddCurrency(CurrencyType::Gold, goldGiven);
    });
    widgets.skinsButton.onClick.Subscribe(
        *this, [this] { targets.gm.scene.skinManager.shopManager.DebugUnlockAllSkins(); });
    widgets.winLevel.onClick.Subscribe(*this, [this] {
        targets.gm.scene.fieldManager.KillAllTanksDebug();
        widgets.tr.SetActive(false);
    });
}

void DebugPanel::WireSwitches(const Settings& start) {
    // Given a name, like the next one, because it is used twice: as the action of its switch and
    // once directly for the start state.
    const auto setNoAds = [this](bool isOn) { targets.gm.scene.adMediationManager.ignoreAds = isOn; };
    const auto setFastReload = [this](bool isOn) { targets.gm.scene.Player.SetDebugFastReload(isOn); };
    widgets.EnableUI.Init([this](bool isOn) { targets.uICanvas.alpha = isOn ? 1 : unseenAlpha; },
                          start.enableUi);
    widgets.EnableNames.Init([this](bool isOn) { targets.nameCanvas.SetActive(isOn); }, start.enableNames);
    widgets.NoAds.Init(setNoAds, start.noAds1);
    widgets.FastReload.Init(setFastReload, start.fastReload);
    // Init sets only the look of a switch and does not call its action. Without these two calls a
    // switch that starts on would show as on while ads and reloading stayed as they were.
    setNoAds(start.noAds1);
    setFastReload(start.fastReload);
}

} // namespace game
