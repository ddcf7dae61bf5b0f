/*
 * Builds a scene that shows a ranking popup and returns a script that plays it. BuildRankDemo
 * hands the popup's data and BuildPopup to the leaderboard component, then adds two buttons that
 * shift one shared rank number and ask the leaderboard to show the move from the old place to the
 * new one. The script taps those buttons and looks for place numbers worked out from the starting
 * rank and the same two constants that the buttons use.
 */
#include "contracts/layers.h"
#include "demos/stage.h"
#include "demos/visitor.h"
#include "engine/core/data.h"
#include "engine/ui/kit.h"
#include "garage/legacy/leaderboard.h"

#include <algorithm>

namespace demos {
namespace {

using namespace engine::kit;
namespace kit = engine::kit;
namespace Src = Quorvane::FakeLeaderboard::Src;

constexpr int rowCount = 25;
constexpr int rowsInView = 5;
constexpr float rowHeight = 112;
constexpr int placesWon = 137;
constexpr int placesLost = 42;

// The names go in as one string with a line break after each, the last included, so Ann and Bo
// become "Ann\nBo\n". Starting ranks from 4000 up keep the script's single climb well clear of the
// floor of 1 that the buttons apply: 4000 - 137 = 3863.
Src::LeaderBoardData PopupData() {
    std::string names;
    for (const engine::Data& name : engine::Data::Load("data/names.json")["names"].Items())
        names += name.Text() + '\n';
    return {.playerName = "You",
            .usernamesText = names,
            .countries = {"demos/flag_disc", "demos/flag_peak", "demos/flag_tide", "demos/flag_gem"},
            .popupTitle = "WORLD RANK",
            .rankUpSprite = "icons/arrow_up",
            .rankUpColor = theme::green,
            .rankDownSprite = "demos/arrow_down",
            .rankDownColor = theme::red,
            .rankCounterAnimationDuration = 1.5f,
            .popupAppearDuration = 0.25f,
            .popupDisappearDuration = 0.15f,
            .minInitialRankPosition = 4000,
            .maxInitialRankPosition = 5000};
}

// The place label is made before the returned item because the counter component is constructed
// with it. The icon ends at 24 + 100 = 124, short of the name's left inset of 148.
Src::UI::Item AddItem(Node& slot, Color color) {
    Node& card = Card(slot, {.at = Fill({0, 4}), .color = color}).GetNode();
    engine::Text& place = Label(card, {.at = Along(Edge::Right, 200, {0, 0, 28, 8}), .align = Anchor::Right});
    return {.content = card,
            .icon = Icon(card, {.at = At(Anchor::Left, {24, 4}, {100, 68})}),
            .username = Label(card, {.at = Fill({148, 0, 240, 8}), .align = Anchor::Left}),
            .placeCounter = card.Add<PlaceAnimCounter>(place)};
}

Src::UI::Popup& BuildPopup(Node& parent, const Src::LeaderBoardData& data) {
    Node& screen = Screen(parent, "rank_popup", canvases::popUps);
    Dim(screen);
    Node& panel = Panel(screen, {.at = Sized({860, 720})}).GetNode();
    const auto ribbon = Ribbon(panel, {.at = At(Anchor::Top, {0, 44}, {560, 110})});
    // The builder is given only the parent and the data, so the close button reaches the
    // leaderboard through its singleton when it is pressed.
    kit::Button(panel, {.name = "close",
                        .at = At(Anchor::TopRight, {24, 24}, {96, 96}),
                        .color = theme::red,
                        .icon = "icons/close"})
        .button.onClick.Subscribe(screen, [] { Src::Leaderboard::Instance().Hide(); });

    // Five rows of 112 make the board 560 high, while the 25 rows together need 2800. The spacing
    // of 0 below keeps both figures whole multiples of a row.
    Node& board = Group(panel, "board", Along(Edge::Bottom, rowsInView * rowHeight, 48));
    const auto list = Scroll(board, {.spacing = 0});
    std::vector<Src::UI::Item> rows;
    for (int i = 0; i < rowCount; ++i)
        rows.push_back(AddItem(Group(list.content, "slot", Sized({0, rowHeight})), theme::card));
    // The player's own row hangs on the board and not in the list's content, so it does not scroll
    // with the others. Integer division gives upIndex 2 and downIndex 3 for five rows in view.
    return screen.Add<Src::UI::Popup>(
        Src::UI::Popup::Widgets{
            .title = ribbon.label,
            .popup = panel,
            .playerItem = AddItem(Group(board, "player", Sized({810, rowHeight + 12})), theme::cream),
            .allLeaders = std::move(rows),
            .scrollView = list.view,
            .upIndex = rowsInView / 2,
            .downIndex = rowsInView / 2 + 1},
        data);
}

} // namespace

Rehearsal BuildRankDemo(Node& root) {
    const Stage stage(root, LeagueType::Platinum);
    auto& leaderboard = root.AddChild("leaderboard").Add<Src::Leaderboard>(PopupData(), BuildPopup);
    leaderboard.Reset();
    // Both buttons' handlers hold a copy of this pointer, so they change the same number and it
    // outlives this function.
    const auto rank = std::make_shared<int>(leaderboard.GetRank());

    Node& buttons = Row(Screen(root, "screen", canvases::screens), {.at = Sized({760, 160}), .spacing = 40});
    const auto addMove = [&](const char* caption, Color color, int places) {
        kit::Button(buttons, {.caption = caption, .color = color})
            .button.onClick.Subscribe(leaderboard, [&leaderboard, rank, places] {
                // The new place is computed before exchange stores it, and the old one comes back:
                // CLIMB from 4500 gives before = 4500 and rank = 4363. From 100 it would stop at
                // 1.
                const int before = std::exchange(*rank, std::max(1, *rank + places));
                leaderboard.Show(before, *rank);
            });
    };
    addMove("FALL", theme::red, placesLost);
    addMove("CLIMB", theme::green, -placesWon);

    // From 4500, the climb to 4363 must show #4361 and the fall to 4405 must show #4407, each two
    // places from the player's own. The picture comes one second after the tap, within the 1.5
    // second count; the text is checked after two, past 0.25 + 1.5 = 1.75 even if the count waits
    // for the popup to appear.
    return [first = leaderboard.GetRank()](Visitor& visitor) {
        visitor.Wait(0.1f);
        visitor.Tap("CLIMB");
        visitor.Wait(1);
        visitor.Look();
        visitor.Wait(1);
        visitor.ExpectText(fmt::format("#{}", first - placesWon - 2));
        visitor.Tap("close");
        visitor.Wait(0.3f);
        visitor.Tap("FALL");
        visitor.Wait(2);
        visitor.ExpectText(fmt::format("#{}", first - placesWon + placesLost + 2));
        visitor.ExpectText("You");
    };
}

} // namespace demos
