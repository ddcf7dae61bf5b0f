/*
 * Exercises a vehicle's stats, parts, damage, death, buffs and skills inside the arena fixture.
 * Each test changes state directly or lands a hit, lets simulated time run where physics or timers
 * matter, and then reads the result from the vehicle or from recorded callbacks. The hit tests
 * share one attacker who is not the car's own player, so credit for a hit can be told apart. The
 * skill tests build their own chain of rockets, controllers and purchaser around the fixture's
 * projectile loader.
 */
#include "engine/core/data.h"
#include "scenes/vehicles/part_templates.h"
#include "vehicles/arena.h"
#include "vehicles/buffs/buffs.h"
#include "vehicles/buffs/vehicle_buff_controller.h"
#include "vehicles/skills/bot_ai_skill.h"

namespace game {
namespace {

class Vehicles : public Arena {
protected:
    // The island is a triangle with its flat side up at y = 0, so vehicles placed at y = 1 to 1.2
    // stand on level ground from x = -40 to 40.
    Vehicles() {
        AddIsland({{-40, 0}, {40, 0}, {0, -10}}, false);
        Start({0, 1.2f});
    }

    const PlayerInfoPtr stranger = std::make_shared<PlayerInfo>();
};

TEST_F(Vehicles, StatsComeFromThePartsAndTheTree) {
    // Health comes out as the cannon's 200 raised by the tree's half: 200 * 1.5 = 300. The
    // expected crit chance of 0.15 lies far below the 0.5 on the cannon, so that stat must not be
    // taken from the part.
    treeBonuses = {{StatType::Health, 0.5f}, {StatType::CritChance, 0.05f}, {StatType::Speed, 1}};
    canon.carPart.stats = {{StatType::CritChance, 0.5f}, {StatType::Health, 200}};
    car.customizer.SetCarPart(canon);
    const Stats& stats = car.CurrentStats();
    EXPECT_FLOAT_EQ(stats.hp, 300) << "the cannon overwrites the body";
    EXPECT_FLOAT_EQ(stats.dmg, 28) << "what no part has stays";
    EXPECT_FLOAT_EQ(stats.crit_chance, 0.15f);
    EXPECT_FLOAT_EQ(stats.speed, 14);

    Vehicle& bot = AddTarget({20, 1});
    // The 50 percent increase alone must lead to 300. The tree's half on top of it would give
    // more.
    bot.SetUpDifficult(1, {.increaseStatsProcent = 50});
    bot.SetTutorialState();
    EXPECT_FLOAT_EQ(bot.MaxStats().hp, 300) << "a bot has no tree";
    // The tutorial state lowers only the current health; the maximum checked above keeps its
    // value.
    EXPECT_FLOAT_EQ(bot.CurrentStats().hp, 1);
}

TEST_F(Vehicles, EveryPartCanBePutOn) {
    const engine::Data art = engine::Data::Load("data/part_art.json");
    VehicleCustomization& parts = car.customizer;
    // The ids are read from the art data, so a part added there is covered without a change here.
    for (const engine::Data& each : art["wheels"].Items())
        parts.ChangeWheels(MakeWheelTemplate(each["id"].Text()));
    for (const engine::Data& each : art["canons"].Items())
        parts.ChangeCanon(MakeCanonTemplate(each["id"].Text()));
    for (const engine::Data& each : art["bodies"].Items()) {
        parts.ChangeBody(MakeBodyTemplate(each["id"].Text()));
        // A body moves the wheels that are already on to its own mounting points, here checked for
        // the second wheel.
        EXPECT_NEAR(parts.wheels[1]->GetNode().Position().x, each["wheels"].Items()[1]["x"].Float(), 1e-3f);
    }
    // Still four after all the swaps: a replaced part must not stay behind in the node tree.
    EXPECT_EQ(car.GetNode().GetInChildren<CarPart>().size(), 4u);
    EXPECT_THROW(MakeBodyTemplate("zeppelin"), engine::AssetError);
}

TEST_F(Vehicles, HitsOfOneMomentHurtOnceButAllPush) {
    // No frame runs between the three hits, so they count as one moment: 100 - 30 = 70, not 10.
    // The height reached a second later comes from the pushes, which do add up.
    for (int hit = 0; hit < 3; ++hit)
        EXPECT_FALSE(car.GetDamageExplosion(stranger, {0, 8}, 30));
    RunSeconds(1);
    EXPECT_FLOAT_EQ(car.CurrentStats().hp, 70);
    EXPECT_GT(car.Position().y, 12);
    // NaN damage must change nothing. Once subtracted, it would make the health NaN, and every
    // later comparison with zero would be false.
    car.GetDamageExplosion(stranger, {0, 0}, std::nanf(""));
    EXPECT_FLOAT_EQ(car.CurrentStats().hp, 70);
}

TEST_F(Vehicles, TheShieldStopsDamagePushAndCreditUntilItRunsOut) {
    car.shieldMono.Activate(true);
    EXPECT_FALSE(car.GetDamageExplosion(stranger, {0, 24}, 500));
    RunSeconds(0.5f);
    // Standing on the ground after a push of 24 shows that the push was dropped too, and the empty
    // initiator shows that nobody was credited.
    EXPECT_TRUE(car.GetGround() && !car.lastDamageInitiator);
    RunSeconds(5);
    // The same hit now returns true, which is the answer for a hit that kills.
    EXPECT_TRUE(car.GetDamageExplosion(stranger, {0, 24}, 500));
}

TEST_F(Vehicles, DiesOnceRevivesWholeAndForgetsItsKillerByTheNextLevel) {
    car.GetDamageExplosion(stranger, {0, 0}, 500);
    // Dying again while already dead must not call the death callback a second time.
    car.Die(true);
    EXPECT_EQ(deaths, 1);
    EXPECT_FLOAT_EQ(car.CurrentStats().hp, 0);
    // A dead car leaves no collider behind for others to hit.
    EXPECT_TRUE(engine::Physics::Instance().OverlapCircle(car.Position(), 0.1f).empty());

    car.Revive({10, 3});
    ASSERT_TRUE(RunUntil([&] { return car.GetGround(); }));
    EXPECT_FLOAT_EQ(car.CurrentStats().hp, 100);
    EXPECT_EQ(car.lastDamageInitiator, stranger);

    // Holding the old info keeps it alive past the restart. The team given afterwards must go to a
    // new object, so the old one still says None.
    const PlayerInfoPtr lastLevel = car.playerInfo;
    Start({0, 1.2f});
    car.SetTeam(TeamType::Red, {});
    EXPECT_EQ(car.lastDamageInitiator, nullptr);
    EXPECT_EQ(lastLevel->teamType, TeamType::None);
}

TEST_F(Vehicles, ABotRevivedAtOnceIsNotThrownByTheBlastThatKilledIt) {
    Vehicle& bot = AddTarget({20, 1});
    // The revival runs inside the damage call, before that call has returned. The push of the same
    // hit must not reach the revived bot, which has to stay within 0.1 of its new place.
    callbacks.onDie = [](Vehicle& dead) { dead.Revive({-20, 1}); };
    bot.GetDamageExplosion(stranger, {0, 24}, 500);
    RunSeconds(0.5f);
    EXPECT_LT(Distance(bot.Position(), {-20, 1}), 0.1f);
}

TEST_F(Vehicles, OnlyBotsLoseDrowningCreditByLanding) {
    Vehicle& bot = AddTarget({20, 1});
    // Gives the bot time to settle on the ground, so that the landing seen later is the one after
    // the push.
    RunSeconds(0.2f);
    bot.GetDamageExplosion(stranger, {0, 20}, 1);
    car.GetDamageExplosion(stranger, {0, 20}, 1);
    RunSeconds(1);
    // One second after the push the credit still stands; two seconds later the bot has landed and
    // lost it, while the car keeps its own.
    EXPECT_TRUE(bot.drownAfterhit);
    RunSeconds(2);
    EXPECT_FALSE(bot.drownAfterhit);
    EXPECT_TRUE(car.drownAfterhit);
}

TEST_F(Vehicles, HealsRestoreAShareOfTheMaximumAndNoMore) {
    FxHitManager fx(effects);
    BuffCollection buffs(fx);
    VehicleBuffController controller(car, Damage());
    // Half of the maximum of 100 is added each time: 10 + 50 = 60, then 60 + 50 = 110, which is
    // cut to 100.
    car.currentStats->hp = 10;
    controller.AddBuff(buffs.GetBuff(BuffType::Heal50));
    EXPECT_FLOAT_EQ(car.CurrentStats().hp, 60);
    controller.AddBuff(buffs.GetBuff(BuffType::Heal50));
    EXPECT_FLOAT_EQ(car.CurrentStats().hp, 100);

    // A heal works at once but stays listed until the turn's cleanup.
    EXPECT_EQ(controller.ActiveBuffs().size(), 2u);
    controller.EndTurnCleanup();
    EXPECT_TRUE(controller.ActiveBuffs().empty());
    EXPECT_EQ(buffs.GetBuff(BuffType::Heal25).GetBuffDescription(), "HEAL 25%");
    EXPECT_THROW(buffs.GetBuff(BuffType::DamageBoost25), std::out_of_range);
}

TEST_F(Vehicles, ARegisteredSkillIsBoughtTakenIntoBattleAndUsedUp) {
    EXPECT_FALSE(player.skills.prebattleSkillController->SuggestPrebatle()) << "the game registers none";

    MediationCallbacks::AdClosedHandler closeAd;
    std::vector<PLACEMENT_TYPE> shown;
    // Replaced before the purchaser is built, so that its handler lands in closeAd whenever it
    // subscribes.
    ads.SubscribeOnAdClosed = [&](const engine::Object&, auto handler) { closeAd = handler; };
    ads.ShowReward = [&](PLACEMENT_TYPE placement, RewardedAdType) { shown.push_back(placement); };

    IProjectileLoader& loader = *player.skills.loader;
    RocketSkill plain(loader);
    BigRocketSkill big(loader);
    PlayerSkillItem item({.price = 50}, SkillType::BigRocket, {0, &big});
    const SkillCollection owned{{SkillType::BigRocket, &item}};
    PlayerSkillBattleController battle({{0, &big}}, {}, plain);
    PrebattleSkillController prebattle(battle, owned);
    PlayerSkillPurchaser purchaser(ads, wallet);
    PlayerSkillController stock(battle, purchaser, owned, prebattle, analytics);
    EXPECT_TRUE(prebattle.SuggestPrebatle());

    // The first purchase takes 50 of the 60 gold. The remaining 10 cannot pay for a second, so
    // that one shows the rewarded ad instead.
    gold = 60;
    stock.PurchaseItem(item);
    stock.PurchaseItem(item);
    EXPECT_EQ(gold, 10);
    EXPECT_EQ(shown, std::vector{PLACEMENT_TYPE::SKILL_BIGROCKET});
    // Neither a finished ad for another reward nor an unfinished one for this skill may add to the
    // stock.
    closeAd(true, RewardedAdType::GOLD);
    closeAd(false, RewardedAdType::SKILL_BIGROCKET);
    EXPECT_EQ(item.info().capacity, 1);
    closeAd(true, RewardedAdType::SKILL_BIGROCKET);
    EXPECT_EQ(item.info().capacity, 2);
    // One event is for the purchase with gold, the other for the one earned by the ad.
    EXPECT_EQ(events, std::vector<std::string>(2, "Skill_Purchased"));

    // The activation covers a single shot: the loader is back at the simple rocket afterwards, and
    // the stock falls from 2 to 1. It cannot be activated again although one is left.
    battle.ActivateSkill(SkillType::BigRocket);
    Shoot(60);
    EXPECT_EQ(InFlight(ProjectileType::BigRocket), 1);
    EXPECT_EQ(loader.projectileType, ProjectileType::SimpleRocket);
    EXPECT_FALSE(battle.CanActivate(SkillType::BigRocket));
    EXPECT_EQ(item.info().capacity, 1);
}

TEST_F(Vehicles, ABotAsksForTheRocketsThatItHas) {
    struct Keeper : IBotSkillManager {
        // Counts the requests and activates nothing, so the skill counts stay as the test sets
        // them.
        void RequiestUseSkill(ISkillBattleController&, SkillType type) override { ++asked[type]; }
        void OnBattleStart() override {}
        std::map<SkillType, int> asked;
    } keeper;
    IProjectileLoader& loader = *player.skills.loader;
    RocketSkill plain(loader);
    BigRocketSkill big(loader);
    TrippleRockterSkill triple(loader);
    SkillBattleController skills({{1, &big}, {0, &triple}}, {}, plain);
    BotAiSkill chooser(keeper, skills);

    // With no triple rocket in stock, the big one is the only rocket to ask for, so a single call
    // is enough.
    chooser.ActivateFireSkill();
    EXPECT_EQ(keeper.asked[SkillType::BigRocket], 1);
    skills.SetSkillCount(SkillType::TripleRocket, 1);
    for (int i = 0; i < 2000; ++i) {
        chooser.ActivateFireSkill();
        chooser.ActivateShieldSkill();
    }
    // The shares are 60 and 40 percent of 2000 calls. For independent draws the standard deviation
    // is sqrt(2000 * 0.6 * 0.4), about 22, so a margin of 90 is some four deviations wide.
    EXPECT_NEAR(keeper.asked[SkillType::TripleRocket], 1200, 90);
    EXPECT_NEAR(keeper.asked[SkillType::Shield], 800, 90);
}

} // namespace

} // namespace game
