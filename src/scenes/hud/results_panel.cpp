/*
 * Builds the results screen: a table of rewards on the left, the leaderboard on the right and the
 * buttons beneath. BuildResultsPanel lays out the two boards, and the helpers above it fill the
 * table and collect references to the labels, lines and buttons. These go to ResultTable, which
 * together with the leaderboard goes to ResultsGlobalPanel, so the inner parts have to be built
 * first. Variants of a title or a line are all built at the same place, for the table to choose
 * from.
 */
#include "scenes/hud/end_screens.h"

#include "engine/ui/kit.h"
#include "match/hud/result_table.h"
#include "match/hud/results_global_panel.h"
#include "scenes/flourishes.h"
#include "scenes/hud/leaderboard_list.h"
#include "scenes/lobby/league_widgets.h"
#include "scenes/motion.h"
#include "scenes/services/service_builders.h"
#include "shell/localization/tr.h"

namespace game {
namespace {

using namespace engine::kit;

// The body is 888 high, so the boards leave 172 at the bottom, enough for the 140 high buttons and
// a gap of 32.
constexpr float boardHeight = 716;
constexpr float boardMargin = 36;
constexpr float rewardWidth = 200;

/// The table's three lines appear one after the other.
struct LineLook {
    float top;
    float height;
    float textSize;
    float delay;
    Color color;
};
// The tops and heights have to fit together: the first line ends at 212, the second runs from 224
// to 340 and the total from 360 to 504. The league slider starts at 716 - 40 - 150 = 526.
constexpr LineLook firstLine{96, 116, 50, 0.25f, theme::deepPanel};
constexpr LineLook secondLine{224, 116, 50, 0.4f, theme::deepPanel};
constexpr LineLook totalLine{360, 144, 62, 0.6f, theme::card};

struct TableLine {
    ResultTable::Line line;
    /// A row that holds the line's words.
    Node& words;
};

// The icon takes 68 at the right and the amount stops 76 from there. Being aligned to the right, a
// longer number grows to the left, away from the icon.
engine::Text& BuildReward(Node& line, float fromRight, Picture icon, float size, Color color) {
    Node& cell = Group(line, "reward", Along(Edge::Right, rewardWidth, {0, 0, fromRight, 0}));
    Icon(cell, {.at = At(Anchor::Right, {0, 0}, {68, 68}), .picture = icon});
    return Label(
        cell,
        {.name = "amount", .at = Fill({0, 0, 76, 0}), .size = size, .color = color, .align = Anchor::Right});
}

TableLine BuildLine(Node& board, const std::string& name, const LineLook& look, Picture icon) {
    const SurfaceDef surface{name, Along(Edge::Top, look.height, {boardMargin, look.top, boardMargin, 0}),
                             look.color};
    // The colour also picks the kind of surface: a line in the card colour is raised, and one in
    // another colour is sunk. Giving totalLine another colour would change its shape too.
    Node& node = (look.color == theme::card ? Card(board, surface) : Well(board, surface)).GetNode();
    node.Add<SpringUp>(look.delay, 0.8f);
    Icon(node, {.at = At(Anchor::Left, {18, 2}, {92, 92}), .picture = icon});
    // The right inset of 444 keeps the words clear of both rewards: the cups take 22 to 222 from
    // the right edge and the coins 228 to 428.
    Node& words = Row(node, {.name = "words",
                             .at = Fill({128, 0, 2 * rewardWidth + 44, 0}),
                             .spacing = 12,
                             .align = Anchor::Left});
    return {{node, BuildReward(node, rewardWidth + 28, "icons/coin", look.textSize, theme::gold),
             BuildReward(node, 22, "icons/cup", look.textSize, theme::white)},
            words};
}

// Adds to the end of the line's row, so the order of the calls is the order of reading.
engine::Text& Word(const TableLine& line, Caption caption, Color color = theme::white, float size = 44) {
    return Label(line.words, {.caption = std::move(caption), .size = size, .color = color});
}

ResultTable::Lines BuildLines(Node& board) {
    constexpr float figureSize = 64;
    const TableLine solo = BuildLine(board, "solo_line", firstLine, "icons/swords");
    Word(solo, Tr("PLACE"));
    engine::Text& place = Word(solo, "", theme::orange, figureSize);
    Word(solo, "/", theme::muted);
    engine::Text& players = Word(solo, "", theme::muted);

    // Shares firstLine with the solo and football lines, so the three lie on top of one another
    // and no more than one should show at a time. The kills and goals lines share secondLine in
    // the same way.
    const TableLine team = BuildLine(board, "team_line", firstLine, "icons/team");
    Word(team, Tr("TEAM RESULT"));
    const TableLine football = BuildLine(board, "football_line", firstLine, "icons/team");
    Word(football, Tr("MATCH RESULT"));

    const TableLine kills = BuildLine(board, "kills_line", secondLine, "icons/crosshair");
    Word(kills, Tr("KILLS"));
    const TableLine goals = BuildLine(board, "goals_line", secondLine, "icons/football");
    const TableLine total = BuildLine(board, "total_line", totalLine, "icons/star");
    Word(total, Tr("TOTAL"), theme::white, totalLine.textSize);

    return {.solo = solo.line,
            .team = team.line,
            .football = football.line,
            .kills = kills.line,
            .goals = goals.line,
            .total = total.line,
            .placePanel = place,
            .totalPlayerCount = players,
            .killsCount = Word(kills, "", theme::orange, figureSize),
            .GoalsCount = Word(goals, "")};
}

ResultTable::Buttons BuildButtons(Node& body, Node& rightBoard) {
    const ButtonParts proceed = Button(body, {.name = "continue",
                                              .at = At(Anchor::Bottom, {0, 0}, {500, 140}),
                                              .caption = Tr("CONTINUE"),
                                              .color = theme::gold,
                                              .shines = true});
    // Reaches from -50 to 590 about the middle, so it would overlap a centred continue button,
    // which spans -250 to 250. At the left pose of -340 that button spans -590 to -90, which
    // leaves a gap of 40 and centres the pair.
    const ButtonParts offer = Button(body, {.name = "multiply_coins",
                                            .at = At(Anchor::Bottom, {270, 0}, {640, 140}),
                                            .caption = "GET X3",
                                            .color = theme::purple,
                                            .icon = "icons/play_ad"});
    Icon(offer.content, {.name = "coin", .at = Sized({72, 72}), .picture = "icons/coin"});
    offer.node.Add<engine::Pulse>(0.025f);
    CoverWhileNoAd(offer.node, PLACEMENT_TYPE::MULTIPLY_COINS);
    // A child of the right board, so it keeps to that board's corner and sticks out 30 to the side
    // and 26 above.
    const ButtonParts close = Button(rightBoard, {.name = "close",
                                                  .at = At(Anchor::TopRight, {30, 26}, {88, 88}),
                                                  .color = theme::red,
                                                  .icon = "icons/close"});
    return {.closeButton = proceed.button,
            .closeButton2 = close.button,
            .MultiplyButton = offer.button,
            .rewardCoinsText = offer.label,
            .continueButtonCenterPose = {0, 0},
            .continueButtonLeftPose = {-340, 0}};
}

// Both titles get the same place, half over the board's top edge; the node is returned so that a
// title can be shown or hidden as a whole.
Node& BuildTitle(Node& board, Caption caption, Color color) {
    return Ribbon(board, {.at = At(Anchor::Top, {0, 50}, {600, 116}),
                          .caption = std::move(caption),
                          .color = color,
                          .size = 72})
        .node;
}

} // namespace

ResultsGlobalPanel& BuildResultsPanel(Node& screen) {
    const HudSettings settings = LoadHudSettings();
    engine::CanvasGroup& group = Layer(screen, "results");
    // The two boards are 980 and 748 wide and stand at opposite edges of the 1760 wide body, which
    // leaves 32 between them.
    Node& body = Group(group.GetNode(), "body", At(Anchor::Center, {0, -62}, {1760, 888}));

    BuildSunburst(body, Sized({2400, 2400}), theme::blue.WithAlpha(0.3f));
    Node& table =
        Panel(body, {.name = "table", .at = At(Anchor::TopLeft, {0, 0}, {980, boardHeight})}).GetNode();
    Node& ranking =
        Panel(body, {.name = "ranking", .at = At(Anchor::TopRight, {0, 0}, {748, boardHeight})}).GetNode();
    auto& leaderboard = BuildLeaderboard(ranking, Fill({28, 74, 28, 40}), settings.leaderboard);
    Ribbon(ranking, {.at = At(Anchor::Top, {0, 40}, {440, 92}), .caption = Tr("LEADERBOARD"), .size = 48});

    // The members are built in the order written. The coins' node therefore comes after the
    // buttons in the body and lies in front of them.
    auto& resultTable = table.Add<ResultTable>(ResultTable::Widgets{
        .victoryTitle = BuildTitle(table, Tr("VICTORY!"), theme::green),
        .plainTitle = BuildTitle(table, Tr("RESULTS"), theme::blue),
        .lines = BuildLines(table),
        .buttons = BuildButtons(body, ranking),
        .rewardPs = Group(body, "reward_coins", At(Anchor::Center, {-220, 10}, {0, 0}))
                        .Add<engine::ParticleSystem>(settings.rewardCoins),
        .leagueSlider =
            BuildLeagueSliderAnimated(table, Along(Edge::Bottom, 150, {boardMargin, 0, boardMargin, 40}))});
    return group.GetNode().Add<ResultsGlobalPanel>(
        ResultsGlobalPanel::Widgets{group, body, resultTable, leaderboard}, settings.resultsOpening.time,
        settings.resultsOpening.curve);
}

} // namespace game
