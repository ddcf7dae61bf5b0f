/*
 * Builds a scrolling list of leaderboard rows with the player's own row fixed over it. One pitch,
 * worked out from the height of the list, sets the place of the rows, the length of the content
 * and the heights that the player's row can take, so all of them line up. The finished parts go to
 * LeaderboardPanel, together with the row indices that it works with.
 */
#include "scenes/hud/leaderboard_list.h"

#include "engine/ui/kit.h"
#include "scenes/lobby/league_widgets.h"

namespace game {
namespace {

using namespace engine::kit;
using Quorvane::FakeLeaderboard::Src::UI::LeaderboardPanel;

constexpr int rowsInView = 7;
// Whole-number division: 7 / 2 is 3, which leaves three rows above the middle one and three below.
constexpr int middleRow = rowsInView / 2;
constexpr float rowGap = 6;

/// The place of the row with that index in a list of rows `pitch` apart.
Placement RowPlace(int index, float pitch) {
    // Half of the gap goes above a row and half below. With a pitch of 86, row 0 starts at 3 and
    // row 1 at 89, both 80 high.
    const float top = static_cast<float>(index) * pitch + rowGap / 2;
    return Along(Edge::Top, pitch - rowGap, {10, top, 10, 0}).WithPivot();
}

StaticPlayerLine& BuildPlayerRow(Node& list, float pitch) {
    const auto heightOf = [pitch](int index) { return RowPlace(index, pitch).anchoredPosition.y; };
    Node& row = Group(list, "player_row", RowPlace(middleRow, pitch));
    LeaderBoardLine::Widgets widgets = BuildLeaderboardRow(row, theme::orange, theme::white);
    Frame(row, {.at = Fill(-4), .color = theme::cream, .radius = 26});
    // The row counts its cups up itself, so filling it in must not write them.
    engine::Text& cups = *std::exchange(widgets.scoreText, nullptr);
    const StaticPlayerLine::Settings heights{
        .firstY = heightOf(0), .secondY = heightOf(1), .standartY = heightOf(middleRow)};
    return row.Add<StaticPlayerLine>(widgets, cups, heights);
}

} // namespace

LeaderBoardLine::Widgets BuildLeaderboardRow(Node& row, Color color, Color placeColor) {
    Card(row, {.color = color, .radius = 22});
    Node& face = Group(row, "face", Fill({20, 4, 14, 10}));
    engine::Text& place = Label(face, {.name = "place",
                                       .at = Along(Edge::Left, 136),
                                       .size = 32,
                                       .color = placeColor,
                                       .align = Anchor::Left});
    LeagueIcon& league = BuildLeagueIcon(face, At(Anchor::Left, {142, 0}, {68, 68}));
    engine::Text& name =
        Label(face, {.name = "name", .at = Fill({222, 0, 146, 0}), .size = 34, .align = Anchor::Left});
    engine::Text& cups = Label(
        face,
        {.name = "cups", .at = Along(Edge::Right, 84, {0, 0, 56, 0}), .size = 34, .align = Anchor::Right});
    Icon(face, {.at = At(Anchor::Right, {0, 0}, {50, 50}), .picture = "icons/cup"});

    // Built last, to cover the whole face, and hidden at first by its alpha of 0.
    engine::CanvasGroup& cover = Layer(row, "placeholder");
    Well(cover.GetNode(), {.color = theme::ink});
    cover.alpha = 0;
    // The cups go in as a pointer, unlike the other labels, so that BuildPlayerRow can take them
    // out and leave null.
    return {.EmptyInfoLine = cover,
            .PlaceText = place,
            .NameText = name,
            .scoreText = &cups,
            .leagueIcon = league};
}

LeaderboardPanel& BuildLeaderboard(Node& parent, const Placement& at,
                                   const HudSettings::Leaderboard& settings) {
    Node& node = Group(parent, "leaderboard", at);
    Well(node, {.at = Fill({0, -6})});
    // Needs the node's real size, so the node must be placed before this. On the results screen it
    // is 716 - 74 - 40 = 602 high, which gives a pitch of 86.
    const float pitch = RectOf(node).Size().y / rowsInView;
    Node& view = Group(node, "list");
    Node& content = Group(view, "content", Along(Edge::Top, static_cast<float>(settings.rows) * pitch));
    std::vector<LeaderBoardLine*> rows;
    for (int i = 0; i < settings.rows; ++i) {
        Node& row = Group(content, "row", RowPlace(i, pitch));
        rows.push_back(&row.Add<LeaderBoardLine>(BuildLeaderboardRow(row, theme::card, theme::muted)));
    }
    // A child of the node and not of the content, so it does not scroll away; built after the
    // list, it lies in front.
    StaticPlayerLine& player = BuildPlayerRow(node, pitch);

    const LeaderboardPanel::Widgets widgets{
        .playerItem = player,
        .playerItemContainer = player.GetNode(),
        .allLeaders = std::move(rows),
        .scrollView = view.Add<engine::ScrollView>(RectOf(content), Axis::Vertical),
    };
    const LeaderboardPanel::Settings ladder{
        .maxPlayers = settings.maxPlayers,
        .placePerCup = settings.placePerCup,
        .upIndex = middleRow,
        .downIndex = rowsInView - middleRow,
        .RankCounterAnimationDuration = settings.scrollTime,
    };
    return node.Add<LeaderboardPanel>(widgets, ladder);
}

} // namespace game
