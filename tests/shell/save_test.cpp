#include "engine/scene/node.h"
#include "shell/currency_manager.h"
#include "shell/save/new_shop_save.h"
#include "shell/save/save_container.h"
#include "shell/save/save_data_manager.h"
#include "support/engine_test.h"

#include <algorithm>
#include <climits>
#include <map>
#include <variant>

namespace game {

namespace {

using namespace std::chrono_literals;
using engine::Prefs;

using Value = std::variant<int, std::string>;
using Store = std::map<std::string, Value>;

const DefaultParts defaultParts{
    {ItemType::Body, "b0"}, {ItemType::Wheel, "w0"}, {ItemType::Canon, "c0"}, {ItemType::Color, "k0"}};

// The time on the simulated clock when a test starts, as month, day and year. Stamps written
// during a first load must equal it.
const std::string now = "06/02/2025 12:00:00";
const std::string newGarage =
    R"({"cosumedItems":{"Body":["b0"],"Wheel":["w0"],"Canon":["c0"],"Color":["k0"]},)"
    R"("selecteditems":{"Body":"b0","Wheel":"w0","Canon":"c0","Color":"k0"},)"
    R"("availibleItems":{"Body":[],"Wheel":[],"Canon":[],"Color":[]},"itemsUpgrades":{},"itemsRVCount":{},)"
    R"("rewardedUpgradeItemsDelay":[],"rewardedUnlockItems":{"Body":[],"Wheel":[],"Canon":[],"Color":[]}})";
// The upgrades list w0 before b1 on purpose of the comparison: a round trip must keep this order
// and not sort the keys.
const std::string usedGarage =
    R"({"cosumedItems":{"Body":["b0","b1"],"Wheel":["w0"],"Canon":["c0"],"Color":["k0"]},)"
    R"("selecteditems":{"Body":"b1","Wheel":"w0","Canon":"c0","Color":"k0"},)"
    R"("availibleItems":{"Body":[],"Wheel":["w1"],"Canon":[],"Color":[]},"itemsUpgrades":{"w0":2,"b1":3},)"
    R"("itemsRVCount":{"c2":1},"rewardedUpgradeItemsDelay":["w0"],)"
    R"("rewardedUnlockItems":{"Body":[],"Wheel":[],"Canon":[1],"Color":[]}})";

// LaunchTimer and SaveTimeDateTime are written with these fixed values whatever the state of the
// countdown. Only SaveTime carries information.
std::string FootballText(const std::string& start) {
    return "{\n  \"LaunchTimer\": 0.0,\n  \"SaveTimeDateTime\": \"0001-01-01T00:00:00\",\n  \"SaveTime\": "
           "\"" +
           start + "\"\n}";
}

/// A player some way into the game, with nothing at its default.
const Store veteran{
    {"lvl", 12},
    {"PlayerName", "Zoë"},
    {"coins", 840},
    {"TutorialCount", 7},
    {"sessionCount", 15},
    {"LeagueTutorialShowed", 1},
    {"freeRevive", 0},
    {"RewardResetCoinTime", "05/30/2025 23:59:01"},
    {"RewardCoinsOpenCount", 2},
    {"RewardCoinTime", "02/29/2024 08:05:00"},
    {"ConsumableItems", usedGarage},
    {"RateUsComplete", 1},
    {"RateUsDelayTime", "12/31/2024 00:00:59"},
    {"Cups", 310},
    {"TeamMode", 1},
    {"MaxLeague", 2},
    {"MaxCups", 355},
    {"controlType", 0},
    {"Vibration", 0},
    {"Sound", 0},
    {"SkillInventory", R"({"capacity":{"Shield":2}})"},
    {"upgradeTree", "{\n  \"unlockedItems\": [\n    2,\n    1,\n    0\n  ]\n}"},
    {"FottBallLaunchTimer", FootballText("2025-06-02T11:58:20.0000000Z")},
    {"NewShopitems", "{\n  \"shopIds\": [\n    \"m0\",\n    \"m2\"\n  ],\n  \"missileEquipedId\": \"m2\"\n}"},
};

void Put(const Store& store) {
    for (const auto& [key, value] : store) {
        if (const int* number = std::get_if<int>(&value))
            Prefs().SetInt(key, *number);
        else
            Prefs().SetString(key, std::get<std::string>(value));
    }
}

// A missing key is not an integer either and comes back as the text "(missing)". As the variant
// keeps numbers and texts apart, 7 stored as text does not equal the number 7.
Value Stored(const std::string& key) {
    return Prefs().IsInt(key) ? Value(Prefs().GetInt(key)) : Value(Prefs().GetString(key, "(missing)"));
}

// Looks at the listed keys only. Others may be present without failing the test.
void ExpectStored(const Store& expected) {
    for (const auto& [key, value] : expected)
        EXPECT_EQ(Stored(key), value) << key;
}

struct Tree : IUpgradeTreeManager {
    std::vector<NodeState> GetUnlockedNodes() const override { return nodes; }
    // Saving has to manage with the node states, so a call for the last node fails loudly.
    IUpgradeNode& LastNode() const override { throw std::logic_error("not saved"); }

    std::vector<NodeState> nodes;
};

struct Countdown : IFootBallCountDownManager {
    void Lock() override {}
    float Timer() const override { return 0; }
    bool IsUnlocked() const override { return true; }
    void StartFootballGame() override {}
    engine::DateTime TimerStartDateTime() const override { return start; }

    engine::DateTime start;
};

struct Missile : INewShopItem {
    explicit Missile(std::string id) : id(std::move(id)) {}
    Picture Icon() const override { return {}; }
    int Price() const override { return 0; }
    bool IsReward() const override { return false; }
    const std::string& Name() const override { return id; }
    const std::string& ID() const override { return id; }

    std::string id;
};

struct MissileShop : INewShopModel {
    const std::vector<INewShopItem*>& items() const override { return list; }
    INewShopItem& equippedItem() const override { return *equipped; }
    void SelectItem(INewShopItem& item) override {
        // The field is set before the event is raised, so a listener that asks for the equipped
        // item gets the new one.
        equipped = &item;
        OnItemEquipped.Raise(item);
    }

    Missile m0{"m0"}, m1{"m1"}, m2{"m2"};
    // Holds the addresses of the members above, so a copy of the shop would still point into the
    // original.
    std::vector<INewShopItem*> list{&m0, &m1, &m2};
    INewShopItem* equipped = &m0;
};

/// One run of the game as far as saving goes, wired as the composition root does it.
struct Session {
    void Load() {
        manager.LoadData();
        // The loaded states go into the tree and the countdown before Execute takes them over.
        // Otherwise a later save would write their empty initial values over the player's.
        tree.nodes = container.upgradeTreeLoader.data().unlockedItems;
        countdown.start = container.footBallTimerLoader.data().SaveTimeDateTime;
        container.Execute(tree, countdown);
        for (INewShopItem* item : shop.list) {
            item->IsUnlkocked = std::ranges::count(shopSave.Loaded().shopIds, item->ID()) > 0;
            // Sets the field directly, so that restoring the item raises no event. An unknown id
            // leaves m0 equipped.
            if (item->ID() == shopSave.Loaded().missileEquipedId)
                shop.equipped = item;
        }
        // Comes last, when the shop already matches the stored record.
        shopSave.StartSaving(shop);
    }

    void SaveAll() {
        save.skinSaveCallbacks.SaveSkinData();
        shopSave.Manager().Save();
        // Skins and shop have save calls of their own. The pause brings about what is written when
        // the application is put aside, and it is lifted at once.
        engine::Engine::Instance().SetPaused(true);
        engine::Engine::Instance().SetPaused(false);
    }

    SaveDataManager& manager = engine::SceneRoot().Add<SaveDataManager>(defaultParts);
    // The callback uses wallet, which is built after this member. It must not run before LoadData,
    // when the session is complete.
    SaveDataCallbacks& save = manager.Init([this] { wallet.OnDataLoaded(); });
    CurrencyManager wallet{save};
    Tree tree;
    Countdown countdown;
    MissileShop shop;
    SaveContainer container;
    NewShopSave shopSave{"m0"};
};

using Saving = test::EngineTest;

TEST_F(Saving, FirstRunWritesTheDefaults) {
    Session session;
    session.Load();
    ExpectStored({{"lvl", -1},
                  {"coins", 0},
                  {"sessionCount", -1},
                  {"RewardCoinsOpenCount", 0},
                  {"RateUsComplete", 0},
                  {"Cups", 0},
                  {"TeamMode", 0},
                  {"MaxLeague", -1},
                  {"MaxCups", 0},
                  {"controlType", 1},
                  {"Vibration", 1},
                  {"Sound", 1},
                  {"freeRevive", 1},
                  {"RewardResetCoinTime", now},
                  {"RewardCoinTime", now},
                  {"RateUsDelayTime", now},
                  {"ConsumableItems", newGarage}});
    // These keys stay absent until something sets them. The getter supplies the name "Player"
    // meanwhile.
    for (const char* key :
         {"PlayerName", "TutorialCount", "LeagueTutorialShowed", "AdTicket", "SkillInventory"})
        EXPECT_FALSE(Prefs().HasKey(key)) << key;
    EXPECT_EQ(session.save.gamePlaySaveCallbacks.PlayerName(), "Player");
    EXPECT_EQ(session.save.gamePlaySaveCallbacks.rewardSaveCallbacks.RewardTime(), engine::earliestDateTime);
    EXPECT_EQ(session.container.footBallTimerLoader.data().LaunchTimer, 0);

    session.SaveAll();
    ExpectStored(
        {{"FottBallLaunchTimer", FootballText("2025-06-02T11:50:00.0000000Z")},
         {"NewShopitems", "{\n  \"shopIds\": [\n    \"m0\"\n  ],\n  \"missileEquipedId\": \"m0\"\n}"}});
}

TEST_F(Saving, LaterRunReadsEverythingAndWritesItBackUnchanged) {
    Put(veteran);
    Session session;
    session.Load();
    EXPECT_EQ(session.wallet.GetCurrencyCount(CurrencyType::Gold), 840);
    EXPECT_EQ(session.save.gamePlaySaveCallbacks.PlayerName(), "Zoë");
    EXPECT_EQ(session.save.rateSaveCallbacks.RateUsDelayTime(), std::chrono::sys_days{2024y / 12 / 31} + 59s);
    EXPECT_EQ(session.save.skillInventoryData->capacity.at(SkillType::Shield), 2);
    // The countdown started at 11:58:20 and it is 12:00:00, so 100 of its 600 s have passed.
    EXPECT_EQ(session.container.footBallTimerLoader.data().LaunchTimer, 500);
    session.SaveAll();
    ExpectStored(veteran);
}

TEST_F(Saving, DamagedValueIsSetAsideAndAllOthersAreKept) {
    // The texts are cut off, have a wrong type, lack a field, are not valid UTF-8, or hold
    // something that is no date or number, such as 30 February.
    const std::pair<std::string, std::string> cases[]{
        {"ConsumableItems", usedGarage.substr(0, 90)},
        {"ConsumableItems", R"({"cosumedItems":{"Body":"b1"}})"},
        {"ConsumableItems", R"({"itemsUpgrades":{"b1":"three"}})"},
        {"ConsumableItems", "null"},
        {"SkillInventory", R"({"capacity":[1]})"},
        {"upgradeTree", "[2,1,0]"},
        {"upgradeTree", R"({"unlockedItems":[2,{}]})"},
        {"FottBallLaunchTimer", "{}"},
        {"FottBallLaunchTimer", FootballText("2025-06-02 11:58")},
        {"NewShopitems", R"({"shopIds":[1,2]})"},
        {"NewShopitems", "\xff\xfe"},
        {"RewardCoinTime", "02/30/2025 10:00:00"},
        {"RateUsDelayTime", "yesterday"},
        {"coins", "lots"},
    };
    // SkillInventory is missing here because a load does not write it: the damaged text stays
    // under its own key as well as in the copy.
    const Store defaults{
        {"ConsumableItems", newGarage},
        {"upgradeTree", "{\n  \"unlockedItems\": []\n}"},
        {"FottBallLaunchTimer", FootballText("2025-06-02T11:50:00.0000000Z")},
        {"NewShopitems", "{\n  \"shopIds\": [\n    \"m0\"\n  ],\n  \"missileEquipedId\": \"m0\"\n}"},
        {"RewardCoinTime", now},
        {"RateUsDelayTime", now},
        {"coins", 0},
    };
    for (const auto& [key, text] : cases) {
        SCOPED_TRACE(key + " = " + text);
        Store store = veteran;
        store[key] = text;
        // The preferences are kept from pass to pass. The veteran's values overwrite what the last
        // pass changed, and a new damaged text must replace an older copy under the same key.
        Put(store);
        Session session;
        session.Load();
        session.SaveAll();

        // The original text is preserved under the key with .damaged added, while the other keys
        // keep the veteran's values.
        store[key + ".damaged"] = text;
        if (defaults.contains(key))
            store[key] = defaults.at(key);
        ExpectStored(store);
    }
}

TEST_F(Saving, NumbersAreBroughtIntoRange) {
    Put({{"lvl", INT_MAX},
         {"sessionCount", INT_MAX},
         {"coins", -5},
         {"Cups", -40},
         {"MaxLeague", 9},
         {"controlType", -7},
         {"upgradeTree", R"({"unlockedItems":[2,7,-1]})"}});
    Session session;
    session.Load();
    session.save.gamePlaySaveCallbacks.AddSessionCount();
    // The limit leaves room for counting on: the session count is first cut to maxStoredCounter
    // and then raised by one without overflow. The control type of -7 becomes the default 1,
    // although 0 is a valid value too.
    ExpectStored({{"lvl", maxStoredCounter},
                  {"sessionCount", maxStoredCounter + 1},
                  {"coins", 0},
                  {"Cups", 0},
                  {"MaxLeague", 4},
                  {"controlType", 1}});
    // The unknown states 7 and -1 become Locked in their places, so the states after them do not
    // shift.
    EXPECT_EQ(session.tree.nodes, (std::vector{NodeState::Purchased, NodeState::Locked, NodeState::Locked}));
}

TEST_F(Saving, OlderStoreIsCompleted) {
    Put({{"lvl", 4},
         {"Cups", 60},
         {"ConsumableItems",
          R"({"cosumedItems":{"Body":["b1"],"Wheel":[]},"selecteditems":{"Body":"b1"},"x":1})"}});
    Session session;
    session.Load();
    // Missing values are derived where possible: the session count from the level of 4, and the
    // most cups from the present 60.
    ExpectStored({{"sessionCount", 4}, {"TutorialCount", 10}, {"freeRevive", 0}, {"MaxCups", 60}});

    // Body owns b1 and is not given b0 again, whereas the empty Wheel and the missing parts get
    // their defaults. The unknown field x is ignored. Adding b1 twice must leave a single entry,
    // or the texts would differ.
    SkinData expected(defaultParts);
    expected.RemoveSkin(ItemType::Body, "b0");
    expected.AddSkin(ItemType::Body, "b1");
    expected.AddSkin(ItemType::Body, "b1");
    EXPECT_EQ(expected.SetSelectedDefault(ItemType::Body), "b1");
    const DataSerializer<SkinData> serializer;
    EXPECT_EQ(serializer.Serialize(session.save.skinSaveCallbacks.skinData), serializer.Serialize(expected));
}

TEST_F(Saving, ReturnToTheLobbyFreesAdUpgradesAndEndsTheFreeRevive) {
    Put({{"sessionCount", 1}, {"ConsumableItems", usedGarage}});
    Session session;
    session.Load();
    // Loading alone must change neither value. The change comes with the next session count and is
    // stored at once.
    ExpectStored({{"freeRevive", 1}, {"ConsumableItems", usedGarage}});
    session.save.gamePlaySaveCallbacks.AddSessionCount();
    ExpectStored({{"freeRevive", 0}});
    EXPECT_NE(Prefs().GetString("ConsumableItems").find(R"("rewardedUpgradeItemsDelay":[])"),
              std::string::npos);
}

TEST_F(Saving, RecordsAreWrittenAtPurchasesButNeverBeforeTheLoad) {
    Session session;
    // Losing the focus and an explicit save are both moments for writing. Before the load they
    // must write nothing, as empty records would replace the player's.
    runtime.SetFocused(false);
    session.shopSave.Manager().Save();
    ExpectStored({{"upgradeTree", "(missing)"}, {"NewShopitems", "(missing)"}});

    session.Load();
    session.tree.nodes = {NodeState::Purchased, NodeState::Availible, NodeState::Locked};
    session.tree.HaveNewItems.Raise(true);
    session.shop.m2.IsUnlkocked = true;
    session.shop.SelectItem(session.shop.m2);
    // The event of the tree and the choice in the shop were each enough to write their record,
    // without a pause or SaveAll.
    ExpectStored({*veteran.find("upgradeTree"), *veteran.find("NewShopitems")});

    // A tick is 100 ns, so 1234567 ticks give the fraction .1234567 and show that no digit is
    // lost.
    session.countdown.start = platform.UtcNow() + engine::Ticks{1234567};
    runtime.Quit();
    ExpectStored({{"FottBallLaunchTimer", FootballText("2025-06-02T12:00:00.1234567Z")}});
}

TEST_F(Saving, SkillInventoryStoresItselfAtOnce) {
    SkillInventoryData inventory({{SkillType::Rocket, 3}});
    inventory.SetCapacity(SkillType::Shield, 1);
    // The whole inventory is written, including the Rocket entry from the constructor, and no
    // Session is needed.
    ExpectStored({{"SkillInventory", R"({"capacity":{"Rocket":3,"Shield":1}})"}});
}

TEST_F(Saving, WalletClampsAndKeepsTheSavedGoldThroughAnEarlyChange) {
    Put({{"coins", 25}});
    Session session;
    CurrencyManager& wallet = session.wallet;
    wallet.AddCurrency(CurrencyType::Gold, 5);
    // The early change may not reach the store, where it would replace the 25. It is kept and
    // added at the load, giving 30.
    ExpectStored({{"coins", 25}});
    session.Load();
    ExpectStored({{"coins", 30}});
    EXPECT_TRUE(wallet.IsEnought(CurrencyType::Gold, 30));
    EXPECT_FALSE(wallet.IsEnought(CurrencyType::Gold, 31));

    // Starting from 30, taking 100 stops at 0, and adding 7 gives 7. Adding INT_MAX to that stays
    // at INT_MAX instead of overflowing, and INT_MIN brings it back to 0.
    for (const auto& [change, amount] : {std::pair{-100, 0}, {7, 7}, {INT_MAX, INT_MAX}, {INT_MIN, 0}}) {
        wallet.AddCurrency(CurrencyType::Gold, change);
        ExpectStored({{"coins", amount}});
    }
    wallet.AddCurrency(CurrencyType::AdTicket, 2);
    // Tickets have a key of their own, so the gold stays at 0.
    ExpectStored({{"AdTicket", 2}, {"coins", 0}});
}

} // namespace

} // namespace game
