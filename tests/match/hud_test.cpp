/*
 * Checks what the player can read on the battle HUD and on the end screens, and what the buttons
 * there set off. The battle tests begin with OnLevelinit, which clears the panel for a mode, then
 * raise match events and let time run until animations and timers have done their part. The
 * end-screen tests load a cup count first and then pass finished results to the banner or the
 * results panel. Expected texts are compared as whole ordered lists, so a surplus text fails a
 * test as well as a missing one.
 */
#include "engine/platform/input.h"
#include "hud_fixture.h"

#include <gmock/gmock.h>

namespace {

using namespace game;
using test::ButtonNamed;
using test::TextsNamed;
using testing::ElementsAre;
using testing::IsEmpty;
namespace theme = engine::theme;

using BattleHudTest = test::BattleHudFixture;

TEST_F(BattleHudTest, PlatesAndCountersFollowTheVehiclesOfOneMatch) {
    // The level index counts from 0, hence LEVEL 5 for 4 further down.
    hud.panel.OnLevelinit(4, GameMode::TEAM);
    const auto player = Join("Player", TeamType::Red);
    const auto enemy = Join("Enemy", TeamType::Blue);
    Join("Ally", TeamType::Red);
    // Changing the shared record is not enough; the panel hears of it through the ChangeHp report
    // that follows. 25 of 100 hp fills the bar to 0.25.
    enemy->curPlayerStats->hp = 25;
    states.UpdatePlayerUiState(enemy, PlayerChangeState::ChangeHp);
    enemy->vehiclePose->SetPosition({10, -3});
    // The plates need a frame to follow the vehicle's new position.
    RunFrames(1);

    const auto bars = root.Find("plates")->GetInChildren<engine::Bar>();
    ASSERT_EQ(bars.size(), 3);
    // Green for the player and the ally, red for the enemy, in the order of joining.
    EXPECT_THAT((std::vector{bars[0]->color, bars[1]->color, bars[2]->color}),
                ElementsAre(theme::green, theme::red, theme::green));
    EXPECT_EQ(bars[1]->fillAmount, 0.25f);
    // The vehicle stands at (10, -3) and its plate is expected at (10, 0), thus 3 world units
    // above it. The comparison is made in screen space.
    const Vec2 plate = RectOf(*bars[1]->GetNode().Parent()).ScreenRect().Center();
    EXPECT_LT(Distance(plate, camera.WorldToScreen({10, 0})), 0.1f);
    EXPECT_THAT(TextsNamed("level_title"), ElementsAre("LEVEL 5"));
    EXPECT_THAT(TextsNamed("score"), ElementsAre("2", "1"));

    states.UpdatePlayerUiState(player, PlayerChangeState::Remove);
    EXPECT_THAT(TextsNamed("nickname"), ElementsAre("Enemy", "Ally"));
    EXPECT_THAT(TextsNamed("score"), ElementsAre("1", "1"));

    // A new level takes back the old plates and hands them out again. The bar that was the
    // player's green one now belongs to a stranger and must have turned red, since nobody is an
    // ally in solo. The team counters disappear.
    hud.panel.OnLevelinit(0, GameMode::SOLO);
    Join("Stranger");
    EXPECT_THAT(TextsNamed("nickname"), ElementsAre("Stranger"));
    EXPECT_EQ(bars[0]->color, theme::red);
    EXPECT_THAT(TextsNamed("score"), IsEmpty());
}

TEST_F(BattleHudTest, EachAmmoSegmentHoldsItsShareOfTheCharge) {
    hud.panel.OnLevelinit(0, GameMode::SOLO);
    ui.updatePlayerAmmo(3);
    ui.updatePlayerCharge(0.5f);
    std::vector<std::pair<float, bool>> segments;
    for (const engine::Bar* bar : root.Find("ammo")->GetInChildren<engine::Bar>())
        segments.emplace_back(bar->fillAmount, bar->GetNode().Find("ready")->IsActiveSelf());
    // Three segments share a charge of 0.5, which is worth 0.5 * 3 = 1.5 segments: one full, one
    // half full, one empty. The ready mark belongs to a full segment alone.
    EXPECT_THAT(segments, ElementsAre(std::pair{1.f, true}, std::pair{0.5f, false}, std::pair{0.f, false}));
}

TEST_F(BattleHudTest, AFullKillFeedDropsItsOldestLineAndEmptiesWithTime) {
    hud.panel.OnLevelinit(0, GameMode::SOLO);
    const PlayerInfoPtr killer = Join("Player")->playerInfo;
    // Four lines fill the feed, so the fifth one below pushes out A.
    for (const char* victim : {"A", "B", "C", "D"})
        killLog.ShowKillLog.Raise(killer, Join(victim)->playerInfo);
    RunSeconds(2);
    // A death without a killer still gets a line, but no killer text, which is why three killers
    // stand beside four victims.
    killLog.ShowKillLog.Raise(nullptr, Join("E")->playerInfo);
    RunSeconds(1);
    EXPECT_THAT(TextsNamed("victim"), ElementsAre("B", "C", "D", "E"));
    EXPECT_EQ(TextsNamed("killer").size(), 3);

    // B, C and D are now 5.5 s old and gone, while E at 3.5 s remains. At 3 s they were all still
    // there.
    RunSeconds(2.5f);
    EXPECT_THAT(TextsNamed("victim"), ElementsAre("E"));
    hud.panel.OnLevelinit(0, GameMode::SOLO);
    EXPECT_THAT(TextsNamed("victim"), IsEmpty());
}

TEST_F(BattleHudTest, TheScoreboardShowsWholeSecondsAndAnnouncesRealGoalsOnly) {
    hud.panel.OnLevelinit(0, GameMode::FOOTBALL);
    // A report of 0 goals sets the score at the start and must not be announced as a goal.
    football.OnGoalScored.Raise(TeamType::Red, 0);
    football.OnTimeUpdate.Raise(119.9f);
    RunSeconds(0.5f);
    // 119.9 is cut down, not rounded up to 120.
    EXPECT_THAT(TextsNamed("time"), ElementsAre("119"));
    EXPECT_THAT(TextsNamed("goal"), IsEmpty());

    football.OnGoalScored.Raise(TeamType::Blue, 1);
    RunSeconds(0.5f);
    EXPECT_THAT(TextsNamed("score"), ElementsAre("0", "1"));
    EXPECT_THAT(TextsNamed("goal"), ElementsAre("GOAL BLUE"));
    // Long enough for the announcement to leave by itself.
    RunSeconds(2);
    EXPECT_THAT(TextsNamed("goal"), IsEmpty());
}

TEST_F(BattleHudTest, TheDangerWarningRoundsHalvesToTheEvenHundredth) {
    hud.panel.OnLevelinit(0, GameMode::SOLO);
    alerts.enableAlert.Raise(true);
    // Both 1.375 and 1.125 are exact in binary, so they are true halves between two hundredths:
    // 137.5 goes to 138 and 112.5 to 112, the even neighbour each time. Zeros at the end are
    // dropped, as 2.5 and 3 show.
    for (const auto& [seconds, text] :
         {std::pair{2.5f, "2.5"}, {1.375f, "1.38"}, {1.125f, "1.12"}, {3.f, "3"}}) {
        alerts.updateAlerTime.Raise(seconds);
        EXPECT_THAT(TextsNamed("seconds"), ElementsAre(text));
    }
    alerts.enableAlert.Raise(false);
    EXPECT_THAT(TextsNamed("seconds"), IsEmpty());
}

TEST_F(BattleHudTest, TheReviveCountdownRunsDuringThePauseWaitsForAnAdAndRefusesOnce) {
    hud.panel.OnLevelinit(0, GameMode::SOLO);
    // The offer appears while the game is paused, so its countdown has to run on unscaled time.
    Time::SetScale(0);
    ui.showRevive();
    RunSeconds(2.5f);
    EXPECT_FALSE(engine::Input::Instance().multiTouchEnabled);
    ButtonNamed("revive")->Click();
    // Holds the countdown while an ad is showing. It stood at 3 after 2.5 s and must still read 3
    // after 6 s more.
    ui.StopReviveTimer();
    RunSeconds(6);
    EXPECT_THAT(TextsNamed("seconds"), ElementsAre("3"));
    EXPECT_THAT(reviveAnswers, ElementsAre(true));

    // False means that the offer stays open, as after an ad that was not watched to the end. The
    // countdown goes on from where it stood, runs out within the next 3 s and refuses, once.
    ui.onRevive(false);
    RunSeconds(3);
    EXPECT_THAT(reviveAnswers, ElementsAre(true, false));
    // True closes the offer. After its short way out, touches with several fingers work again.
    ui.onRevive(true);
    RunSeconds(0.3f);
    EXPECT_TRUE(engine::Input::Instance().multiTouchEnabled);
    EXPECT_EQ(ButtonNamed("decline"), nullptr);
}

TEST_F(BattleHudTest, AReviveOfferEndsWithItsMatch) {
    hud.panel.OnLevelinit(0, GameMode::SOLO);
    ui.showRevive();
    RunSeconds(1);
    // Leaving the match must end the countdown too. Otherwise the 6 s below would bring a refusal
    // into the next match.
    hud.panel.Show(false);
    hud.panel.OnLevelinit(0, GameMode::SOLO);
    RunSeconds(6);
    EXPECT_THAT(reviveAnswers, IsEmpty());
    EXPECT_EQ(ButtonNamed("decline"), nullptr);
}

class EndScreensTest : public test::EndScreensFixture {
protected:
    // Gives the banner and the results the same match, because the banner's button may lead on to
    // the results. Reading with at(0) throws if a text is missing, instead of reading past the
    // end.
    std::vector<std::string> BannerLines(const MatchResults& result) {
        banner.OnLevelInit();
        results.SetInfo(result);
        banner.SetInfo(result);
        banner.Show(true);
        RunSeconds(1);
        return {TextsNamed("who").at(0), TextsNamed("verdict").at(0)};
    }

    // The wait lets the panel's animations come to rest, so that final texts and positions are
    // read.
    void Open(const MatchResults& result) {
        results.SetInfo(result);
        results.Show(true, true);
        RunSeconds(3);
    }

    std::vector<std::string> TextsOf(const Node& node) const {
        std::vector<std::string> texts;
        for (const engine::Text* text : node.GetInChildren<engine::Text>())
            texts.push_back(text->GetText());
        return texts;
    }

    /// The rows of the list that lie exactly under the player's floating one.
    std::vector<std::vector<std::string>> RowsUnderPlayer() const {
        // The player's row floats above the list, so it has to cover the list's own row for the
        // player. A distance below 1 counts as covering; a test that expects one single match also
        // rules out a row left over at the same spot.
        std::vector<std::vector<std::string>> rows;
        for (const Node* row : root.Find("leaderboard")->Find("content")->Children())
            if (Distance(row->Position(), root.Find("player_row")->Position()) < 1)
                rows.push_back(TextsOf(*row));
        return rows;
    }
};

TEST_F(EndScreensTest, TheBannerTellsTheTruthAndThrowsConfettiForAWinOnly) {
    LoadWithCups(0);
    // The same node is looked at after the first win and again after the defeat, so confetti left
    // over from a win would show.
    const Node& confetti = *root.Find("confetti");
    EXPECT_THAT(BannerLines(Solo(1)), ElementsAre("YOU", "WINNER"));
    EXPECT_TRUE(confetti.IsActiveInHierarchy());
    EXPECT_THAT(BannerLines(Solo(2)), ElementsAre("YOU", "2ND PLACE"));
    EXPECT_THAT(BannerLines(Solo(3)), ElementsAre("YOU", "3RD PLACE"));
    EXPECT_THAT(BannerLines(Sides(GameMode::TEAM, TeamType::Red, true)), ElementsAre("RED TEAM", "WINNER"));
    EXPECT_THAT(BannerLines(Sides(GameMode::FOOTBALL, TeamType::Blue, false)),
                ElementsAre("BLUE TEAM", "DEFEATED"));
    EXPECT_FALSE(confetti.IsActiveInHierarchy());
}

TEST_F(EndScreensTest, TheBannerLeadsToTheResultsExceptInTheTutorial) {
    LoadWithCups(0);
    BannerLines(Solo(1, GameMode::TUTORIAL));
    ButtonNamed("continue")->Click();
    // The second click comes before a frame has run, with the button still there. It must not ask
    // for the menu again.
    ButtonNamed("continue")->Click();
    RunSeconds(1);
    EXPECT_EQ(menuRequests, 1);
    EXPECT_THAT(TextsNamed("amount"), IsEmpty());

    BannerLines(Solo(1));
    ButtonNamed("continue")->Click();
    RunSeconds(1);
    // Still the one request from the tutorial: this time the button opened the results.
    EXPECT_EQ(menuRequests, 1);
    EXPECT_THAT(TextsNamed("verdict"), IsEmpty());
    EXPECT_THAT(TextsNamed("amount"), testing::Not(IsEmpty()));
}

TEST_F(EndScreensTest, EveryModeShowsItsTwoLinesAndTheSignedTotal) {
    LoadWithCups(0);
    Open(Solo(5));
    EXPECT_THAT(TextsOf(*root.Find("solo_line")), ElementsAre("PLACE", "5", "/", "6", "+100", "-5"));
    for (const GameMode mode : {GameMode::TEAM, GameMode::FOOTBALL}) {
        Open(Sides(mode, TeamType::Red, false));
        // Coins and cups line by line: 100 and -5 for the result, 40 and 2 for the kills, then the
        // sums 140 and -3. Positive numbers carry their sign, too.
        EXPECT_THAT(TextsNamed("amount"), ElementsAre("+100", "-5", "+40", "+2", "+140", "-3"));
    }
    EXPECT_THAT(TextsOf(*root.Find("goals_line")), ElementsAre("GOALS:2", "+40", "+2"));
}

// The offer is drawn anew by each SetInfo, so the test counts how often it comes up in 500 tries.
TEST_F(EndScreensTest, TheTripleOfferComesSometimesButNeverWithoutGoldOrInTheTutorial) {
    LoadWithCups(0);
    const Node& offer = *root.Find("multiply_coins");
    const auto offersIn500 = [&](const MatchResults& result) {
        int offers = 0;
        for (int i = 0; i < 500; ++i) {
            results.SetInfo(result);
            offers += offer.IsActiveSelf();
        }
        return offers;
    };
    SoloMatchResult unpaid = Solo(6);
    unpaid.totalReward = 0;
    EXPECT_EQ(offersIn500(unpaid), 0);
    EXPECT_EQ(offersIn500(Solo(2, GameMode::TUTORIAL)), 0);
    // 200 of 500 is a chance of 2 in 5, and the margin of 40 leaves room for luck. It is an
    // assertion because the loop below would not end if the offer did not come at all.
    ASSERT_NEAR(offersIn500(Solo(1)), 200, 40);

    while (!offer.IsActiveSelf())
        Open(Solo(1));
    results.Show(true, false);
    // Three times the total of 140. The click asks for the ad and changes no amount; the new total
    // arrives with OnMultiplyCoins, which triples the coins but leaves the cups at -3.
    EXPECT_THAT(TextsOf(offer), ElementsAre("GET X3 420"));
    ButtonNamed("multiply_coins")->Click();
    EXPECT_EQ(adRequests, 1);
    results.OnMultiplyCoins(420);
    EXPECT_THAT(TextsOf(*root.Find("total_line")), ElementsAre("TOTAL", "+420", "-3"));
    EXPECT_FALSE(offer.IsActiveSelf());
}

// Plays five matches in a row on one ladder, so each row starts from the cups of the one before:
// 100, 112, 107, 1107, 999. In the lower part a cup is worth 25 places: 12 cups lift the player by
// 300, from 22500 to 22200. A jump to the top and a fall from it follow.
TEST_F(EndScreensTest, ThePlayersRowLandsOnItsNewPlaceInTheLeaderboard) {
    struct Match {
        int cupsWon;
        const char* place;
        const char* cups;
    };
    // The first match changes no cups, so that only the load has been reported.
    LoadWithCups(100);
    for (const Match& match : {Match{0, "# 22500", "100"},
                               {12, "# 22200", "112"},
                               {-5, "# 22325", "107"},
                               {1000, "# 1", "1107"},
                               {-108, "# 25", "999"}}) {
        // Marks the start of a match, before the cups change, so that the results can move the row
        // from the old place to the new one.
        results.OnLevelInit();
        if (match.cupsWon != 0)
            leagues.AddCups(match.cupsWon);
        Open(Solo(1));
        const auto isPlayer = ElementsAre(match.place, "Player", match.cups);
        EXPECT_THAT(TextsOf(*root.Find("player_row")), isPlayer);
        EXPECT_THAT(RowsUnderPlayer(), ElementsAre(isPlayer));
    }
    // The list reaches three places below the player's 25, and a rival there has fewer cups than
    // the player's 999.
    EXPECT_THAT(TextsOf(*root.Find("leaderboard")->Find("content")->Children().back()),
                ElementsAre("# 28", "Rival", "998"));
}

} // namespace
