/*
 * Lets bots play whole matches or single situations in simulated time and checks how they behave.
 * The match tests start a mode, run until a condition holds or a time limit passes, and then judge
 * counts gathered from events. Several results are random, so those tests use many rolls or
 * several matches and leave a margin. The last tests drive the skill allowance, the aim and the
 * water trap directly, without a match.
 */
#include "match/bots/bot_controller.h"
#include "match/match_fixture.h"
#include "vehicles/weapons/tank_gun.h"

namespace game {
namespace {

class Bots : public MatchFixture {
protected:
    /// Leaves the match to the bots. The player stays in the middle, because ground is dug near the player
    /// only.
    void Watch(GameMode mode) {
        Start(mode);
        players.RemoveVehicleField(player);
        player.GetNode().SetActive(false);
        player.GetNode().SetPosition({0, 20});
    }
};

TEST_F(Bots, FightMatchesOutMostlyByShotsAndLeapBetweenIslands) {
    int deaths = 0, credited = 0, crossings = 0;
    // A death without a killer arrives as null. Such deaths count in `deaths` alone, and the test
    // wants more than half to be credited to a shot.
    killLog.ShowKillLog.Subscribe(owner, [&](const PlayerInfoPtr& killer, auto&) {
        ++deaths;
        credited += killer != nullptr;
    });
    for (int level : {1, 5, 8, 14}) {
        SCOPED_TRACE(level);
        ClimbToLevel(level);
        Watch(GameMode::SOLO);
        // Starts empty for each level. A bot's first landing finds no earlier island there and
        // does not count as a crossing.
        std::map<const Vehicle*, Ref<Ground>> lastIsland;
        // Serves as the stop condition, so it also gets to look at the bots as the match runs. A
        // bot in the air has no ground and keeps its last island; landing there again is no
        // crossing.
        const auto countCrossings = [&] {
            for (const Ref<Vehicle>& bot : players.FieldPlayers())
                if (Ground* island = bot->GetGround()) {
                    const Ref<Ground> before = std::exchange(lastIsland[bot.Get()], island);
                    crossings += before && before != island;
                }
            return FieldSize() <= 1;
        };
        EXPECT_TRUE(RunUntil(countCrossings, 240));
    }
    EXPECT_GT(2 * credited, deaths);
    EXPECT_GT(crossings, 8);
}

TEST_F(Bots, AreDrawnBehindThePlayer) {
    Start(GameMode::SOLO);
    // The player has to come last among the vehicles, since later nodes are drawn over earlier
    // ones.
    EXPECT_EQ(root.GetInChildren<Vehicle>().back(), &player);
}

TEST_F(Bots, ClimbAwayFromTheWater) {
    Watch(GameMode::SOLO);
    // The bots are held still until one has landed, so that it does not walk off before it is
    // placed.
    players.StartPlayerMoves(false);
    Vehicle& bot = OnField(0);
    ASSERT_TRUE(RunUntil([&] { return bot.GetGround(); }));
    // On its island's flank, with the water just below.
    const Ground& island = *bot.GetGround();
    // The point nearest to a spot 100 to the right of the centre lies on the right flank. The bot
    // is put one normal's length outside it and the water 2 below.
    const PointInfo flank = island.GetNearestPointWithNormale(island.Center() + Vec2{100, 0});
    bot.GetNode().SetPosition(flank.point + flank.normal);
    CurrentLevel().Info().water->SetPosition({0, flank.point.y - 2});
    RunFrames(10);

    bot.StartMove(true);
    RunFrames(1);
    EXPECT_EQ(dynamic_cast<BotController&>(*bot.controller).State(), BehaviourState::EscapeFromWater);
    EXPECT_TRUE(RunUntil([&] { return bot.Position().y > flank.point.y + 2; }, 2));
}

TEST_F(Bots, StandStillAndHoldTheirFireInTheTutorial) {
    Start(GameMode::TUTORIAL);
    RunSeconds(1);
    Vehicle& bot = OnField(1);
    const Vec2 place = bot.Position();
    // FAIL returns from the function around it, which must return void, as this lambda does.
    bot.controller->tankGun.onShot.Subscribe(owner, [] { FAIL() << "it fired"; });
    RunSeconds(10);
    EXPECT_LT(Distance(bot.Position(), place), 0.5f);
    EXPECT_EQ(bot.CurrentStats().hp, 1);
}

TEST_F(Bots, ScoreForBothSidesInFootball) {
    std::map<TeamType, int> goals;
    match.footBallGameMode.OnGoalScored.Subscribe(
        owner, [&](TeamType team, int score) { goals[team] += score > 0; });
    for (int i = 0; i < 3; ++i) {
        Watch(GameMode::FOOTBALL);
        ASSERT_TRUE(RunUntil([&] { return !verdicts.empty(); }, FootBallGameMode::defaultTime + 1));
    }
    EXPECT_GT(goals[TeamType::Red], 0);
    EXPECT_GT(goals[TeamType::Blue], 0);
}

TEST_F(Bots, ShareALimitedAndSpacedAllowanceOfSkills) {
    // Accepts each skill and notes the time, so any limit seen in the test comes from botSkills
    // alone.
    struct AlwaysReady : ISkillBattleController {
        void ActivateSkill(SkillType) override { uses.push_back(Time::Elapsed()); }
        bool CanActivate(SkillType) const override { return true; }
        void SetSkillCount(SkillType, int) override {}
        bool HaveAllSkillsForBattle() const override { return true; }
        void OnReset() override {}

        std::vector<double> uses{Time::Elapsed()};
    } skills;

    ClimbToLevel(14);
    const SkillBattleInfoBase allowance = leagues.GetBotSKillSetup().BigRocketSetup;
    // With a single use there would be no gap between two uses to compare.
    ASSERT_GT(allowance.allowUsers, 1);
    botSkills.OnBattleStart();
    // Asks once a second for longer than the allowance needs. With 3 uses and a longest delay of
    // 10 that is 50 seconds, time for two more uses if the limit did not hold.
    for (int second = 0; second < (allowance.allowUsers + 2) * allowance.maxDeelay; ++second) {
        botSkills.RequiestUseSkill(skills, SkillType::BigRocket);
        RunSeconds(1);
    }
    // The first entry is the start of the battle.
    ASSERT_EQ(std::ssize(skills.uses), allowance.allowUsers + 1);
    for (std::size_t i = 1; i < skills.uses.size(); ++i)
        EXPECT_GE(skills.uses[i] - skills.uses[i - 1], allowance.minDelay);
}

TEST_F(Bots, SpareOrHuntThePlayerAsTheDivisionSays) {
    // Gives the share of 1000 updates in which the chosen flag is set. The chances are
    // percentages: an aim chance of 70 leaves the player ignored in about 0.3 of them.
    const auto shareOf = [](float aimChance, float huntChance, bool PlayerAim::*flag) {
        const BotSetups setup{
            .timeForcePlayer = 0,
            .leagueBotSetup = {.playerAimChance = aimChance, .onlyPlayerAimChance = huntChance}};
        PlayerAim aim;
        aim.SetUp(setup);
        int count = 0;
        for (int roll = 0; roll < 1000; ++roll) {
            aim.Update(setup);
            count += aim.*flag;
        }
        return count / 1000.0;
    };
    EXPECT_EQ(shareOf(0, 0, &PlayerAim::isIgnorePlayer), 1);
    EXPECT_EQ(shareOf(100, 0, &PlayerAim::isIgnorePlayer), 0);
    // The margin of 0.06 is about four standard deviations for 1000 independent rolls, so chance
    // alone will hardly fail it.
    EXPECT_NEAR(shareOf(70, 0, &PlayerAim::isIgnorePlayer), 0.3, 0.06);
    EXPECT_NEAR(shareOf(100, 20, &PlayerAim::forceFireToEnemy), 0.2, 0.06);
}

TEST(WaterTrap, SpringsAtTheThirdTurn) {
    WaterTrap trap;
    // Repeating a direction is not a turn. These six values turn twice, at the third and the
    // fifth, and the -1 after them makes the third turn.
    for (float direction : {1, 1, -1, -1, 1, 1})
        trap.CheckWaterTrap(direction);
    EXPECT_FALSE(trap.InTrap());
    trap.CheckWaterTrap(-1);
    EXPECT_TRUE(trap.InTrap());
}

} // namespace
} // namespace game
