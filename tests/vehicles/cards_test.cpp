/*
 * Tests what the player can be offered around a match, namely reward cards, heals, extra ammo,
 * double fire and skills, mostly by pressing the buttons as a user would. Offers puts the car on
 * an island and holds an advert open until the test closes it, watched to the end or not. CardRow
 * adds the complete row of cards, while CardModel drives the deck classes directly. Cards, skills
 * and gun share the player's projectile loader, so a choice is checked by looking at the loader or
 * at the next shot.
 */
#include "engine/core/data.h"
#include "engine/ui/kit.h"
#include "scenes/cards/battle_cards.h"
#include "scenes/cards/card_file.h"
#include "scenes/cards/legacy/skill_panels.h"
#include "scenes/cards/offer_buttons.h"
#include "support/manual_ads.h"
#include "support/tap.h"
#include "vehicles/arena.h"
#include "vehicles/boosters/double_fire_controller.h"
#include "vehicles/cards/battle_card_deck.h"
#include "vehicles/cards/deck_global_manager.h"
#include "vehicles/cards/legacy/tutorial_deck_analyzer.h"

#include <set>

namespace game {
namespace {

using namespace engine::kit;
using test::Sees;
using Names = std::vector<std::string>;

/// The player on an island, under a screen for the buttons being tested.
class Offers : public Arena {
protected:
    // The oval's top is at -10 + 8 = -2, so the car starts just above it and settles. It can't be
    // dug, so repeated shots leave the ground as it was.
    Offers() {
        AddOval({0, -10}, {20, 8}, false);
        Start({0, 0});
    }

    // The result tells whether the button could be pressed, which is how tests check that an offer
    // is shown or gone. The frames around the press let the screen catch up before and after it.
    bool Tap(const std::string& nodeName) {
        RunFrames(1);
        const bool reached = test::PressButton(nodeName);
        RunFrames(2);
        return reached;
    }

    // A false toTheEnd closes the advert early, which must earn nothing. A failed ASSERT here
    // leaves this helper but not the calling test.
    void TapAndWatch(const std::string& nodeName, RewardedAdType expected, bool toTheEnd = true) {
        ASSERT_TRUE(Tap(nodeName));
        ASSERT_EQ(adHub.showing, expected);
        adHub.Close(toTheEnd);
    }

    test::ManualAds adHub;
    Node& screen = Screen(engine::SceneRoot(), "offers", 1);
    Node& slot = Group(screen, "slot", At(Anchor::Bottom, {0, 24}, {800, 190}));
    VehicleProjectileLoaderManager inventory{*player.skills.loader};
    FxHitManager hits{effects};
};

class CardRow : public Offers {
protected:
    CardRow() {
        cards.Init(adHub.hub, inventory, player.skills.launchersList, car, hits);
        cards.AssignDeck(true);
    }

    /// From left to right, once they have popped in.
    Names Row() {
        RunSeconds(0.6f);
        Names names;
        for (const auto& button : engine::inspection::VisibleButtons())
            names.push_back(button.nodeName);
        return names;
    }

    // The damage is the gap to the wanted value: from 100, HurtTo(60) deals 40. A fresh PlayerInfo
    // makes the attacker someone other than the player.
    void HurtTo(float hp) {
        RunSeconds(0.2f);
        car.GetDamageExplosion(std::make_shared<PlayerInfo>(), {0, 0}, car.CurrentStats().hp - hp);
    }

    const Names freshRow{"card_rocket", "reward_cards"};
    BattleCardsRoot& cards = BuildBattleCards(slot);
};

TEST_F(CardRow, EveryKindOfRewardCardFiresItsRocketOnceAndLeaves) {
    using enum ProjectileType;
    const std::map<std::string, ProjectileType> rockets{
        {"card_bounce", BounceRocket}, {"card_triple", TripleRocket}, {"card_frag", FragRocket},
        {"card_big", BigRocket},       {"card_chaos", ChaosRocket},
    };
    std::vector<ProjectileType> fired;
    player.skills.loader->OnFire.Subscribe(owner, [&](ProjectileType type) { fired.push_back(type); });

    std::set<std::string> seen;
    // An advert gives three random cards out of five kinds, so matches repeat until all five have
    // turned up. Twenty is the limit that keeps an unlucky or broken draw from looping for ever.
    for (int match = 0; match < 20 && seen.size() < rockets.size(); ++match) {
        ASSERT_EQ(Row(), freshRow);
        TapAndWatch("reward_cards", RewardedAdType::RandomCards);
        for (size_t left = 3; left > 0; --left) {
            const Names row = Row();
            // The plain rocket stays at the left, so the row shrinks from 4 to 3 to 2 buttons as
            // the cards are used, and row[1] is the next card to play.
            ASSERT_EQ(row.size(), 1 + left);
            seen.insert(row[1]);
            // A new start before the two shots gives the car a settled position, and the list is
            // cleared after it so that it holds those two shots alone.
            Start({0, 0});
            fired.clear();
            Tap(row[1]);
            Shoot(40);
            Shoot(40);
            EXPECT_EQ(fired, (std::vector{rockets.at(row[1]), SimpleRocket}));
        }
        EXPECT_EQ(Row(), Names{"card_rocket"});
        cards.AssignDeck(false);
        cards.AssignDeck(true);
    }
    EXPECT_EQ(seen.size(), rockets.size());
}

TEST_F(CardRow, UnfiredCardsEndWithTheMatchAndTheDamageFollowsUpgrades) {
    Row();
    TapAndWatch("reward_cards", RewardedAdType::RandomCards, false);
    EXPECT_EQ(Row(), freshRow);
    TapAndWatch("reward_cards", RewardedAdType::RandomCards);
    HurtTo(90);
    ASSERT_EQ(Row().size(), 4u) << "a hit must not bring the offer back";
    Tap(Row()[1]);
    const ProjectileType loaded = player.skills.loader->projectileType;
    EXPECT_NE(loaded, ProjectileType::SimpleRocket);

    cards.AssignDeck(false);
    // The match is over, so asking for the card's rocket again must leave the simple one loaded.
    inventory.SelectProjectile(loaded);
    EXPECT_EQ(player.skills.loader->projectileType, ProjectileType::SimpleRocket);

    treeBonuses[StatType::Damage] = 0.5f;
    Start({0, 0});
    cards.AssignDeck(true);
    EXPECT_EQ(Row(), freshRow);
    // The canon's 28 damage with the tree bonus of 0.5 is 28 * 1.5 = 42. The bonus is set before
    // Start and the new deck, since the card has to show the upgraded figure.
    EXPECT_TRUE(Sees("42"));
}

TEST_F(CardRow, OneHealAMatchComesBelowSixtyPercentAndCostsAnAd) {
    const Names withHeal{"card_rocket", "reward_cards", "support_card"};
    HurtTo(60);
    // Exactly 60 of 100 is not low enough; one point less brings the heal.
    EXPECT_EQ(Row(), freshRow);
    HurtTo(59);
    EXPECT_EQ(Row(), withHeal);

    TapAndWatch("support_card", RewardedAdType::SupportCard, false);
    EXPECT_EQ(car.CurrentStats().hp, 59);
    TapAndWatch("support_card", RewardedAdType::SupportCard);
    EXPECT_EQ(car.CurrentStats().hp, 100);
    HurtTo(10);
    // The heal was spent in this match, so even 10 health doesn't bring it back. A new deck offers
    // it at once, because the car is still at 10.
    EXPECT_EQ(Row(), freshRow);

    cards.AssignDeck(false);
    cards.AssignDeck(true);
    EXPECT_EQ(Row(), withHeal);
}

class CardModel : public Offers {
protected:
    // The fabric takes buffs and file.cards when it is built, so both have to be declared before
    // it.
    BuffCollection buffs{hits};
    const BattleCardsRoot::Settings file = ReadCards(engine::Data::Load("data/cards.json"));
    BattleCardFabric fabric{buffs, file.cards, player.skills.launchersList, car};
};

TEST_F(CardModel, BalancesRunOnceInOrderAndThenLoop) {
    using enum BattleCardId;
    const auto only = [](int rewards, BattleCardId id) {
        return RewardBattleCardBalance{rewards, {{1, id}}};
    };
    CardCreator creator(fabric, {only(2, BigRocketCard), only(0, RocketCard), only(3, ChaosRocketCard)},
                        {only(1, FragGrenadeCard), only(2, BounceRocketCard)}, 0);
    std::string initials;
    // Having one candidate per balance makes the random draw certain. The first list covers
    // rewards 0 and 1 (BI), skips the balance of length 0, then covers 2 to 4 (CH). The second
    // list gives 5 (FR) and 6 to 7 (BO), and starts over at 8. The count goes up after the card is
    // made.
    for (int reward = 0; reward <= 10; ++reward, creator.UpdateRewardsCount())
        initials += creator.CreateRandomCards(1, inventory)[0]->CardName().substr(0, 2) + " ";
    EXPECT_EQ(initials, "BI BI CH CH CH FR BO BO FR BO BO ");

    // Bad data must fail loudly: a support card without balances, an ammo card the file doesn't
    // list, and two entries with the same id.
    EXPECT_THROW(CardCreator(fabric, {}, {}, 0).CreateSupportCard(), std::logic_error);
    EXPECT_THROW(fabric.CreateAmmoCard(AirStrikeCard, inventory), std::out_of_range);
    const BattleCardInfos twice{.ammoCardsInfo = {{}, {}}};
    EXPECT_THROW(BattleCardFabric(buffs, twice, {}, car), std::invalid_argument);
}

TEST_F(CardModel, UltimateCardsComeFreeInTheTutorialAndOtherwiseForAnAd) {
    CardCreator creator(fabric, {}, file.rewardBattleCardBalancesLoop, 0);
    DeckExtraCardManager extras(creator, inventory);
    TutorialDeckAnalyzer analyzer(extras);
    DeckGlobalManager global(creator, adHub.hub);
    BattleCardDeck deck(analyzer, extras, creator.CreateDefaulCard(inventory), car, global);

    deck.UpdateDeck();
    deck.UpdateDeck();
    ASSERT_EQ(deck.BattleCards().size(), 2u);
    // In the tutorial the big rocket is loaded with no advert in between.
    global.SelectUltimateCardTutorial();
    EXPECT_EQ(player.skills.loader->projectileType, ProjectileType::BigRocket);

    extras.AddUltimateCard();
    // The newly added card is the last in the deck. It stays locked until the advert is watched to
    // the end, and is then selected as well.
    const BattleCardPtr premium = deck.BattleCards().back();
    EXPECT_FALSE(premium->IsUnlocked);
    global.UnlockCard(premium);
    EXPECT_EQ(adHub.showing, RewardedAdType::UltimateCard);
    adHub.Close(true);
    EXPECT_TRUE(premium->IsUnlocked);
    EXPECT_EQ(deck.SelectedCard(), premium);
}

TEST_F(Offers, ExtraAmmoLastsExactlyTwoMatches) {
    GameOverEvent gameOver;
    ExtraAmmoBuster booster(adHub.hub, boosts, gameOver);
    BoosterButton& button = BuildBoosterButton(slot);
    button.Init();
    BoosterUiPresenter presenter(booster, button);
    // Capacity is read after the match has ended but before another Start, so it still shows what
    // that match was played with.
    const auto chargesOfAMatch = [&] {
        Start({0, 0});
        gameOver.Raise(nullptr, true);
        return car.MaxStats().bulletCapacity;
    };

    TapAndWatch("extra_ammo", RewardedAdType::ROCKET_COUNT_BOOSTER, false);
    EXPECT_EQ(chargesOfAMatch(), 3);
    TapAndWatch("extra_ammo", RewardedAdType::ROCKET_COUNT_BOOSTER);
    EXPECT_FALSE(Tap("extra_ammo"));
    // A second closing event without a purchase must neither add to the 5 charges nor stretch the
    // bonus to a third match.
    adHub.closed.Raise(true, RewardedAdType::ROCKET_COUNT_BOOSTER);
    for (const float expected : {5, 5, 3})
        EXPECT_EQ(chargesOfAMatch(), expected);
    EXPECT_TRUE(Tap("extra_ammo"));
}

TEST_F(Offers, DoubleFireLastsUntilTheNextLevel) {
    DoubleFireController doubleFire(BuildDoubleFireButton(slot), adHub.hub, player.controller.tankGun);
    doubleFire.OnGameStart(GameMode::TUTORIAL);
    EXPECT_FALSE(Tap("double_fire"));

    doubleFire.OnGameStart(GameMode::SOLO);
    TapAndWatch("double_fire", RewardedAdType::DOUBLE_FIRE, false);
    TapAndWatch("double_fire", RewardedAdType::DOUBLE_FIRE);
    EXPECT_FALSE(Tap("double_fire"));
    Shoot(60);
    EXPECT_EQ(InFlight(), 2);

    doubleFire.OnGameStart(GameMode::TEAM);
    EXPECT_TRUE(Tap("double_fire"));
    Shoot(60);
    // The two rockets of the double shot are still flying, so one more makes 3. The second advert
    // was opened but not watched, so this shot is single.
    EXPECT_EQ(InFlight(), 3);
}

TEST_F(Offers, SkillPanelsSellLoadAndUseSkillsWhenGivenItems) {
    struct Starter : IGameModeStarter {
        void StartGame(GameMode) override {}
        // Counting here and not in StartGame shows that the start button resumes the game.
        void ProceedGame() override { ++started; }
        int started = 0;
    } starter;

    IProjectileLoader& loader = *player.skills.loader;
    RocketSkill plain(loader);
    BigRocketSkill big(loader);
    ShieldSkill shield(car.shieldMono);
    TrippleRockterSkill triple(loader);
    PlayerSkillItem bigItem({.price = 50}, SkillType::BigRocket, {0, &big});
    PlayerSkillItem shieldItem({.price = 80}, SkillType::Shield, {0, &shield});
    PlayerSkillItem tripleItem({.price = 60}, SkillType::TripleRocket, {0, &triple});
    const SkillCollection items{{SkillType::BigRocket, &bigItem},
                                {SkillType::Shield, &shieldItem},
                                {SkillType::TripleRocket, &tripleItem}};
    PlayerSkillBattleController battle({{0, &big}, {0, &shield}, {0, &triple}}, {}, plain);
    PrebattleSkillController prebattle(battle, items);
    PlayerSkillPurchaser purchaser(adHub.hub, wallet);
    PlayerSkillController stock(battle, purchaser, items, prebattle, analytics);
    BuildSkillPanels(screen).Init(
        {battle, prebattle, {&bigItem, &shieldItem, &tripleItem}, stock, wallet, starter});
    battle.OnReset();

    wallet.AddCurrency(CurrencyType::Gold, 70);
    EXPECT_TRUE(Sees("50"));
    // With 70 gold the rocket at 50 is shown for sale and the shield at 80 is not. Buying the
    // rocket leaves 20.
    EXPECT_FALSE(Sees("80"));
    EXPECT_FALSE(Tap("prebattle_start"));
    Tap("buy_big_rocket");
    EXPECT_EQ(gold, 20);
    EXPECT_FALSE(Sees("50"));

    prebattle.SuggestPrebatle();
    RunSeconds(0.5f);
    EXPECT_TRUE(Sees("READY"));
    // The bought rocket is ready and needs no loading, whereas the shield is gained by an advert.
    EXPECT_FALSE(Tap("load_big_rocket"));
    TapAndWatch("load_shield", RewardedAdType::SKILL_SHIELD);
    EXPECT_EQ(shieldItem.info().capacity, 1);
    Tap("prebattle_start");
    EXPECT_EQ(starter.started, 1);
    Tap("close");

    // No triple rocket was acquired, so its button can't be pressed. The big one works once and is
    // gone after the shot.
    EXPECT_FALSE(Tap("use_triple_rocket"));
    EXPECT_TRUE(Tap("use_big_rocket"));
    Shoot(60);
    EXPECT_EQ(InFlight(ProjectileType::BigRocket), 1);
    EXPECT_FALSE(Tap("use_big_rocket"));
}

} // namespace
} // namespace game
