#include "app/debug/debug_panel.h"

#include "app/debug/debug_button.h"
#include "contracts/currency.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "garage/leagues/league_manager.h"
#include "garage/shop/shop_manager.h"
#include "match/field_manager.h"
#include "services/ads/ad_mediation_manager.h"
#include "vehicles/vehicle.h"

namespace game {
namespace {

constexpr int cupsGiven = 20;
constexpr int cupsTaken = 4;
constexpr int goldGiven = 100000;

} // namespace

DebugPanel::DebugPanel(const Widgets& widgets, const DebugTargets& targets, const Settings& settings)
    : widgets(widgets), targets(targets) {
    WireLadder();
    if (!settings.enable)
        return;
    WireCheats();
    WireSwitches(settings);
    widgets.tr.SetActive(false);
}

void DebugPanel::WireLadder() {
    LeagueManager& ladder = targets.leagueManager;
    widgets.AddCups.onClick.Subscribe(*this, [&ladder] { ladder.AddCups(cupsGiven); });
    widgets.RemoveCups.onClick.Subscribe(*this, [&ladder] { ladder.AddCups(-cupsTaken); });
    widgets.AddDiv.onClick.Subscribe(*this, [&ladder] { ladder.AddDivisionDebug(true); });
    widgets.RemoveDiv.onClick.Subscribe(*this, [&ladder] { ladder.AddDivisionDebug(false); });
    widgets.AddLeague.onClick.Subscribe(*this, [&ladder] { ladder.AddLeagueDebug(true); });
    widgets.RemoveLeague.onClick.Subscribe(*this, [&ladder] { ladder.AddLeagueDebug(false); });
}

void DebugPanel::WireCheats() {
    widgets.Open.onClick.Subscribe(*this, [this] { widgets.tr.SetActive(true); });
    widgets.Close.onClick.Subscribe(*this, [this] { widgets.tr.SetActive(false); });
    // The wallet saves it. Gold put straight into the save would be overwritten by the wallet's next change.
    widgets.GoldButton.onClick.Subscribe(
        *this, [this] { targets.wallet.AddCurrency(CurrencyType::Gold, goldGiven); });
    widgets.skinsButton.onClick.Subscribe(*this, [this] { targets.shopManager.DebugUnlockAllSkins(); });
    widgets.winLevel.onClick.Subscribe(*this, [this] {
        targets.fieldManager.KillAllTanksDebug();
        widgets.tr.SetActive(false);
    });
}

void DebugPanel::WireSwitches(const Settings& start) {
    const auto setNoAds = [this](bool isOn) { targets.adMediationManager.ignoreAds = isOn; };
    const auto setFastReload = [this](bool isOn) { targets.playerVeh.SetDebugFastReload(isOn); };
    widgets.EnableUI.Init([this](bool isOn) { targets.uICanvas.alpha = isOn ? 1 : 0; }, start.enableUi);
    widgets.EnableNames.Init([this](bool isOn) { targets.nameCanvas.SetActive(isOn); }, start.enableNames);
    widgets.NoAds.Init(setNoAds, start.noAds1);
    widgets.FastReload.Init(setFastReload, start.fastReload);
    setNoAds(start.noAds1);
    setFastReload(start.fastReload);
}

} // namespace game
