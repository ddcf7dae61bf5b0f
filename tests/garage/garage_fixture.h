/*
 * Builds a complete garage on the shipped data for tests that buy, upgrade and restart. GarageRun
 * creates the managers and the screen, loads the stored data into them and opens the shop; its
 * members give tests direct access to each part. GarageFixture holds one run at a time and
 * replaces it on Launch, so what a test stored in the preferences is what the next run starts
 * from.
 */
#pragma once

#include "contracts/analytics.h"
#include "engine/ui/inspection.h"
#include "engine/ui/kit.h"
#include "garage/leagues/league_manager.h"
#include "garage/shop/shop_manager.h"
#include "garage/shop/skin_manager.h"
#include "garage/shop/views/ui_shop.h"
#include "scenes/garage/catalogue_file.h"
#include "scenes/garage/garage_screen.h"
#include "scenes/garage/managers.h"
#include "scenes/vehicles/player_vehicle.h"
#include "shell/currency_manager.h"
#include "shell/save/save_data_callbacks.h"
#include "support/engine_test.h"
#include "support/manual_ads.h"
#include "support/recorded_analytics.h"
#include "support/tap.h"

namespace test {

/// What the shipped catalogue asks for the next level of a part of the first league.
inline int UpgradePrice(int level) {
    const engine::Data curve = game::CatalogueFile()["upgradePrices"]["Wood"];
    // Level 0 costs the base price, and each level multiplies it by the growth once more. The
    // fraction is cut off: a base of 10 and a growth of 1.5 give 22 at level 2.
    return static_cast<int>(curve["base"].Float() * std::pow(curve["growth"].Float(), level));
}

/// The health of a body of the first league at that level.
inline float HealthAt(const game::CarItem& body, int level) {
    const float step = game::CatalogueFile()["Body"]["stepByLeague"].Items().front().Float();
    // Level 1 is the starting value itself, so level 3 adds two steps.
    return body.startStats.at(game::StatType::Health) + step * static_cast<float>(level - 1);
}

/// One run of the ladder, the garage and its screen on the shipped data, loaded from the platform's store.
struct GarageRun {
    GarageRun() {
        screen.uiShop.Init(
            leagueHub, shop, skinHub, [this] { screen.uiShop.OpenShop(false); }, [] {});
        wallet.OnCurrencyChange.Subscribe(root,
                                          [this](game::CurrencyType, int) { screen.uiShop.UpdateAllInfo(); });
        player.customizer.Init({}, {}, [] {});
        // The save is loaded before the leagues, the shop and the wallet are told that their data
        // is there. The shop opens last, when all of them are filled.
        save.LoadData();
        leagues.OnDataLoaded();
        skins.shopManager.OnLoadData();
        wallet.OnDataLoaded();
        screen.uiShop.OpenShop(true);
    }
    // Runs before the members are destroyed, so the nodes go while the save, wallet and analytics
    // given to them still exist.
    ~GarageRun() { root.Destroy(); }

    int Gold() const { return wallet.GetCurrencyCount(game::CurrencyType::Gold); }
    game::RankInfo Rank() const { return leagueHub.getPlayerRank().rank; }
    game::ShopItem& Item(const std::string& id) const {
        for (game::ShopItem* item : skins.items.All())
            if (item->id == id)
                return *item;
        throw std::out_of_range(id);
    }
    // Throws std::bad_cast if the item exists but is not a car part.
    game::CarItem& Part(const std::string& id) const { return dynamic_cast<game::CarItem&>(Item(id)); }
    void Do(game::ShopActionType action, const std::string& id) const { shop.shopAction(action, Item(id)); }

    // The order of these members is the order of construction, and later ones use earlier ones:
    // the save needs the default ids from skins, and the wallet needs the save.
    engine::Node& root = engine::SceneRoot().AddChild("run");
    engine::Node& canvas = engine::kit::Screen(root, "canvas", 0);
    ManualAds ads;
    RecordedAnalytics analytics;
    game::Vehicle& player =
        game::BuildPlayerVehicle(root, engine::kit::Layer(canvas, "sticks").GetNode()).vehicle;
    game::LeagueManager& leagues = game::BuildLeagueManager(root);
    game::SkinManager& skins = game::BuildSkinManager(root, player);
    game::SaveDataCallbacks save{skins.items.DefaultIds()};
    game::CurrencyManager wallet{save};
    game::LeagueCallbacks& leagueHub = leagues.Init(analytics, save);
    game::SkinCallbacks& skinHub = skins.Init(leagueHub, ads.hub, save, wallet);
    game::ShopCallbacks& shop = skinHub.shopCallbacks;
    game::GarageScreen screen = game::BuildGarageScreen(canvas);
};

class GarageFixture : public EngineTest {
protected:
    /// Also restarts: only the store outlives a run.
    void Launch() {
        // Destroys the previous run before it builds the new one, so two never share the scene.
        run.emplace();
        // Nothing here plays a match.
        run->player.GetNode().SetActive(false);
    }
    void LaunchWith(int gold, int cups = 0) {
        // Written before Launch, because the run loads its data while it is being constructed.
        engine::Prefs().SetInt("coins", gold);
        engine::Prefs().SetInt("Cups", cups);
        Launch();
    }

    void Tap(const std::string& name) {
        // Lets pending changes to the screen settle before the button is looked up; the two frames
        // after the press let its effects show.
        RunFrames(1);
        EXPECT_TRUE(PressButton(name)) << name << " cannot be pressed";
        RunFrames(2);
    }

    std::optional<GarageRun> run;
};

} // namespace test
