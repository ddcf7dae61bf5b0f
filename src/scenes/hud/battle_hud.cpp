/*
 * Assembles the display shown during a battle and returns the parts that the rest of the scene
 * plugs into. The helpers each build one group of nodes, add the component that drives it and
 * return that component, and BuildBattleHud passes these on to InGamePanel. Some parts are shared:
 * the goal text goes to both scoreboard and panel, and the scoreboard also to the players counter.
 * Nodes are drawn in the order they are made, so the sequence of calls sets the layers. Counts and
 * times come from the HUD settings, loaded once at the start.
 */
#include "scenes/hud/battle_hud.h"

#include "contracts/layers.h"
#include "engine/ui/kit.h"
#include "match/hud/ammo_ui_container.h"
#include "match/hud/battle_log.h"
#include "match/hud/football_battle_view.h"
#include "match/hud/in_game_panel.h"
#include "match/hud/players_counter.h"
#include "scenes/hud/battle_messages.h"
#include "scenes/hud/hud_settings.h"
#include "scenes/hud/name_plates.h"
#include "scenes/motion.h"
#include "shell/ui/animated_list.h"

namespace game {
namespace {

using namespace engine::kit;

/// Lighter than the theme's, since they are written on dark glass.
constexpr SideColors textColors{.redColor = Color::Hex(0xff6267), .blueColor = Color::Hex(0x4fa4ff)};
constexpr float counterHeight = 72;
constexpr float ammoMargin = 14;
constexpr Vec2 ammoSize{400, 28};
// Stacks upwards from the screen's edge: 14 of margin, 28 of ammo and a gap of 14 put the cards at
// 56. A taller ammo row pushes them up by itself.
constexpr float cardRowMargin = ammoMargin + ammoSize.y + 14;

/// A figure on a tile of its side's colour.
engine::Text& BuildScoreTile(Node& parent, const Placement& at, Color color) {
    Node& tile = Card(parent, {.name = "score_tile", .at = at, .color = color}).GetNode();
    // The figure's size follows the tile's: 104 high gives about 69, and 84 about 55. This needs a
    // placement with a fixed height, since in a stretched one sizeDelta isn't the height.
    return Label(
        tile, {.name = "score", .at = Fill({10, 0, 10, 8}), .caption = "0", .size = 0.66f * at.sizeDelta.y});
}

/// Blue is on the left, as on the pitch.
FootBallBattleView& BuildScoreboard(Node& panel, GoalText& goalText) {
    engine::CanvasGroup& group = Layer(panel, "scoreboard", At(Anchor::Top, {0, -24}, {480, 104}));
    Node& node = group.GetNode();
    // The pill reaches 64 under the score tiles, which are 124 wide and start at the ends. They
    // are built after it and cover its round ends, which leaves 232 in the middle for icon and
    // time.
    Node& clock = Pill(node, {.name = "clock", .at = Fill({60, 14})}).GetNode();
    Icon(clock, {.at = At(Anchor::Center, {-66, 0}, {60, 60}), .picture = "icons/clock"});
    return node.Add<FootBallBattleView>(FootBallBattleView::Widgets{
        .cg = group,
        .redScoreText = BuildScoreTile(node, At(Anchor::Right, {0, 0}, {124, 104}), theme::red),
        .blueScoreText = BuildScoreTile(node, At(Anchor::Left, {0, 0}, {124, 104}), theme::blue),
        .timeText = Label(clock, {.name = "time", .at = At(Anchor::Center, {34, 0}, {120, 70}), .size = 54}),
        .goalText = goalText});
}

struct Counters {
    PlayersCounter& players;
    engine::Text& kills;
};

// Takes the same strip at the top as the scoreboard: this row lies 36 to 108 below the edge, the
// scoreboard 24 to 128. The counter is given the scoreboard along with the solo and team
// containers.
Counters BuildCounters(Node& panel, FootBallBattleView& scoreboard) {
    Node& row = Row(
        panel, {.name = "counters", .at = At(Anchor::Top, {0, -36}, {720, counterHeight}), .spacing = 40});
    const Placement pill = Sized({180, counterHeight});
    const CounterParts solo = Counter(row, {.name = "players_left", .at = pill, .icon = "icons/tank"});

    Node& teams = Group(row, "teams", Sized({300, counterHeight}));
    Pill(teams, {.at = Fill({40, 4})});
    Icon(teams, {.at = Sized({76, 76}), .picture = "icons/swords"});
    // The tiles are 84 high in a row of 72, so they stand out by 6 above and below.
    engine::Text& red = BuildScoreTile(teams, At(Anchor::Right, {0, 0}, {100, 84}), theme::red);
    engine::Text& blue = BuildScoreTile(teams, At(Anchor::Left, {0, 0}, {100, 84}), theme::blue);

    const CounterParts kills = Counter(row, {.name = "kills", .at = pill, .icon = "icons/crosshair"});
    const PlayersCounter::Widgets widgets{
        .soloContainer = solo.node,
        .playersRemaing = solo.label,
        .teamContainer = teams,
        .redPlayersCount = red,
        .bluePlayersCount = blue,
        .killScore = kills.node,
        .footBallBattleView = scoreboard,
    };
    // The kills label is returned apart from the counter because InGamePanel takes it as a widget
    // of its own. The counter gets just the node around it.
    return {row.Add<PlayersCounter>(widgets), kills.label};
}

/// A pill that is just as wide as its names, at the right end of the line.
LogLine& BuildLogLine(Node& pool, float lifeTime) {
    constexpr float height = 54;
    engine::CanvasGroup& group = Layer(pool, "log_line", Sized({0, height}));
    Node& line = group.GetNode();
    // The outer row fills the line and pushes the pill to the right, while the pill's own stack
    // layout makes it as wide as its contents. Both are needed, since the line keeps one width for
    // names of any length.
    Node& pill = Pill(Row(line, {.align = Anchor::Right}), {.at = Sized({0, height})}).GetNode();
    pill.Add<engine::StackLayout>(Axis::Horizontal, engine::StackDef{.spacing = 14, .padding = {24, 0}});
    return line.Add<LogLine>(
        LogLine::Widgets{.cg = group,
                         .initiator = Label(pill, {.name = "killer", .size = theme::smallText}),
                         .cause = Icon(pill, {.name = "cause", .at = Sized({80, 48})}),
                         .target = Label(pill, {.name = "victim", .size = theme::smallText})},
        LogLine::Settings{.lifeTime = lifeTime, .killIcon = "rockets/simple", .accidentIcon = "icons/skull"});
}

// Makes the lines up front, as many as the settings allow, and gives them to BattleLog together
// with the pool and the list. A count of zero yields a feed without lines.
BattleLog& BuildKillFeed(Node& panel, const HudSettings& settings) {
    Node& feed =
        Group(panel, "kill_feed", At(Anchor::TopRight, {-theme::margin, -theme::margin}, {600, 300}));
    Node& list = Group(feed, "lines");
    list.Add<AnimatedList>(AnimatedList::Settings{.spacing = 8, .newElementOffset = {240, 0}});
    Node& pool = Group(feed, "pool");
    // Lines are born in this inactive node, so they stay unseen while they are in it.
    pool.SetActive(false);
    std::vector<LogLine*> lines;
    for (int i = 0; i < settings.maxLogCount; ++i)
        lines.push_back(&BuildLogLine(pool, settings.logLifeTime));
    return feed.Add<BattleLog>(pool, list, std::move(lines));
}

// A segment is a muted bar with a gold box over it. AmmoFiller groups the segment's node, its bar
// and that box, so that they can be handled separately.
AmmoUiContainer& BuildAmmo(Node& panel, int segments) {
    constexpr engine::BoxStyle readyStyle{
        .radius = engine::infinity, .border = 4, .lip = 4, .relief = 0.6f, .gloss = 0.4f};
    Node& row =
        Row(panel, {.name = "ammo", .at = At(Anchor::Bottom, {0, ammoMargin}, ammoSize), .spacing = 8});
    std::vector<AmmoFiller> fillers;
    for (int i = 0; i < segments; ++i) {
        engine::Image& bar = Bar(row, {.name = "segment", .color = theme::muted});
        Node& ready = Group(bar.GetNode(), "ready");
        ready.Add<engine::Box>(theme::gold, readyStyle);
        ready.Add<SpringUp>(0.f, 1.35f);
        // Segments start hidden and the gold box with them, so nothing shows until a segment's
        // node is activated.
        bar.GetNode().SetActive(false);
        fillers.push_back({bar.GetNode(), bar, ready});
    }
    return row.Add<AmmoUiContainer>(std::move(fillers));
}

} // namespace

BattleHud BuildBattleHud(Node& parent) {
    const HudSettings settings = LoadHudSettings();
    // Built on `parent` and before the battle screen, not inside the panel's group, so fading that
    // group doesn't reach the name plates.
    NamePanel& namePlates = BuildNamePlates(parent);
    engine::CanvasGroup& group = Layer(Screen(parent, "battle", canvases::screens), "in_game_panel");
    Node& node = group.GetNode();

    // First in the panel, which puts the controls beneath everything that is added to it
    // afterwards.
    Node& sticks = Group(node, "controls");
    AlertPanelUi& warning = BuildDangerWarning(node);
    // The corner itself belongs to the settings' gear.
    engine::Text& title = Label(node, {.name = "level_title",
                                       .at = At(Anchor::TopLeft, {160, -40}, {400, 80}),
                                       .size = theme::headingText,
                                       .align = Anchor::Left,
                                       .allCapitals = true});
    // Must precede the scoreboard, which takes a reference to it.
    GoalText& goalBanner = BuildGoalBanner(node, settings.goalBanner);
    FootBallBattleView& scoreboard = BuildScoreboard(node, goalBanner);
    const Counters counters = BuildCounters(node, scoreboard);
    AmmoUiContainer& ammo = BuildAmmo(node, settings.ammoSegments);
    Node& cardRow = Group(node, "card_row_slot", At(Anchor::Bottom, {0, cardRowMargin}, {800, 150}));
    Node& doubleFire =
        Group(node, "double_fire_slot", At(Anchor::TopLeft, {theme::margin, -166}, {128, 128}));

    // Several parts are built inside these braces, which run from top to bottom: kill feed, frag
    // banner, start banner, waiting panel, revive panel. Their order is thus also their layering,
    // and moving a call out of the braces changes what covers what.
    const InGamePanel::Widgets widgets{
        .cg = group,
        .sticks = sticks,
        .levelText = title,
        .killText = counters.kills,
        .playerCounter = counters.players,
        .namePanel = namePlates,
        .ammoContainer = ammo,
        .battleLog = BuildKillFeed(node, settings),
        .alertPanel = warning,
        .fragVisualizer = BuildFragBanner(node, settings.fragBanner),
        .goalText = goalBanner,
        .startbattle = BuildStartBanner(node, settings.startBanner),
        .waitingPanel = BuildWaitingPanel(node),
        .revivePanel = BuildRevivePanel(node, settings.reviveCountDown),
    };
    auto& panel = node.Add<InGamePanel>(widgets, textColors);
    Node& gear = Group(node, "gear_slot");
    // The gear is made last and would lie on top. One step back puts it under the child added just
    // before it, which comes from BuildRevivePanel, and leaves it over the rest.
    gear.SetSiblingIndex(gear.SiblingIndex() - 1);
    // Filled by position, so the order must match the fields of BattleHud. The last four are all
    // nodes, and the compiler wouldn't notice if two were swapped.
    return {panel, scoreboard, ammo, sticks, cardRow, doubleFire, gear};
}

} // namespace game
