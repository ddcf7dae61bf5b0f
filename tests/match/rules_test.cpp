/*
 * Plays whole matches and checks the rules on who wins, what is paid, when the player may be
 * revived, who gets the credit for a kill and whom the bots chase. Most tests freeze the vehicles,
 * then place, hurt or kill them by index and compare the list of verdicts with one of three
 * constants. Ads are opened through the field manager and closed by the test. The second part
 * repeats this for football, where goals decide, the dead return and the clock ends the match.
 */
#include "engine/core/data.h"
#include "engine/physics/collider.h"
#include "match/football/football_gate.h"
#include "match/match_fixture.h"
#include "match/services/game_mode_starter.h"
#include "vehicles/controller.h"
#include "vehicles/weapons/projectile.h"

namespace game {
namespace {

using Verdicts = std::vector<bool>;
// The whole list is compared, so won and lost also state that the match was declared over exactly
// once.
const Verdicts undecided{}, won{true}, lost{false};

/// The first level with five bots.
constexpr int sixVehicleLevel = 2;

// Starts out on a level with six vehicles, the player and five bots. The places and indices in the
// tests build on this number.
class MatchRules : public MatchFixture {
protected:
    MatchRules() { ClimbToLevel(sixVehicleLevel); }

    // Throws if the last match was not a solo one.
    const SoloMatchResult& Solo() const { return dynamic_cast<const SoloMatchResult&>(*results); }
    int Gold() const { return wallet.GetCurrencyCount(CurrencyType::Gold); }

    // The offer follows the death after a delay, which has to pass within 2.5 s of running time.
    void DieAndGetOffer() {
        player.Die(true);
        ASSERT_TRUE(RunUntil([this] { return screens.offersRevive; }, 2.5f));
    }
    // Accepts the offer and watches the ad to its end; the revival happens when the ad closes.
    void WatchReviveAd() {
        field.TryToRevive(true);
        ads.Close(true);
    }

    /// Sets off a rocket of 10 damage beside the victim, and answers the health that it took. At 0 the blast
    /// touches the hull, at 1 it only just reaches it.
    float Blast(const Vehicle& shooter, Vehicle& victim, float shareOfRadius) {
        // Takes a real rocket from the pool but does not let it fly: it is fired for its owner and
        // damage, put in place by hand and set off in the same frame.
        IProjectile& rocket = fire.GetProjectile(ProjectileType::SimpleRocket);
        rocket.Fire({.playerInfo = shooter.playerInfo, .dmg = 10}, {}, {});
        // The hull accounts for 1 unit, the rest is a share of the blast radius. With a share of
        // 0.5 the rocket sits half a radius beyond the hull.
        const float reach = 1 + shareOfRadius * rocket.GetProjectileInfo().projectileRadius;
        rocket.Transform().SetPosition(victim.Position() - Vec2{0, reach});
        const float before = victim.CurrentStats().hp;
        damage.SetExplosionDamage(rocket);
        // Clears the rocket away, so that it cannot hit anything in later frames.
        fire.OnReset();
        return before - victim.CurrentStats().hp;
    }
};

TEST_F(MatchRules, BotsArriveOneByOneAndThenTheWaterRises) {
    engine::StartRoutine(owner, levels.CreateLevelAsync(GameMode::SOLO, 7));
    RunSeconds(1);
    // The player and three bots after one second, so two of the five bots are still to come. Those
    // already there do not listen yet, which keeps them from fighting early.
    EXPECT_EQ(FieldSize(), 4);
    EXPECT_TRUE(screens.isWaitingForBots);
    EXPECT_FALSE(OnField(1).isListening);
    const float depth = field.GetWaterDistance(0);

    ASSERT_TRUE(RunUntil([&] { return field.MatchIsStarted(); }, 1));
    // The distance from a fixed height shrinks, so the water has risen.
    EXPECT_LT(field.GetWaterDistance(0), depth);
    EXPECT_FALSE(screens.isWaitingForBots);
    EXPECT_EQ(OnField(5).playerInfo->id, "5");
    EXPECT_TRUE(OnField(5).isListening);
    EXPECT_EQ(around.events["level_start"], (AnalyticParams{{"level_number", 7}, {"game_mode", "SOLO"}}));

    // A reference that turns null when its vehicle is destroyed, which shows that leaving removes
    // the bots.
    const Ref<Vehicle> bot = &OnField(1);
    Leave();
    EXPECT_FALSE(bot);
    EXPECT_FALSE(camera.GetNode().IsActiveSelf());
}

TEST_F(MatchRules, TheTutorialHasNoReviveNoCupsAndPaysForTheFirstUpgrades) {
    // The tutorial is played in the first session.
    save.gamePlaySaveCallbacks.SetSessionCount(0);
    Start(GameMode::TUTORIAL);
    EXPECT_FALSE(around.events.contains("GameMode"));
    // Ends the match at once, without an offer to wait for.
    player.Drown();
    ASSERT_EQ(verdicts, lost);
    // Adds up the next upgrade of the parts on the vehicle. Even a lost tutorial has to pay for
    // all of them.
    int upgrades = 0;
    for (const auto& [type, item] : player.customizer.itemsCol)
        upgrades += item->itemUpgradeData.upgradePrice;
    EXPECT_GT(upgrades, 0);
    EXPECT_GE(results->totalReward, upgrades);
    EXPECT_EQ(results->totalReward, results->placeCoins + results->killCoins);

    Start(GameMode::TUTORIAL);
    // The list closes up after each death, so index 1 is the next bot until the player stands
    // alone.
    while (FieldSize() > 1)
        Kill(OnField(1), player);
    ASSERT_EQ(verdicts, won);
    EXPECT_TRUE(around.events.contains("tutorial_complete"));
    EXPECT_EQ(results->cupsReward.totalCups, 0);
}

// The place follows from the number left: with 3 of six killed, giving up means place 3. The cups
// for a place come from the data file or are built on the -2 of place 4; place 6 lies two places
// lower and so adds the step per place twice.
TEST_F(MatchRules, SoloResultsFollowPlaceAndKills) {
    const engine::Data values = engine::Data::Load("data/match.json")["solo"];
    const auto value = [&](const char* key) { return values[key].Int(); };
    const struct {
        int kills, place, placeCups;
    } cases[] = {{5, 1, value("firstPlaceCups")},
                 {3, 3, value("thirdPlaceCups")},
                 {2, 4, -2},
                 {0, 6, -2 + 2 * value("cupsPerLowerPlace")}};
    for (const auto& [kills, place, placeCups] : cases) {
        SCOPED_TRACE(place);
        Start(GameMode::SOLO);
        for (int i = 0; i < kills; ++i)
            Kill(OnField(1), player);
        // After five kills the match is already won, and giving up must not add a second verdict.
        field.GiveUp();
        // Only the first place counts as a win, though places 2 and 3 show the winner label as
        // well.
        ASSERT_EQ(verdicts, place == 1 ? won : lost);
        EXPECT_EQ(Solo().place, place);
        // Place 3 with 3 kills pays for three places and three kills; place 6 without kills pays
        // nothing.
        EXPECT_EQ(results->totalReward, (6 - place) * value("coinsPerPlace") + kills * value("coinsPerKill"));
        EXPECT_EQ(results->cupsReward.totalCups, placeCups + kills * value("cupsPerKill"));
        EXPECT_EQ(results->needToShowWinlabel, place <= 3);
        EXPECT_EQ(results->eventParams.at(1), (AnalyticParam{"Kills", kills}));
    }
}

TEST_F(MatchRules, OneReviveForEachMatch) {
    StartFrozen(GameMode::SOLO);
    DieAndGetOffer();
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(around.events["PlayerDie"], (AnalyticParams{{"DeathType", "Rocket"}}));

    // Without an ad to show, accepting leaves the offer's timer running. Once an ad opens, the
    // timer stops.
    ads.isReady = false;
    field.TryToRevive(true);
    EXPECT_TRUE(screens.reviveTimerRuns);
    ads.isReady = true;
    field.TryToRevive(true);
    EXPECT_FALSE(screens.reviveTimerRuns);
    Time::SetScale(1); // As the ad service does when an ad closes.
    ads.Close(false);
    // An ad broken off gives the offer back: the timer resumes, and the pause that the ad service
    // lifted is set again.
    EXPECT_TRUE(screens.reviveTimerRuns);
    EXPECT_EQ(Time::Scale(), 0);

    WatchReviveAd();
    EXPECT_FALSE(screens.offersRevive);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(FieldSize(), 6);
    EXPECT_EQ(verdicts, undecided);
    // The second death ends the match at once, as the one revive is spent.
    player.Die(true);
    EXPECT_EQ(verdicts, lost);
}

TEST_F(MatchRules, APlayerRevivedOntoAnEmptyFieldWinsEvenWithoutAnIsland) {
    StartFrozen(GameMode::SOLO);
    DieAndGetOffer();
    // The last bots die while the offer is open. The match must not be decided until the player
    // has answered.
    field.KillAllTanksDebug();
    // Takes away the islands, so the revived player has no ground to stand on and is placed 30
    // units above the water instead.
    grounds.OnReset();
    EXPECT_EQ(verdicts, undecided);
    WatchReviveAd();
    EXPECT_EQ(verdicts, won);
    EXPECT_NEAR(field.GetWaterDistance(player.Position().y), 30, 0.01f);
}

TEST_F(MatchRules, ARefusedReviveIsALossWhoseOwnRewardCanBeTripled) {
    // A won match comes first, so that its reward could be mistaken for the one to be tripled.
    Start(GameMode::SOLO);
    field.KillAllTanksDebug();
    Start(GameMode::SOLO);
    Kill(OnField(1), player);
    DieAndGetOffer();
    field.TryToRevive(false);
    ASSERT_EQ(verdicts, lost);
    EXPECT_EQ(Time::Scale(), 1);

    field.TryMultiplyReward();
    ads.Close(false);
    // An ad that was not watched pays nothing, and the offer can be taken up again.
    EXPECT_EQ(Gold(), 0);
    field.TryMultiplyReward();
    ads.Close(true);
    // Tripling adds two more rewards to the wallet, while the screen is told the tripled sum. For
    // a reward of 50 that would be 100 and 150.
    EXPECT_EQ(Gold(), 2 * results->totalReward);
    EXPECT_EQ(screens.tripledTotal, 3 * results->totalReward);
}

TEST_F(MatchRules, TheReviveOfferWaitsForAPauseToEnd) {
    StartFrozen(GameMode::SOLO);
    player.Die(true);
    Time::SetScale(0);
    // The delay before the offer counts scaled time, so it stands still at a scale of 0 and goes
    // on afterwards.
    EXPECT_FALSE(RunUntil([this] { return screens.offersRevive; }, 3));
    Time::SetScale(1);
    EXPECT_TRUE(RunUntil([this] { return screens.offersRevive; }, 2.5f));
}

TEST_F(MatchRules, AnAdThatEndsAfterTheOfferWasRefusedRevivesNobody) {
    StartFrozen(GameMode::SOLO);
    DieAndGetOffer();
    field.TryToRevive(true);
    // The refusal comes while the ad is still open. Its later reward must find no offer left to
    // fulfil, and no second verdict may follow.
    field.TryToRevive(false);
    ads.Close(true);
    EXPECT_TRUE(player.IsDead());
    EXPECT_EQ(verdicts, lost);
}

// Starts a new match while the player's death in the old one still has a step pending. In football
// the dead return instead of losing, so both kinds of delay are tried.
TEST_F(MatchRules, DelayedStepsDieWithTheirMatch) {
    for (GameMode mode : {GameMode::SOLO, GameMode::FOOTBALL}) {
        Start(mode);
        player.Die(true);
        Start(mode);
        RunSeconds(1);
        EXPECT_FALSE(screens.offersRevive);
        EXPECT_TRUE(players.ContainsPlayerCollection(player));
    }
}

TEST_F(MatchRules, BlastsHurtByDistanceAndNeverTheShooterOrATeammate) {
    StartFrozen(GameMode::SOLO);
    // In solo the 10 damage costs 11 health at the hull. At 0.99 of the radius it is still 1.1, a
    // tenth of that; a straight fall to zero would leave 0.11.
    EXPECT_NEAR(Blast(player, OnField(1), 0), 11, 0.01f);
    EXPECT_NEAR(Blast(player, OnField(2), 0.99f), 1.1f, 0.01f);
    EXPECT_EQ(Blast(player, OnField(3), 1.1f), 0);
    // Outside the radius no health is lost, but the shooter is noted all the same and gets the
    // credit if the victim then drowns.
    EXPECT_EQ(OnField(3).lastDamageInitiator, player.playerInfo) << "a near miss still earns a drowning";
    EXPECT_EQ(Blast(player, player, 0), 0);
    // The push needs a few frames to lift the vehicle off its ground.
    RunFrames(5);
    EXPECT_FALSE(player.GetGround()) << "but it throws the shooter";

    StartFrozen(GameMode::TEAM);
    // Odd indices are enemies, even ones teammates. Half the radius gives half of the 10 damage,
    // and the teammate takes none even at the hull.
    EXPECT_NEAR(Blast(player, OnField(1), 0.5f), 5, 0.01f);
    EXPECT_EQ(Blast(player, OnField(2), 0), 0);
}

TEST_F(MatchRules, FragsAndTheKillFeedGiveCreditWhereItIsDue) {
    std::optional<KillType> frag;
    PlayerInfoPtr killer;
    frags.OnFrag.Subscribe(owner, [&](KillType type, auto&, int) { frag = type; });
    killLog.ShowKillLog.Subscribe(owner, [&](const PlayerInfoPtr& who, auto&) { killer = who; });

    // One row for each kind of frag, with unnamed fields at their defaults. A flying victim counts
    // as DUCKHUNTER even at 60 units, so that rule goes before LONGSHOT. The last row drowns after
    // landing again: no frag, and no killer in the feed.
    const struct {
        float distance = 5;
        bool playerFlies = false, victimFlies = false, drowns = false, hasLandedSince = false;
        std::optional<KillType> frag;
    } cases[] = {{.frag = KillType::KILL},
                 {.distance = 60, .frag = KillType::LONGSHOT},
                 {.distance = 60, .victimFlies = true, .frag = KillType::DUCKHUNTER},
                 {.playerFlies = true, .victimFlies = true, .frag = KillType::INAIR},
                 {.playerFlies = true, .drowns = true, .frag = KillType::SUNK},
                 {.drowns = true, .hasLandedSince = true}};
    // The six rows use up one bot each, one more than the five of the usual level.
    ClimbToLevel(8);
    StartFrozen(GameMode::SOLO);
    Ground* island = player.GetGround();
    for (const auto& each : cases) {
        Vehicle& victim = OnField(1);
        victim.GetNode().SetPosition(player.Position() + Vec2{each.distance, 0});
        // Ground is set by hand, null for a vehicle in the air, so the test need not throw
        // anybody.
        player.controller->ground = each.playerFlies ? nullptr : island;
        victim.controller->ground = each.victimFlies ? nullptr : island;
        victim.SetDestroyGroundRadius(player.playerInfo);
        // Set after the call above, so that this value is the one that Die finds.
        victim.drownAfterhit = !each.hasLandedSince;
        frag.reset();
        victim.Die(!each.drowns);
        EXPECT_EQ(frag, each.frag);
        EXPECT_EQ(killer, each.frag ? player.playerInfo : nullptr);
    }
    // Five of the six deaths count; the drowning after a landing does not.
    EXPECT_EQ(frags.frags, 5);
}

TEST_F(MatchRules, TeamsAlternateAndTheLastEnemysDeathWins) {
    StartFrozen(GameMode::TEAM);
    const TeamType own = field.GetPlayerTeam();
    for (int i = 0; i < FieldSize(); ++i)
        EXPECT_EQ(OnField(i).playerInfo->teamType, i % 2 == 0 ? own : Opponent(own));

    // The higher index goes first, because killing 2 would move 4 down to 3. Both are teammates,
    // which earns no frags.
    Kill(OnField(4), player);
    Kill(OnField(2), player);
    EXPECT_EQ(frags.frags, 0);
    DieAndGetOffer();
    WatchReviveAd();
    // The revived player returned to the end of the list, so index 0 is now an enemy bot.
    EXPECT_EQ(field.GetNearestPlayer(OnField(0), true), &player) << "the only enemy is never spared";

    Kill(OnField(0), player);
    Kill(OnField(0), player);
    EXPECT_EQ(verdicts, undecided);
    // The last of the three enemies drowns without a hit. This wins the match but is not the
    // player's kill, so the results show 2.
    OnField(0).Drown();
    ASSERT_EQ(verdicts, won);
    EXPECT_EQ(results->kills, 2);
    EXPECT_EQ(dynamic_cast<const TeamMatchResult&>(*results).teamType, own);
}

TEST_F(MatchRules, BotsChaseTheNearestButAFewStraysAreTurnedTowardThePlayer) {
    // Puts bot i at from + 3 * i to the right of the player. With -1 they stand at 2, 5, 8 and so
    // on; with 200 at 203, 206 and further.
    const auto lineUp = [&](float from) {
        for (int i = 1; i < FieldSize(); ++i)
            OnField(i).GetNode().SetPosition(player.Position() + Vec2{from + 3.f * i, 0});
    };
    // Before the start, so that no bot has asked yet.
    engine::StartRoutine(owner, levels.CreateLevelAsync(GameMode::SOLO, 0));
    ASSERT_TRUE(RunUntil([&] { return FieldSize() == 6; }));

    lineUp(-1);
    // Bot 1 is 2 units from the player and 3 from bot 2, so the player is nearest. With true the
    // player is passed over and bot 2 is the answer.
    EXPECT_EQ(field.GetNearestPlayer(OnField(1), false), &player);
    EXPECT_EQ(field.GetNearestPlayer(OnField(1), true), &OnField(2));

    lineUp(200);
    // Far from the player the same flag works the other way: the first two bots that ask are sent
    // to the player, though their neighbours are 3 units away, and the third is refused.
    EXPECT_EQ(field.GetNearestPlayer(OnField(1), true), &player);
    EXPECT_EQ(field.GetNearestPlayer(OnField(2), true), &player);
    EXPECT_NE(field.GetNearestPlayer(OnField(3), true), &player);
    OnField(1).Die(true);
    // Index 2 is now the bot that was refused as index 3. It gets the place that the dead one
    // left.
    EXPECT_EQ(field.GetNearestPlayer(OnField(2), true), &player) << "a follower's death frees its place";
}

TEST_F(MatchRules, ThePrebattleScreenMayHoldBackAnyMatchButTheFirst) {
    struct Suggesting : PrebattleSkillController {
        using PrebattleSkillController::PrebattleSkillController;
        // Always wants to show its screen, so a match that starts anyway does so in spite of it.
        bool SuggestPrebatle() override { return true; }
    } prebattle{*playerParts.skills.skillBattleController, playerParts.skills.skillCollection};
    GameModeStarter starter{prebattle, save};
    std::vector<GameMode> started;
    starter.StartGameAction.Subscribe(owner, [&](GameMode mode) { started.push_back(mode); });

    starter.StartGame(GameMode::TEAM);
    EXPECT_TRUE(started.empty());
    // Releases the mode that was held back, TEAM, without being told it again.
    starter.ProceedGame();
    save.gamePlaySaveCallbacks.SetSessionCount(0);
    starter.StartGame(GameMode::SOLO);
    EXPECT_EQ(started, (std::vector{GameMode::TEAM, GameMode::SOLO}));
}

// Football

class Football : public MatchRules {
protected:
    // Notes the latest goal count of each team as the mode reports it.
    Football() {
        mode.OnGoalScored.Subscribe(owner, [this](TeamType team, int goals) { score[team] = goals; });
    }

    // Throws if the current level is not a football pitch.
    const FootballLevelInfo& Pitch() const {
        return dynamic_cast<FootballLevel&>(CurrentLevel()).FootballInfo();
    }
    Node& Ball() const { return targets.GetTargets().at(0)->TargetNode(); }
    /// With the ball out of play, so that it cannot roll into a goal by itself.
    void KickOff(int own, int against) {
        StartFrozen(GameMode::FOOTBALL);
        Ball().SetActive(false);
        for (int i = 0; i < own + against; ++i)
            mode.OnGoal(i < own ? Opponent(field.GetPlayerTeam()) : field.GetPlayerTeam());
    }

    FootBallGameMode& mode = match.footBallGameMode;
    std::map<TeamType, int> score;
};

TEST_F(Football, TheBigPitchesBeginWithTheThirdLeague) {
    // The smaller level has to come first, as climbing does not go back down.
    for (const auto& [level, isBig] : {std::pair{5, false}, {6, true}}) {
        ClimbToLevel(level);
        Start(GameMode::FOOTBALL);
        EXPECT_EQ(CurrentLevel().GetNode().name.starts_with("LevelFootball_big_"), isBig);
    }
}

TEST_F(Football, ABallInAGoalScoresForTheOtherSideAndIsPutBack) {
    StartFrozen(GameMode::FOOTBALL);
    for (const Ref<FootBallGate>& gate : Pitch().gates) {
        const TeamType scorer = Opponent(gate->teamType);
        // Drops the ball into the middle of the goal's trigger, where physics has to notice it
        // within 0.1 s. It then returns to the point kept for the side that conceded.
        Ball().SetPosition(gate->GetNode().Get<engine::Collider>()->Bounds().Center());
        ASSERT_TRUE(RunUntil([&] { return score[scorer] == 1; }, 0.1f));
        EXPECT_LT(Distance(Ball().Position(),
                           gate->teamType == TeamType::Red ? Pitch().redBallPoint : Pitch().blueBallPoint),
                  0.01f);
    }
    field.GiveUp();
    // A goal after the end must not count: Blue stays at 1.
    mode.OnGoal(TeamType::Red);
    EXPECT_EQ(score[TeamType::Blue], 1);
    ASSERT_EQ(verdicts, lost);
    // The score is 1:1 here. Had the clock ended this match, no cups would be lost; giving up
    // costs some.
    EXPECT_LT(results->cupsReward.rewardCups, 0) << "giving up at a draw is a defeat";
}

TEST_F(Football, AtTimeUpOnlyMoreGoalsWin) {
    for (const auto& [own, against] : {std::pair{2, 1}, {1, 1}, {0, 1}}) {
        KickOff(own, against);
        // StartFrozen has already used one second, so about half a second is left here and the
        // next full second crosses the end.
        RunSeconds(FootBallGameMode::defaultTime - 1.5f);
        EXPECT_EQ(verdicts, undecided);
        RunSeconds(1);
        // A draw gets the verdict of a defeat, but no cups change hands and no label is shown. A
        // real defeat does show the label.
        ASSERT_EQ(verdicts, own > against ? won : lost);
        EXPECT_EQ(results->kills, own);
        EXPECT_EQ(results->needToShowWinlabel, own != against);
        EXPECT_EQ(results->cupsReward.rewardCups == 0, own == against);
        EXPECT_EQ(dynamic_cast<const TeamMatchResult&>(*results).isWin, own > against);
    }
}

TEST_F(Football, TheDeadComeBackInTheirOwnHalf) {
    KickOff(0, 0);
    Vehicle& bot = OnField(1);
    bot.Die(true);
    // A bot is back within the same call, without a delay. It stands exactly on one of its own
    // side's points.
    EXPECT_FALSE(bot.IsDead());
    const auto& points =
        bot.playerInfo->teamType == TeamType::Red ? Pitch().spawnPointsRed : Pitch().spawnPointsBlue;
    EXPECT_EQ(std::count(points.begin(), points.end(), bot.Position()), 1);
    bot.StartMove(false);

    // The first death brings the offer. After the revive is used up, the second one just returns
    // the player within about a second, and the match goes on.
    DieAndGetOffer();
    WatchReviveAd();
    player.Die(true);
    EXPECT_TRUE(RunUntil([&] { return !player.IsDead(); }, 1.1f)) << "the second time without an offer";
    EXPECT_EQ(verdicts, undecided);
}

TEST_F(Football, TimeRunningOutJustBeforeTheOfferStillEndsTheMatch) {
    KickOff(1, 0);
    // Leaves less than 1.5 s on the clock, so that the time is up before the offer appears. The
    // open offer holds back the end, and the verdict on the 1:0 comes once the player is revived.
    ASSERT_TRUE(RunUntil([&] { return mode.TimeLeft() < 1.5f; }, FootBallGameMode::defaultTime));
    DieAndGetOffer();
    WatchReviveAd();
    EXPECT_EQ(verdicts, won);
}

} // namespace
} // namespace game
