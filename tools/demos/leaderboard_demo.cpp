/*
 * Sets an older leaderboard on top of the game's league manager and lets two buttons win or lose
 * cups. A click locks the buttons, changes the cups and asks the board to show the new place; the
 * callback given to `Init` unlocks them. Rivals are drawn by a recycled list, while the player has
 * a separate row floating above it. The career also holds the current screen, which the board asks
 * for through a callback.
 */
#include "contracts/analytics.h"
#include "contracts/layers.h"
#include "demos/stage.h"
#include "demos/visitor.h"
#include "engine/scene/animator.h"
#include "engine/ui/kit.h"
#include "garage/leagues/league_manager.h"
#include "garage/legacy/leader_board_scroll.h"
#include "garage/legacy/prize_cup.h"
#include "garage/legacy/scroll_iiter.h"
#include "garage/legacy/travelling_player_line.h"
#include "garage/names/names_manager.h"
#include "scenes/garage/catalogue_file.h"
#include "scenes/garage/managers.h"
#include "scenes/hud/leaderboard_list.h"
#include "shell/save/save_data_callbacks.h"

namespace demos {
namespace {

using namespace engine::kit;
namespace kit = engine::kit;

constexpr int rowsInView = 5;
constexpr float rowPitch = 112;
// Taken out of the pitch, so a row is 104 high in a slot of 112.
constexpr float rowGap = 8;
constexpr int cupsWon = 20;
constexpr int cupsLost = 8;
// An empty save starts at place 1999 and each cup is worth two places, so 20 cups lead to 1999 -
// 40 = 1959.
constexpr ScrollIiter::Settings ladder{
    .maxPlayers = 2000, .placePerCup = 2, .scrollTime = 1.8f, .cupDelay = 0.15f};

/// The game's real ladder on an empty save.
struct Career : engine::Component, IAnalytic {
    void SendEvent(const std::string&, const AnalyticParams&) override {}
    void Start() override {
        save.LoadData();
        leagues.OnDataLoaded();
    }

    // Members are initialised in the order they are declared, and `hub` needs both `save` and
    // `leagues`, so it has to stay below them.
    SaveDataCallbacks save{ReadCatalogue(CatalogueFile()).DefaultIds()};
    LeagueManager& leagues = BuildLeagueManager(GetNode());
    LeagueCallbacks& hub = leagues.Init(*this, save);
    GameScreen screen = GameScreen::EndGame;
};

LeaderBoardScrollNew& AddList(Node& board, const std::vector<std::string>& names) {
    const auto buildRow = [](Node& slot) -> LeaderBoardLine& {
        Node& row = Group(slot, "row", Fill({0, rowGap / 2}));
        return row.Add<LeaderBoardLine>(BuildLeaderboardRow(row, theme::card, theme::muted));
    };
    auto& list = Group(board, "list").Add<RecycledList>(rowPitch);
    // A drag would pull the list away from under the floating row.
    list.GetNode().Get<engine::ScrollView>()->interactable = false;
    auto& adapter = board.Add<LeaderBoardScrollNew>(list, buildRow, ladder.maxPlayers, ladder.placePerCup);
    // The names are held by reference and must outlive the adapter. The remainder ties a name to a
    // place, so a rival keeps it however often the rows are reused: with 100 names, place 1975
    // takes number 75.
    adapter.OnItemsUpdated.Subscribe(adapter, [&names](std::vector<LeaderboardInfo>& rivals) {
        for (LeaderboardInfo& rival : rivals)
            rival.nameT = names[rival.place % names.size()];
    });
    return adapter;
}

TravellingPlayerLine& AddPlayerLine(Node& board) {
    // Covers the list's second slot: one pitch down plus half a gap, which is the margin the
    // list's own rows leave above them.
    const Placement second =
        Along(Edge::Top, rowPitch - rowGap, {0, rowPitch + rowGap / 2, 0, 0}).WithPivot();
    const float y = second.anchoredPosition.y;
    Node& row = Group(board, "player_row", second);
    Node& face = Group(row, "face");
    LeaderBoardLine::Widgets widgets = BuildLeaderboardRow(face, theme::orange, theme::white);
    // Takes the score text out of the widgets, so the line gets it only as its separate `cups`
    // argument.
    engine::Text& cups = *std::exchange(widgets.scoreText, nullptr);

    constexpr float bounceTime = 0.25f;
    auto& animator = row.Add<engine::Animator>();
    // Half a wave: the scale grows from 1 to 1.05 after 0.125 seconds and is back at 1 after 0.25.
    // It acts on the face, a child, and leaves the scale of the row itself alone.
    const auto bounce = [&face](float time) {
        face.SetLocalScale(1 + 0.05f * std::sin(engine::pi * time / bounceTime));
    };
    animator.AddState("ScaleUp", {.duration = bounceTime, .pose = bounce});
    return row.Add<TravellingPlayerLine>(
        widgets, cups, StaticPlayerLine::Settings{.firstY = y + rowPitch, .secondY = y, .standartY = y},
        TravellingPlayerLine::Motion{
            .anim = animator, .maxScale = 1.12f, .scaleTime = 0.25f, .transitionTime = 0.2f});
}

std::vector<PrizeCup*> AddPrizeCups(Node& board, const Node& target) {
    std::vector<PrizeCup*> cups;
    // The cups wait above the board's top edge. The offsets jump about, so cups that follow each
    // other in the vector are not side by side on the screen.
    for (const float x : {-40.f, -130.f, 10.f, -90.f, -20.f, -150.f}) {
        const Placement above = At(Anchor::TopRight, {x, 300}, {80, 80}).WithPivot();
        Node& cup = Icon(board, {.at = above, .picture = "icons/cup"}).GetNode();
        cups.push_back(&cup.Add<PrizeCup>(target, 600.f, 240.f));
    }
    return cups;
}

} // namespace

Rehearsal BuildLeaderboardDemo(Node& root) {
    const Stage stage(root, LeagueType::Silver);
    auto& career = root.AddChild("career").Add<Career>();

    const auto dialog =
        Dialog(Screen(root, "screen", canvases::screens), {.size = {900, 850}, .title = "LEADERBOARD"});
    Node& board = Group(dialog.body, "board", Along(Edge::Top, rowsInView * rowPitch));
    LeaderBoardScrollNew& list = AddList(board, BuildNamesManager(root).names);
    TravellingPlayerLine& player = AddPlayerLine(board);
    auto& leaderboard = board.Add<ScrollIiter>(
        ScrollIiter::Widgets{player, list, AddPrizeCups(board, player.GetNode())}, ladder);
    leaderboard.playerName = "You";

    auto& results = Layer(dialog.body, "results", Along(Edge::Bottom, 110));
    // The screen is passed as a function so that a later change of `career.screen` is noticed.
    leaderboard.Init(
        career.hub, [&career] { return career.screen; }, [&results] { results.interactable = true; });
    Node& buttons = Row(results.GetNode());
    const auto addResult = [&](const char* caption, Color color, int cups) {
        // `cups` is copied because it is a parameter that is gone by the time of a click; the
        // other captures refer to objects in the scene.
        kit::Button(buttons, {.caption = caption, .color = color})
            .button.onClick.Subscribe(leaderboard, [&, cups] {
                results.interactable = false;
                career.leagues.AddCups(cups);
                leaderboard.ShowNewPlace();
            });
    };
    addResult("LOSE", theme::red, -cupsLost);
    addResult("WIN", theme::green, cupsWon);

    return [&career](Visitor& visitor) {
        visitor.Wait(0.5f);
        visitor.ExpectText("# 1999");
        visitor.Tap("WIN");
        // Half of the scroll time of 1.8 seconds, so the row is seen on its way.
        visitor.Wait(0.9f);
        visitor.Look();
        visitor.Wait(2);
        visitor.ExpectText("# 1959");
        visitor.Tap("LOSE");
        visitor.Wait(3);
        // Losing 8 of 20 cups leaves 12, and 1999 - 24 = 1975. The other two places belong to
        // rivals further down.
        for (const char* place : {"# 1975", "# 1976", "# 1979"})
            visitor.ExpectText(place);

        // A second report sets it moving unasked, and in the lobby it does not travel at all.
        career.leagues.AddCups(4);
        // Twice 4 cups bring the total back to 20, and so the place back to 1959.
        career.leagues.AddCups(4);
        visitor.Wait(3);
        visitor.ExpectText("# 1959");
        career.screen = GameScreen::Lobby;
        career.leagues.AddCups(cupsWon);
        // Far too short for the scroll, so this passes only if the row jumps. 40 cups make 1999 -
        // 80 = 1919.
        visitor.Wait(0.1f);
        visitor.ExpectText("# 1919");
    };
}

} // namespace demos
