/*
 * Runs the garage shop through purchases, upgrades, ad rewards, saved records, new leagues, the
 * badge, free gold and the bots' random parts, and checks the catalogue behind them. Requests go
 * in through run->Do, and a request paid by an ad takes effect when the test closes that ad as
 * watched. Launch starts again from the store, so what is checked after it has been saved and
 * loaded. Catalogue ids such as "scout" and "tubby" are written into the tests and have to keep
 * their type, league and place in the catalogue.
 */
#include "garage_fixture.h"

#include "garage/shop/upgrade_car_manager.h"
#include "scenes/garage/catalogue_file.h"

#include <gmock/gmock.h>

#include <set>

namespace game {
namespace {

using namespace std::chrono_literals;
using enum ShopActionType;
using testing::ElementsAre;
using testing::HasSubstr;
using Shop = test::GarageFixture;

TEST_F(Shop, APurchaseIsPaidOnceEquippedAndKept) {
    Launch();
    const int price = run->Item("tubby").price;
    // One gold short, so the purchase has to be refused.
    LaunchWith(price - 1);
    run->Do(Buy, "tubby");
    EXPECT_FALSE(run->Item("tubby").isUnlocked);

    // There is gold enough to pay twice, so exactly one price left over shows that the second
    // request for an owned part costs nothing.
    LaunchWith(2 * price);
    run->Do(Buy, "tubby");
    run->Do(Buy, "tubby");
    Launch();
    EXPECT_EQ(run->Gold(), price);
    EXPECT_TRUE(run->Item("tubby").isUnlocked && run->Item("tubby").isSelected);
    EXPECT_FALSE(run->Item("scout").isSelected);
    EXPECT_EQ(run->player.customizer.GetStat(StatType::Health), run->Part("tubby").stats[StatType::Health]);
}

TEST_F(Shop, UpgradesClimbThePriceCurveToTheCapAndReachTheVehicle) {
    LaunchWith(100'000);
    const int maxLevel = run->Part("scout").itemUpgradeData.maxlevel;
    const float maxHealth = test::HealthAt(run->Part("scout"), maxLevel);
    // The last round asks for an upgrade at the cap, which has to cost 0. The rounds before it pay
    // the price of the level they start from.
    for (int level = 1; level <= maxLevel; ++level) {
        const int gold = run->Gold();
        run->Do(Upgrade, "scout");
        EXPECT_EQ(gold - run->Gold(), level < maxLevel ? test::UpgradePrice(level) : 0) << level;
    }
    EXPECT_EQ(run->player.customizer.GetStat(StatType::Health), maxHealth);

    Launch();
    EXPECT_EQ(run->shop.upgradeCallbacks.canUpgrade(run->Part("scout")), UpgradeState::MaxLevel);
    EXPECT_EQ(run->player.customizer.GetStat(StatType::Health), maxHealth);
    // A body is asked for its Damage here. The call throws instead of returning a number that a
    // caller could take for a real maximum.
    EXPECT_THROW(run->shop.upgradeCallbacks.getMaxStat(run->Part("scout"), StatType::Damage),
                 std::invalid_argument);
}

TEST_F(Shop, APlayerShortOfGoldGetsOneUpgradeForAnAdInEachSession) {
    Launch();
    const auto state = [&] { return run->shop.upgradeCallbacks.canUpgrade(run->Part("popper")); };
    run->Do(UpgradeClaim, "popper");
    // An ad closed early leaves the offer open, so the same part can be asked for again at once.
    run->ads.Close(false);
    EXPECT_EQ(state(), UpgradeState::CanUpgradeReward);
    run->Do(UpgradeClaim, "popper");
    run->ads.Close(true);

    Launch();
    EXPECT_EQ(run->Part("popper").itemUpgradeData.level, 2);
    // The relaunch does not bring the ad upgrade back, because the session is told by the saved
    // count. AddSessionCount moves it on, and the offer returns.
    EXPECT_EQ(state(), UpgradeState::NotEnoughtMoney);
    run->save.gamePlaySaveCallbacks.AddSessionCount();
    EXPECT_EQ(state(), UpgradeState::CanUpgradeReward);
}

TEST_F(Shop, AColourCountsItsWatchedAdsAcrossRestarts) {
    // The count of watched ads goes 1, 1, 2, 3 with a relaunch before each ad. The assertion at
    // the top of the last round still finds the colour locked at 2.
    for (bool watched : {true, false, true, true}) {
        Launch();
        ASSERT_FALSE(run->Item("regatta").isUnlocked);
        run->Do(Claim, "regatta");
        run->ads.Close(watched);
    }
    Launch();
    EXPECT_TRUE(run->Item("regatta").isUnlocked && run->Item("regatta").isSelected);
}

TEST_F(Shop, OnePartOfEachTypeFromTheNextLeagueGoesForAnAd) {
    Launch();
    EXPECT_TRUE(run->shop.canBuyForReward(run->Item("rivet")));
    EXPECT_FALSE(run->shop.canBuyForReward(run->Item("slick")));
    // Claiming cog uses up the offer that rivet had. The one for kettle, a part of another type,
    // remains.
    run->Do(Claim, "cog");
    run->ads.Close(true);

    Launch();
    EXPECT_TRUE(run->Item("cog").isUnlocked && run->Item("cog").isSelected);
    EXPECT_FALSE(run->shop.canBuyForReward(run->Item("rivet")));
    EXPECT_TRUE(run->shop.canBuyForReward(run->Item("kettle")));
}

TEST_F(Shop, ARewardWithNoItemWaitingGrantsNothing) {
    using enum RewardedAdType;
    Launch();
    run->Do(Claim, "cherry");
    // Closing the ad early also has to forget the waiting item; otherwise one of the rewards
    // raised below could still grant it.
    run->ads.Close(false);
    // The record is taken after the ad is closed, so the comparison covers just the four rewards
    // that follow.
    const std::string record = engine::Prefs().GetString("ConsumableItems");
    for (RewardedAdType type : {BUY_COLOR_AD, BUY_MULTICOLOR_AD, UNLOCK_CAR_PART_AD, UPGRADE_CAR_PART_AD})
        run->ads.closed.Raise(true, type);
    EXPECT_EQ(engine::Prefs().GetString("ConsumableItems"), record);
}

TEST_F(Shop, TheLoadPassesOverUnknownIdsAndTakesBackPartsOfUnreachedLeagues) {
    // The record is written before the launch so that the load meets it. Its keys must be spelt
    // exactly like this, or tubby would not come out unlocked.
    engine::Prefs().SetString("ConsumableItems", R"({
        "cosumedItems": {"Body": ["gone", "tubby"], "Wheel": ["wagon", "halo"], "Canon": ["lost", "prism"]},
        "selecteditems": {"Body": "gone", "Wheel": "halo", "Canon": "prism"}})");
    Launch();
    // These are the parts the load falls back to when the selected one is unknown or taken back.
    // The record says nothing about colours, and sky is selected all the same.
    for (const char* id : {"scout", "wagon", "popper", "sky"})
        EXPECT_TRUE(run->Item(id).isUnlocked && run->Item(id).isSelected) << id;
    EXPECT_TRUE(run->Item("tubby").isUnlocked);
    EXPECT_FALSE(run->Item("halo").isUnlocked);
    // The unknown id is passed over but stays in the stored record.
    EXPECT_THAT(engine::Prefs().GetString("ConsumableItems"), HasSubstr("\"gone\""));
}

TEST_F(Shop, ANewLeagueBringsItsPartsOnceAndRelegationTakesNoneAway) {
    Launch();
    std::vector<std::size_t> announced;
    run->shop.onItemsAvailible.Subscribe(owner,
                                         [&](const auto& items) { announced.push_back(items.size()); });
    ShopManager& manager = run->skins.shopManager;
    run->leagues.AddLeagueDebug(true);
    EXPECT_THAT(manager.RequestPopUp(PopUpShowCondition::OnRankChanges),
                ElementsAre(PopupType::NEWPARTSUNLOCK));
    manager.OnPopupAction(PopupType::NEWPARTSUNLOCK, PopUpAction::Show);
    // These steps enter league 1 a second time and end in league 0. The nine parts were announced
    // on the first entry, so no further announcement may follow.
    for (bool up : {false, true, false})
        run->leagues.AddLeagueDebug(up);
    EXPECT_THAT(announced, ElementsAre(9));
    EXPECT_TRUE(manager.RequestPopUp(PopUpShowCondition::OnRankChanges).empty());

    Launch();
    // The player now stands in league 0, so kettle is available on account of the highest league
    // reached and not the present one.
    EXPECT_TRUE(run->Item("kettle").isAvailible);
    EXPECT_FALSE(run->Item("dart").isAvailible);
    EXPECT_EQ(run->skins.GetMaxdeaitLeague(), 1);
}

TEST_F(Shop, TheBadgeAsksForAnAffordableUpgradeOrALaterPart) {
    // 59 and 60 gold lie on either side of the least amount that lights the badge.
    LaunchWith(59);
    EXPECT_FALSE(run->shop.availibleSkins());
    LaunchWith(60);
    EXPECT_TRUE(run->shop.availibleSkins());

    LaunchWith(5000);
    for (int i = 0; i < 4; ++i)
        run->Do(Upgrade, "scout");
    // Scout has had its upgrades, so the badge still asks for a part to buy. Buying hauler and
    // upgrading it as often puts the badge out.
    EXPECT_TRUE(run->shop.availibleSkinsType(ItemType::Body));
    run->Do(Buy, "hauler");
    for (int i = 0; i < 4; ++i)
        run->Do(Upgrade, "hauler");
    EXPECT_FALSE(run->shop.availibleSkinsType(ItemType::Body));
}

TEST_F(Shop, FreeGoldLocksAtTheThirdClaimInARowAndTheLockSurvivesARestart) {
    const auto claim = [&] {
        run->shop.rewardCoinsCallback.TryGetreward();
        run->ads.Close(true);
        RunFrames(1);
    };
    const auto isOpen = [&] { return run->canvas.Find("free_gold")->Get<engine::Button>()->interactable; };
    Launch();
    // Two claims, then a pause of 20 minutes that ends the row. The two after it and the one after
    // the restart make three in a row, so the button locks at the fifth claim in all.
    claim();
    claim();
    platform.AdvanceClock(20min);
    RunFrames(1);
    claim();
    claim();
    EXPECT_TRUE(isOpen());
    Launch();
    claim();
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(run->Gold(), 5 * run->shop.rewardCoinsCallback.getRewardCount());

    // The lock lasts an hour: 50:30 of it leaves 9:30, and the frames run since the claim bring
    // the text down to "09:29". Ten more minutes pass its end.
    platform.AdvanceClock(50min + 30s);
    Launch();
    std::string timeLeft;
    run->shop.rewardCoinsCallback.onRewardTimeUpdate.Subscribe(owner,
                                                               [&](const auto& text) { timeLeft = text; });
    RunFrames(1);
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(timeLeft, "09:29");
    platform.AdvanceClock(10min);
    RunFrames(1);
    EXPECT_TRUE(isOpen());
}

TEST_F(Shop, BotsDrawFromThePlayersLeagueAndFewWearTwoColours) {
    // Sixty draws make it very unlikely that a part that can be drawn is missed. The set sorts the
    // ids, so the expected lists are in alphabetical order.
    const auto drawn = [&] {
        std::set<std::string> ids;
        for (int i = 0; i < 60; ++i)
            ids.insert(run->skins.GetRandomShopItem(ItemType::Body).id);
        return ids;
    };
    Launch();
    EXPECT_THAT(drawn(), ElementsAre("tubby"));
    // Before the level is set, tubby is the one body drawn; from level 0 on, the draw covers
    // three.
    run->save.gamePlaySaveCallbacks.SetLvl(0);
    EXPECT_THAT(drawn(), ElementsAre("hauler", "scout", "tubby"));
    run->leagues.AddCups(10'000);
    EXPECT_THAT(drawn(), ElementsAre("geode", "saucer"));

    std::set<int> doubleColorCounts;
    // OnLevelLoad starts a new allowance for each level, and colours from index 8 on count as
    // double. Over 40 levels the counts 1, 2 and 3 all have to turn up, and no other.
    for (int level = 0; level < 40; ++level) {
        run->skins.OnLevelLoad();
        int count = 0;
        for (int bot = 0; bot < 40; ++bot)
            count += run->skins.items.GetIndexOfItem(run->skins.GetRandomShopItem(ItemType::Color)) >= 8;
        doubleColorCounts.insert(count);
    }
    EXPECT_THAT(doubleColorCounts, ElementsAre(1, 2, 3));
}

TEST_F(Shop, ThreeToFiveHitsKillAnEqualVehicleInEveryLeague) {
    Launch();
    for (CarItem* part : run->skins.items.CarItems()) {
        if (part->itemType != ItemType::Body)
            continue;
        for (CarItem* canon : run->skins.items.CarItems()) {
            if (canon->itemType != ItemType::Canon || canon->LeagueToUnlock != part->LeagueToUnlock)
                continue;
            const auto& maxStat = run->shop.upgradeCallbacks.getMaxStat;
            // Compares fresh parts first and then fully upgraded ones. A ratio of exactly 2 would
            // kill with the second hit, hence the strict lower bound, while 2.1 takes three hits
            // and exactly 5 takes five.
            for (float hits : {part->stats[StatType::Health] / canon->stats[StatType::Damage],
                               maxStat(*part, StatType::Health) / maxStat(*canon, StatType::Damage)})
                EXPECT_TRUE(hits > 2 && hits <= 5) << canon->id << " against " << part->id << ": " << hits;
        }
    }
}

TEST_F(Shop, ACatalogueThatBreaksAConventionIsRefusedByEntry) {
    const struct {
        std::string good, bad, named;
    } cases[] = {
        {R"("kettle", "league": "Copper")", R"("kettle", "league": "Silver")", "kettle"},
        {R"("id": "wagon")", R"("id": "roller")", "roller"},
        {R"("trim": "#bfe4ff")", R"("second": "#bfe4ff")", "sky"},
        {R"("Venom", "league": "Wood")", R"("Venom", "league": "Gold")", "venom"},
    };
    for (const auto& [good, bad, named] : cases) {
        // The text is read anew for each case so that one broken entry does not carry over into
        // the next. If `good` is no longer in the catalogue, find returns npos and replace throws,
        // so an outdated case fails loudly.
        std::string text = engine::ReadAsset("data/catalogue.json");
        text.replace(text.find(good), good.size(), bad);
        EXPECT_THAT([&] { ReadCatalogue(engine::Data::Parse(text, "catalogue.json")); },
                    testing::ThrowsMessage<engine::AssetError>(HasSubstr(named)));
    }
}

} // namespace
} // namespace game
