/*
 * Checks how cups turn into a league and division, how pop-ups and the store follow a change of
 * rank, and how names are handed out. A rank is a {league, division} pair counted from zero, with
 * three divisions to a league in these cases. A second Launch within a test loads a new run from
 * the same store, which is how the tests see what was kept.
 */
#include "garage_fixture.h"

#include "garage/names/name_manager.h"
#include "garage/names/names_manager.h"
#include "support/ladder.h"

#include <gmock/gmock.h>

#include <set>

namespace game {
namespace {

using testing::ElementsAre;
using Ladder = test::GarageFixture;
using Names = test::GarageFixture;

constexpr auto onRankChange = PopUpShowCondition::OnRankChanges;

TEST_F(Ladder, ABoundBelongsToTheHigherDivisionAndTheEndsHold) {
    Launch();
    // CupsForDivision counts straight through the leagues: index 1 is {0, 1}, and index 3, after
    // the three divisions of league 0, is {1, 0}.
    const int second = test::CupsForDivision(1);
    const int fourth = test::CupsForDivision(3);
    const std::pair<int, RankInfo> cases[] = {
        {0, {0, 0}},          {second - 1, {0, 0}}, {second, {0, 1}},
        {fourth - 1, {0, 2}}, {fourth, {1, 0}},     {99'999, {4, 2}},
    };
    for (const auto& [cups, rank] : cases)
        EXPECT_EQ(run->leagues.CalculateRankFromCup(cups), rank) << cups;

    // The arguments are league, division and direction. {1, 2} up carries into {2, 0} and {2, 0}
    // down borrows back to {1, 2}, while the two ends return themselves.
    const auto& next = run->leagueHub.getPredictibleInfo;
    EXPECT_EQ(next(1, 2, true), (RankInfo{2, 0}));
    EXPECT_EQ(next(2, 0, false), (RankInfo{1, 2}));
    EXPECT_EQ(next(4, 2, true), (RankInfo{4, 2}));
    EXPECT_EQ(next(0, 0, false), (RankInfo{0, 0}));
}

TEST_F(Ladder, CupsStopAtZeroAndOnlyANewBestIsReported) {
    Launch();
    std::vector<int> totals;
    run->leagueHub.OnChangeProgress.Subscribe(
        owner, [&](const LeagueUiInfo& info, bool) { totals.push_back(info.playerTotalCups); });
    const int bound = test::CupsForDivision(1);
    // The totals run 2, 4, 4, 0, 3, bound + 3. The change of 0 raises no event, -50 stops at zero,
    // and the 3 after it is below the best of 4, so three bests reach the analytics.
    for (int change : {2, 2, 0, -50, 3, bound})
        run->leagues.AddCups(change);
    EXPECT_THAT(totals, ElementsAre(2, 4, 0, 3, bound + 3));
    EXPECT_THAT(run->analytics.Numbers("reach_level", 0), ElementsAre(1, 1, 2));

    Launch();
    EXPECT_EQ(run->Rank(), (RankInfo{0, 1}));
    EXPECT_EQ(run->leagues.GetLevelCount(), 1);
}

TEST_F(Ladder, PromotionAsksForEachPopUpOnceButALoadNeverDoes) {
    Launch();
    run->leagues.AddLeagueDebug(true);
    EXPECT_THAT(run->leagues.RequestPopUp(onRankChange),
                ElementsAre(PopupType::TeamMode, PopupType::LEAGUETUTORIAL));
    run->leagues.OnPopupAction(PopupType::TeamMode, PopUpAction::Show);
    run->leagues.OnPopupAction(PopupType::LEAGUETUTORIAL, PopUpAction::Show);
    run->leagues.AddCups(1);
    EXPECT_TRUE(run->leagues.RequestPopUp(onRankChange).empty());

    // Without these flags the store looks as if neither pop-up had been shown, though the rank is
    // already promoted. The load must not take that rank for a new promotion.
    engine::Prefs().DeleteKey("TeamMode");
    engine::Prefs().DeleteKey("LeagueTutorialShowed");
    Launch();
    run->leagues.AddCups(1);
    EXPECT_TRUE(run->leagues.RequestPopUp(onRankChange).empty());
    EXPECT_EQ(engine::Prefs().GetInt("TeamMode"), 1);
}

TEST_F(Ladder, RelegationKeepsTeamModeAndTheRecordedLeagueAcrossARestart) {
    Launch();
    // Two steps up reach league 2; the step down lands in the top division below it, {1, 2}, while
    // MaxLeague stays 2.
    for (bool up : {true, true, false})
        run->leagues.AddLeagueDebug(up);
    Launch();
    EXPECT_EQ(run->Rank(), (RankInfo{1, 2}));
    EXPECT_EQ(engine::Prefs().GetInt("MaxLeague"), 2);

    run->leagues.AddLeagueDebug(false);
    Launch();
    EXPECT_EQ(run->leagueHub.getMaxPlayerLeague(), 2);
    EXPECT_EQ(engine::Prefs().GetInt("TeamMode"), 1);
}

TEST_F(Names, NoneRepeatsUntilThePoolStartsOver) {
    Launch();
    NamesManager& list = BuildNamesManager(run->root);
    NameManager names(list, run->save, run->player);
    for (int round = 0; round < 2; ++round) {
        // A set drops repeats, so its size equals the list's only if the round dealt each name
        // once.
        std::set<std::string> dealt;
        for (std::size_t i = 0; i < list.names.size(); ++i)
            dealt.insert(names.GetRandomName());
        EXPECT_EQ(dealt.size(), list.names.size());
    }
    EXPECT_GE(list.names.size(), 200u);
}

TEST_F(Names, ThePlayersNameReachesTheVehicleAtOnceAndTheStoreOnlyAfterTheLoad) {
    Launch();
    NameManager names(BuildNamesManager(run->root), run->save, run->player);
    // The load finds no stored name, so the vehicle ends up as "Player" and "Early" is not
    // written.
    names.PlayerName.Set("Early");
    names.OnDataLoaded();
    EXPECT_EQ(run->player.playerInfo->nickname, "Player");
    EXPECT_FALSE(engine::Prefs().HasKey("PlayerName"));

    names.PlayerName.Set("Zoë");
    EXPECT_EQ(run->player.playerInfo->nickname, "Zoë");
    EXPECT_EQ(engine::Prefs().GetString("PlayerName"), "Zoë");
}

} // namespace
} // namespace game
