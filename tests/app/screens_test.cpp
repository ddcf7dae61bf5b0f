/*
 * Plays the menus by the names of their buttons and compares the ones that can be pressed with
 * those that should be. `MenuTutorial` covers the guided first steps, from a new store or a saved
 * step, and `Lobby` begins after them, with leagues, settings, the player's name and the results
 * bar. Matches are reduced to a change in cups, which `PlayMatch` adds before it returns to the
 * menu.
 */
#include "screens_fixture.h"

#include "engine/scene/animator.h"
#include "garage/leagues/league_slider.h"
#include "scenes/lobby/league_widgets.h"
#include "scenes/lobby/lobby_settings.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

using MenuTutorial = ScreensFixture;

TEST_F(MenuTutorial, LeadsThroughAllStepsWithOneButtonAtATime) {
    Launch({{"coins", 5000}});
    EXPECT_THAT(Pressable(), ElementsAre("battle"));
    PlayMatch(5);
    for (const char* button : {"garage", "category_canon", "upgrade", "back", "category_body", "upgrade",
                               "back", "category_wheel", "upgrade"}) {
        // An assertion, because after one wrong step the rest of the sequence would only fail
        // along with it.
        ASSERT_THAT(Pressable(), ElementsAre(button));
        Tap(button);
    }
    // Ten numbers: 0 for the match and one for each of the nine taps above. The stored count is
    // then 10, the step after the last.
    EXPECT_THAT(run->analytics.Numbers("Tutorial_menu_complete", 1),
                ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9));
    EXPECT_EQ(engine::Prefs().GetInt("TutorialCount", 0), 10);

    Tap("back");
    Tap("back");
    EXPECT_THAT(Pressable(), IsSupersetOf({"battle", "garage", "settings"}));
    EXPECT_THAT(Pressable(), Not(Contains("upgrade")));
}

TEST_F(MenuTutorial, HasNoDeadEndForAPlayerWithoutGold) {
    Launch({{"coins", 0}, {"TutorialCount", 1}});
    // Follows the only button on offer. The limit of nine taps makes a tutorial that is stuck fail
    // below instead of looping forever.
    for (int taps = 0; taps < 9 && Pressable().size() == 1; ++taps)
        Tap(Pressable().front());
    EXPECT_EQ(engine::Prefs().GetInt("TutorialCount", 0), 10);
    EXPECT_THAT(Pressable(), Contains("back"));
}

TEST_F(MenuTutorial, ResumesAtTheGarageAndSkipsWhatWasDone) {
    // Steps 3 and 6 are upgrades, and a restart leads back to the category they belong to. Steps 4
    // and 7 come after a bought upgrade, so the next category is offered.
    for (const auto& [saved, category] : {std::pair{3, "category_canon"},
                                          {4, "category_body"},
                                          {6, "category_body"},
                                          {7, "category_wheel"}}) {
        Launch({{"TutorialCount", saved}});
        Tap("garage");
        EXPECT_THAT(Pressable(), ElementsAre(category)) << saved;
    }
}

TEST_F(MenuTutorial, IsDroppedForSeasonedPlayers) {
    // The limits lie between 1 and 2 sessions and between 19 and 20 cups. Either one is enough to
    // jump to step 10.
    for (const auto& [sessions, cups, savedStep] : {std::tuple{1, 19, 1}, {2, 0, 10}, {1, 20, 10}}) {
        Launch({{"TutorialCount", 1}, {"sessionCount", sessions}, {"MaxCups", cups}});
        EXPECT_EQ(engine::Prefs().GetInt("TutorialCount", 0), savedStep);
        EXPECT_EQ(Pressable().size() == 1, savedStep == 1);
    }
}

TEST_F(MenuTutorial, LetsAPromotionAndItsPopUpGoFirst) {
    Launch({});
    // The whole of the first division's cups, which brings the promotion while the tutorial is
    // still waiting at "garage".
    PlayMatch(run->leagueHub.getDivisionInfo(0, 0).totalCup);
    RunSeconds(5);
    Tap("leagues_continue");
    Tap("league_rules_continue");
    EXPECT_THAT(Pressable(), ElementsAre("garage"));
}

class Lobby : public ScreensFixture {
protected:
    Lobby() { Launch({{"TutorialCount", 10}, {"LeagueTutorialShowed", 1}}); }

    // The total at which a division begins; one cup less belongs to the division below.
    int CupsFor(int league, int division) const {
        return run->leagueHub.getDivisionInfo(league, division).startCup;
    }

    // Lists every child, so a match with a single name also proves that the previous background
    // was removed.
    Names Backgrounds() const {
        Names names;
        for (const Node* child : run->root.Find("menu_visual")->Find("background")->Children())
            names.push_back(child->name);
        return names;
    }
};

TEST_F(Lobby, CelebratesANewLeagueOnceAndThenOpensItsPopUps) {
    EXPECT_THAT(Backgrounds(), ElementsAre("LeagueBG0"));
    EXPECT_THAT(Pressable(), Not(Contains("team")));

    PlayMatch(CupsFor(1, 0));
    // The ceremony still covers the lobby here and nothing can be pressed. After the second match,
    // with one more cup, the buttons are back at once because there is nothing new to celebrate.
    EXPECT_THAT(Pressable(), IsEmpty());
    RunSeconds(5);
    Tap("team_mode_continue");
    Tap("new_parts_continue");
    EXPECT_THAT(Backgrounds(), ElementsAre("LeagueBG1"));

    PlayMatch(1);
    EXPECT_THAT(Pressable(), IsSupersetOf({"battle", "team"}));
}

TEST_F(Lobby, ARelegationHasItsCeremonyAndThenGivesTheLobbyBack) {
    Launch({{"Cups", CupsFor(1, 1)}});
    const auto& ceremony = *run->root.Find("rank_ceremony")->Get<engine::Animator>();
    for (const auto& [cups, clip, background] :
         {std::tuple{CupsFor(1, 0), "DivisionDown", "LeagueBG1"}, {CupsFor(0, 2), "RankDown", "LeagueBG0"}}) {
        // Subtracting the current total turns the target into the change that `PlayMatch` expects,
        // a negative one in both rows.
        PlayMatch(cups - run->leagueHub.getPlayerRank().playerTotalCups);
        RunSeconds(1);
        EXPECT_EQ(ceremony.CurrentState(), clip);
        RunSeconds(4);
        EXPECT_THAT(Pressable(), IsSupersetOf({"battle", "team"}));
        EXPECT_THAT(Backgrounds(), ElementsAre(background));
    }
}

TEST_F(Lobby, GetsItsBackgroundBackAfterAMatchWithoutCups) {
    PlayMatch(0);
    EXPECT_THAT(Backgrounds(), ElementsAre("LeagueBG0"));
}

TEST_F(Lobby, SettingsPauseAMatchAndGiveItUpOnlyWhenConfirmed) {
    Tap("settings");
    // There is no match to give up yet, and the control in use cannot be pressed. Picking the
    // other one frees it.
    EXPECT_THAT(Pressable(), Not(Contains("give_up")));
    EXPECT_THAT(Pressable(), Not(Contains("control_joystick")));
    Tap("control_one_axis");
    EXPECT_THAT(Pressable(), Contains("control_joystick"));
    Tap("done");

    Tap("battle");
    Tap("settings");
    Tap("give_up");
    Tap("give_up_no");
    // Declining the question leaves the settings open, so the pause must still hold. Only the
    // confirmed answer lets time run again.
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(run->surrenders, 0);
    Tap("give_up");
    Tap("give_up_yes");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(run->surrenders, 1);
    EXPECT_TRUE(engine::Input::Instance().multiTouchEnabled);
}

TEST_F(Lobby, APauseDoesNotHoldTheFaderOverTheSettings) {
    Tap("battle");
    run->ui.GoToMenu();
    // Three frames in, the fade has barely begun. It has to finish with time stopped, or it would
    // go on blocking the buttons.
    RunFrames(3);
    Time::SetScale(0);
    RunSeconds(1);
    EXPECT_THAT(Pressable(), Contains("battle"));
}

TEST_F(Lobby, AnEmptyNameBecomesPlayer) {
    run->names.PlayerName.Set("Zoë");
    auto& field = *run->root.Find("player_name")->Get<engine::InputField>();
    EXPECT_EQ(field.GetText(), "Zoë");
    field.BeginEdit();
    field.SetText("");
    field.EndEdit();
    EXPECT_EQ(field.GetText(), "Player");
    EXPECT_EQ(run->names.PlayerName.Value(), "Player");
}

TEST_F(Lobby, TheResultsBarRunsThroughEveryDivisionOnTheWay) {
    Node& canvas = engine::kit::Screen(run->root, "results", 0);
    LeagueSliderAnimated& bar = BuildLeagueSliderAnimated(canvas, engine::Sized({680, 150}));
    bar.Init(run->leagueHub, [] { return GameScreen::EndGame; });
    const auto& animator = *bar.GetNode().Get<engine::Animator>();
    const auto& fill = *canvas.Find("bar")->Get<engine::Image>();
    const auto& counter = *canvas.Find("cups")->Get<engine::Text>();

    struct Case {
        int from;
        int to;
        Names clips;
    };
    // The rows stay inside one division, climb through two, enter the next league on its first
    // cup, and drop out of it by 3 cups. Each expects one clip for every border crossed.
    for (const Case& c : {Case{5, 12, {}}, Case{5, CupsFor(0, 2) + 7, {"DivUp", "DivUp"}},
                          Case{CupsFor(0, 2), CupsFor(1, 0), {"LeagueUp"}},
                          Case{CupsFor(1, 0), CupsFor(1, 0) - 3, {"LeagueDown"}}}) {
        SCOPED_TRACE(c.to);
        // The rows share one run, so the total is first moved from where the last row left it.
        run->leagues.AddCups(c.from - run->leagueHub.getPlayerRank().playerTotalCups);
        bar.OnClose();
        // The bar is set to the old rank before the new cups are added. It must go on showing the
        // old total until the animation is started.
        bar.SetSlider(run->leagueHub.getPlayerRank(), true);
        run->leagues.AddCups(c.to - c.from);
        RunSeconds(1);
        EXPECT_EQ(counter.GetText(), std::to_string(c.from));

        Names clips;
        float before = fill.fillAmount;
        bar.StartAnimateProgress();
        for (float time = 0; time < LoadLobbySettings().leagueBarTime + 0.2f; time += Time::step) {
            // At a border the bar jumps between full and empty, say from 0.98 to 0.02, a change of
            // 0.96 in one frame. Ordinary filling moves far less than 0.5. `exchange` hands back
            // the last frame's value and keeps the present one.
            const bool wrapped = std::abs(fill.fillAmount - std::exchange(before, +fill.fillAmount)) > 0.5f;
            if (wrapped)
                clips.push_back(animator.CurrentState());
            RunFrames(1);
        }
        const DevisionInfo division = run->leagueHub.getPlayerRank().devisionInfo;
        EXPECT_EQ(clips, c.clips);
        EXPECT_EQ(counter.GetText(), std::to_string(c.to));
        // Fill times capacity gives the cups inside the division: 7 for the second row, and 0 for
        // the third, which ends exactly on a border.
        EXPECT_FLOAT_EQ(fill.fillAmount * division.cupsCap, c.to - division.startCup);
        bar.OnClose();
    }
}

} // namespace
} // namespace game
