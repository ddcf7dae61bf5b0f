/*
 * Tests the upgrade tree and the missile shop, each built on a freshly launched garage and driven
 * by taps and ads. Each fixture's Open does the whole start: launch with some gold, build the
 * page, initialise it with the run's wallet and ads, then bring it up. A second Open in one test
 * replaces the run, so it shows what had already been stored when the first was cut off. The
 * pointers a fixture holds belong to the latest Open.
 */
#include "garage_fixture.h"

#include "garage/missiles/new_shop_container.h"
#include "garage/tree/upgrade_tree_container.h"
#include "scenes/garage/missile_shop.h"
#include "scenes/garage/upgrade_tree.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

// Stands in for the football countdown that SaveContainer::Execute takes as an argument. It
// reports itself unlocked with no time left and does nothing else.
struct IdleFootball : IFootBallCountDownManager {
    void Lock() override {}
    float Timer() const override { return 0; }
    bool IsUnlocked() const override { return true; }
    void StartFootballGame() override {}
    engine::DateTime TimerStartDateTime() const override { return engine::earliestDateTime; }
};

// The fixture passes itself to the tree as its analytics, so the names of the events sent land in
// `events`.
class UpgradeTreeTest : public test::GarageFixture, public IAnalytic {
protected:
    /// Starts on what the store holds; the run before it gets no notice, as in a crash.
    void Open(int gold) {
        LaunchWith(gold);
        Node& slot = engine::kit::Group(run->canvas, "slot", engine::Sized({240, 190}));
        tree = &BuildUpgradeTree(slot, run->canvas);
        // Init comes before Execute, since it connects the tree to the loader that `saves` owns.
        // emplace destroys the container of an earlier Open and makes a new one.
        tree->Init(run->wallet, run->ads.hub, saves.emplace().upgradeTreeLoader, *this);
        saves->Execute(*tree->upgradeTreeManager, football);
        badge = slot.Find("badge");
        Tap("upgrades");
    }

    void SendEvent(const std::string& name, const AnalyticParams&) override { events.push_back(name); }
    // The result is dereferenced without a check, so the index has to be that of a real node, 0 to
    // 32.
    Node& View(int index) const { return *run->canvas.Find(fmt::format("node_{}", index)); }
    float Sum(StatType stat) const { return tree->statManager.GetStat(stat); }

    /// The nodes that wear that look.
    std::vector<int> Looking(const char* look) const {
        std::vector<int> indices;
        // Goes through the nodes by index, so the result is in ascending order and can be compared
        // with ElementsAre.
        for (int i = 0; i < nodeCount; ++i)
            if (engine::IsShown(*View(i).Find(look)))
                indices.push_back(i);
        return indices;
    }

    static constexpr int nodeCount = 33;
    IdleFootball football;
    std::optional<SaveContainer> saves;
    UpgradeTreeContainer* tree = nullptr;
    Node* badge = nullptr;
    std::vector<std::string> events;
};

TEST_F(UpgradeTreeTest, GoldBuysOnlyAnAvailableNodeThatItCovers) {
    // One short of the 100 that node_0 costs. The badge shows all the same, and the tap buys
    // nothing.
    Open(99);
    EXPECT_TRUE(engine::IsShown(*badge));
    EXPECT_THAT(test::Texts(), IsSupersetOf({"HEALTH 5%", "RELOAD 10%", "250"}));
    Tap("node_0");
    EXPECT_THAT(Looking("purchased"), IsEmpty());

    Open(1000);
    // The first tap meets a node that is not available yet, the second buys node_0 for 100, and
    // the third finds it already bought. One charge and one event come of it.
    for (const char* name : {"node_1", "node_0", "node_0"})
        Tap(name);
    EXPECT_EQ(run->Gold(), 900);
    EXPECT_THAT(Looking("purchased"), ElementsAre(0));
    EXPECT_THAT(Looking("available"), ElementsAre(1));
    EXPECT_THAT(events, ElementsAre("Perk_Purchased"));
    EXPECT_THAT(test::Texts(), Contains("+5%"));
}

TEST_F(UpgradeTreeTest, AWatchedAdBuysItsNodeOnceAndACrashKeepsIt) {
    // The gold pays for node_0 at 100 and node_1 at 250. Nothing is left when node_3 asks for its
    // ad.
    Open(350);
    for (const char* name : {"node_0", "node_1", "node_3"})
        Tap(name);
    run->ads.Close(false);
    run->ads.closed.Raise(true, RewardedAdType::REVIVE);
    EXPECT_THAT(Looking("available"), ElementsAre(2, 3));

    Tap("node_3");
    run->ads.Close(true);
    // A second reward arrives with no node waiting. The sum has to stay at 0.1 and not become 0.2.
    run->ads.closed.Raise(true, RewardedAdType::NODE_UPGRADE);
    EXPECT_FLOAT_EQ(Sum(StatType::ReloadSpeed), 0.1f);

    // `events` belongs to the fixture and outlives the run. It is emptied to show that loading
    // bought nodes reports no purchase again.
    events.clear();
    Open(0);
    EXPECT_THAT(Looking("purchased"), ElementsAre(0, 1, 3));
    EXPECT_THAT(Looking("available"), ElementsAre(2, 4));
    EXPECT_FLOAT_EQ(Sum(StatType::ReloadSpeed), 0.1f);
    EXPECT_THAT(events, IsEmpty());
    // The tree opens scrolled so that the column of node_3, the furthest one bought, starts at the
    // left edge of the screen.
    EXPECT_NEAR(engine::RectOf(*View(3).Parent()).ScreenRect().min.x, 0, 1);
}

TEST_F(UpgradeTreeTest, TheWholeTreeAddsUp) {
    // This is the exact price of all nodes that cost gold, so the wallet ends at 0. A change to
    // one price has to be carried over here.
    Open(118450);
    // Goes in ascending order because a node opens once one before it is bought. Closing an ad
    // after each click completes the nodes that are paid by one.
    for (int i = 0; i < nodeCount; ++i) {
        View(i).Get<engine::Button>()->Click();
        run->ads.Close(true);
    }
    EXPECT_EQ(run->Gold(), 0);
    EXPECT_FALSE(engine::IsShown(*badge));
    const StatTable sums{{StatType::Health, 0.45f},    {StatType::ReloadSpeed, 0.4f},
                         {StatType::Damage, 0.4f},     {StatType::FireDistance, 0.3f},
                         {StatType::CritChance, 0.3f}, {StatType::CritDMG, 0.3f},
                         {StatType::Speed, 0.f}};
    for (const auto& [stat, sum] : sums)
        EXPECT_NEAR(Sum(stat), sum, 1e-5) << NameOf(stat);
    // The 33 nodes share 24 columns, and 8 and 9 stand in the same one.
    EXPECT_EQ(View(0).Parent()->Parent()->Children().size(), 24u);
    EXPECT_EQ(View(8).Parent(), View(9).Parent());
}

TEST_F(UpgradeTreeTest, AnOddRecordLeavesNoDeadEnd) {
    // Node 2 is recorded as bought though 0 and 1 are not, and node 6 as available on its own.
    // Buying 2 opens 4, node 6 stays open, and node 0 opens although its entry is 0.
    engine::Prefs().SetString("upgradeTree", R"({"unlockedItems": [0, 0, 2, 0, 0, 0, 1]})");
    Open(0);
    EXPECT_THAT(Looking("available"), ElementsAre(0, 4, 6));
}

class MissileShopTest : public test::GarageFixture {
protected:
    /// Starts on what the store holds; the run before it gets no notice, as in a crash.
    void Open(int gold) {
        LaunchWith(gold);
        shop = &BuildMissileShop(run->screen);
        shop->Init(run->wallet, run->ads.hub, run->shop.rewardCoinsCallback);
        Tap("category_missile");
    }

    MissleSkinType Equipped() const { return shop->missileManager->equippedMissileType(); }

    NewShopContainer* shop = nullptr;
};

TEST_F(MissileShopTest, GoldUnlocksAndEquipsASkinAndACrashKeepsIt) {
    Open(300);
    Tap("missile_pencil");
    // Pencil cannot be had for 300 gold, so the default stays equipped. The same gold then pays
    // for carrot and is used up.
    Tap("buy");
    EXPECT_EQ(Equipped(), MissleSkinType::_default);
    Tap("missile_carrot");
    Tap("buy");
    EXPECT_EQ(run->Gold(), 0);
    EXPECT_THAT(test::Texts(), Not(Contains("BUY")));

    Open(0);
    EXPECT_EQ(Equipped(), MissleSkinType::_1);
    // Tapping an owned skin equips it at once, without a button.
    Tap("missile_classic");
    EXPECT_EQ(Equipped(), MissleSkinType::_default);
    Tap("missile_carrot");
    EXPECT_EQ(Equipped(), MissleSkinType::_1);
}

TEST_F(MissileShopTest, OnlyAWatchedAdOfItsOwnUnlocksASkin) {
    Open(50);
    Tap("missile_fish");
    Tap("buy");
    run->ads.Close(false);
    // A reward of another kind is raised once the skin's own ad was closed early, and it must not
    // unlock the fish.
    run->ads.closed.Raise(true, RewardedAdType::NODE_UPGRADE);
    EXPECT_EQ(Equipped(), MissleSkinType::_default);

    Tap("buy");
    run->ads.Close(true);
    EXPECT_EQ(Equipped(), MissleSkinType::_2);
    EXPECT_EQ(run->Gold(), 50);
}

TEST_F(MissileShopTest, BackReturnsToTheGarageAndThePageReopensOnTheEquippedSkin) {
    Open(0);
    // Bee is looked at but not bought. When the page opens again it shows the equipped skin, so no
    // "BUY" remains.
    Tap("missile_bee");
    EXPECT_FALSE(engine::IsShown(run->screen.mainPage.GetNode()));
    Tap("back");
    Tap("category_missile");
    EXPECT_THAT(test::Texts(), Not(Contains("BUY")));
}

TEST_F(MissileShopTest, AnUnknownEquippedSkinFallsBackToTheFirst) {
    // The equipped id is one the shop does not know. Opening the page equips the first skin and
    // drops the id from the stored record as well.
    engine::Prefs().SetString("NewShopitems",
                              R"({"shopIds": ["missile_classic", "gone"], "missileEquipedId": "gone"})");
    Open(0);
    EXPECT_EQ(Equipped(), MissleSkinType::_default);
    EXPECT_THAT(engine::Prefs().GetString("NewShopitems"), Not(testing::HasSubstr("gone")));
}

} // namespace
} // namespace game
