/*
 * Builds a leaderboard and a recycled list from plain nodes and checks which rows they show or ask
 * for as time and frames pass. MakeLeaderboard hands the leaderboard a factory for its pop-up, and
 * that factory fills `rows`, which ShownRows reads back as "place name" texts. The animated tests
 * therefore need Show first, then RunSeconds, and then a look at the rows.
 */
#include "engine/platform/preferences.h"
#include "engine/ui/kit.h"
#include "garage/legacy/leaderboard.h"
#include "garage/legacy/recycled_list.h"
#include "support/engine_test.h"

#include <gmock/gmock.h>

namespace {

using namespace engine::kit;
using namespace Quorvane::FakeLeaderboard::Src;
using engine::Node;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

class OlderLeaderboards : public test::EngineTest {
protected:
    // The counter writes into the label named "place", the name by which ShownRows finds it again.
    static UI::Item MakeItem(Node& parent) {
        Node& row = Group(parent, "row", Sized({400, 100}));
        return {row, Icon(row, {}), Label(row, {}), row.Add<UI::Counter>(Label(row, {.name = "place"}))};
    }

    Leaderboard& MakeLeaderboard() {
        const auto popup = [this](Node& parent, const LeaderBoardData& data) -> UI::Popup& {
            Node& panel = Group(parent, "panel");
            const ScrollParts list = Scroll(panel, {});
            for (int i = 0; i < 4; ++i)
                rows.push_back(MakeItem(list.content));
            // `rows` has to be filled before this point. The item made here sits on the panel and
            // not in `rows`, so ShownRows does not list it.
            return panel.Add<UI::Popup>(
                UI::Popup::Widgets{Label(panel, {}), panel, MakeItem(panel), rows, list.view, 2, 1}, data);
        };
        // The names text has blank lines and carriage returns around its one name; the rows still
        // have to read plain "Rival".
        return Group(screen, "leaderboard")
            .Add<Leaderboard>(LeaderBoardData{.playerName = "Me",
                                              .usernamesText = "\r\nRival\r\n",
                                              .rankCounterAnimationDuration = 0.5f,
                                              .minInitialRankPosition = 70,
                                              .maxInitialRankPosition = 80},
                              popup);
    }

    std::vector<std::string> ShownRows() const {
        std::vector<std::string> shown;
        for (const UI::Item& row : rows)
            if (row.content.IsActiveInHierarchy())
                shown.push_back(row.content.Find("place")->Get<engine::Text>()->GetText() + " " +
                                row.username.GetText());
        return shown;
    }

    Node& screen = Screen(engine::SceneRoot(), "screen", 0);
    std::vector<UI::Item> rows;
};

TEST_F(OlderLeaderboards, ThePopUpKeepsThePlayersRowFreeUntilItLands) {
    Leaderboard& leaderboard = MakeLeaderboard();
    int completions = 0;
    // The player climbs to place 1, so the row for that place stays hidden and three of the four
    // rows show, 2 to 4.
    leaderboard.Show(40, 1, [&] { ++completions; });
    EXPECT_THAT(ShownRows(), ElementsAre("2 Rival", "3 Rival", "4 Rival"));

    // Cut short by the next showing, it never completes.
    RunSeconds(0.2f);
    // This callback adds 10 and the first adds 1, so a final count of 10 proves that the second
    // alone ran.
    leaderboard.Show(1, 30, [&] { completions += 10; });
    RunSeconds(1);
    EXPECT_THAT(ShownRows(), ElementsAre("27 Rival", "28 Rival", "29 Rival", "30 Me"));
    EXPECT_EQ(completions, 10);
}

TEST_F(OlderLeaderboards, OnlyTheFirstLeaderboardStaysAndItKeepsTheRank) {
    const engine::Ref<Leaderboard> first = &MakeLeaderboard();
    const engine::Ref<Leaderboard> second = &MakeLeaderboard();
    RunFrames(1);
    EXPECT_FALSE(second);

    first->Reset();
    // Both ends of the initial range, 70 and 80, pass, being 5 away from 75.
    EXPECT_NEAR(engine::Prefs().GetInt("quorvane.player.rank"), 75, 5);
    // The rank is changed behind the leaderboard's back to show that GetRank reads the store and
    // not a copy of its own.
    engine::Prefs().SetInt("quorvane.player.rank", 3);
    EXPECT_EQ(first->GetRank(), 3);
}

TEST_F(OlderLeaderboards, TheRecycledListAsksOnlyForTheRowsThatComeIntoView) {
    auto& list = Group(screen, "list", Sized({400, 300})).Add<game::RecycledList>(100.f);
    std::vector<int> asked;
    list.onRowNeeded.Subscribe(owner, [&](int, int index) { asked.push_back(index); });
    // Hands over the indices asked for since the last call and leaves the list empty for the next
    // one.
    const auto askedAfterScrollingTo = [&](int index) {
        list.ScrollTo(index);
        RunFrames(1);
        return std::exchange(asked, {});
    };

    list.SetItemCount(1027);
    // Rows of 100 in a view of 300 need four at a time. The target -1 is held at 0, which asks for
    // 0 to 3; from row 2 the view needs 2 to 5, of which 2 and 3 are still bound. The target 5000
    // is held at 1024, the last start that fills the view with 1027 rows.
    EXPECT_THAT(askedAfterScrollingTo(-1), UnorderedElementsAre(0, 1, 2, 3));
    EXPECT_THAT(askedAfterScrollingTo(2), UnorderedElementsAre(4, 5));
    EXPECT_THAT(askedAfterScrollingTo(5000), UnorderedElementsAre(1024, 1025, 1026));
}

} // namespace
