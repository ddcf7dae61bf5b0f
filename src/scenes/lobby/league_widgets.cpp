/*
 * Supplies the league emblem, its division marks, the names and pictures of the leagues, and the
 * bar that shows progress in cups. BuildBar makes the parts shared by the plain and the animated
 * slider, and the animated one adds four jolts of the emblem. Everything starts out as the Wood
 * league with an empty bar.
 */
#include "scenes/lobby/league_widgets.h"

#include "engine/scene/animator.h"
#include "engine/ui/kit.h"
#include "garage/leagues/league_icon.h"
#include "garage/leagues/league_slider.h"
#include "scenes/lobby/lobby_settings.h"
#include "shell/localization/tr.h"

#include <array>

namespace game {
namespace {

using namespace engine::kit;

LeagueSlider::Widgets BuildBar(Node& node) {
    Node& plate = Panel(node, {.name = "plate", .at = Fill({70, 12, 0, 12}), .radius = 36}).GetNode();
    engine::Image& bar = Bar(plate, {.at = Along(Edge::Bottom, 44, {100, 0, 96, 22}), .fillAmount = 0});
    // After the bar, which would cover the marks under Arabic letters.
    std::vector<Node*> titles;
    // The names lie on top of one another in one place and only one is active. The list follows
    // the order of the enum.
    for (const LeagueType league : engine::EnumValues<LeagueType>()) {
        const engine::Text& title = Label(plate, {.name = "league_title",
                                                  .at = Along(Edge::Top, 48, {100, 10, 96, 0}),
                                                  .caption = LeagueTitle(league),
                                                  .size = 36});
        titles.push_back(&title.GetNode());
        titles.back()->SetActive(league == LeagueType::Wood);
    }

    Node& figures = Row(bar.GetNode(), {.name = "figures", .spacing = -6});
    engine::Text& cups = Label(figures, {.name = "cups", .size = theme::smallText});
    engine::Text& goal = Label(figures, {.name = "goal", .size = theme::smallText});
    Icon(plate, {.at = At(Anchor::Right, {-16, 3}, {80, 80}), .picture = "icons/cup"});

    LeagueIcon& icon = BuildLeagueIcon(node, At(Anchor::Left, {-4, 0}, {164, 164}).WithPivot());
    // The names sit on the plate and not in the emblem, so they are handed over here, once the
    // icon exists.
    icon.leagueTitles = std::move(titles);
    return {.playerCupsProgress = cups, .divisonCups = goal, .leagueIcon = icon, .slider = bar};
}

/// The emblem swells, or with a negative `swell` sags, and shakes itself still.
engine::AnimationClip Jolt(Node& emblem, float swell, float degrees) {
    constexpr float duration = 0.55f;
    // The clip outlives this call, so it copies the numbers but refers to the emblem, which must
    // live as long as the animator.
    const auto pose = [&emblem, swell, degrees](float time) {
        const float t = time / duration;
        // The ease makes the swelling quick and the return slow: the sine peaks when the eased
        // value is 0.5, at about a fifth of the time. A swell of 0.7 reaches scale 1.7 and ends at
        // 1.
        emblem.SetLocalScale(1 + swell * std::sin(engine::pi * engine::Eased(engine::Ease::OutCubic, t)));
        // Two full swings that shrink steadily to nothing, so the emblem ends upright.
        emblem.SetLocalRotation(degrees * (1 - t) * std::sin(4 * engine::pi * t));
    };
    return {.duration = duration, .pose = pose};
}

} // namespace

Caption LeagueTitle(LeagueType league) {
    switch (league) {
    case LeagueType::Wood: return Tr("WOOD LEAGUE");
    case LeagueType::Copper: return Tr("COPPER LEAGUE");
    case LeagueType::Silver: return Tr("SILVER LEAGUE");
    case LeagueType::Gold: return Tr("GOLD LEAGUE");
    case LeagueType::Platinum: return Tr("PLATINUM LEAGUE");
    }
    // Reached only by a value outside the enum, which gets an empty caption.
    return {};
}

Picture LeagueArt(LeagueType league, const std::string& piece) {
    // Must keep the order of LeagueType. Index 3 with "belt" gives "leagues/gold_belt", and an
    // index past the end makes `at` throw.
    constexpr std::array names{"wood", "copper", "silver", "gold", "platinum"};
    return fmt::format("leagues/{}_{}", names.at(static_cast<std::size_t>(league)), piece);
}

std::vector<Node*> BuildDivisionMarks(Node& gear, float gearSize) {
    const Picture mark = "leagues/division_mark";
    // Shrinks the marks as much as the gear: art 328 wide shown at 164 would give 0.5. The Wood
    // gear stands for all, so the gears must be equally wide.
    const float scale = gearSize / LeagueArt(LeagueType::Wood, "gear").Size().x;
    Node& row = Row(gear, {.name = "marks", .spacing = 0});
    std::vector<Node*> marks;
    for (int i = 0; i < divisionsPerLeague; ++i)
        marks.push_back(
            &Icon(row, {.name = "mark", .at = Sized(mark.Size() * scale), .picture = mark}).GetNode());
    return marks;
}

LeagueIcon& BuildLeagueIcon(Node& parent, const Placement& at) {
    engine::Image& gear =
        Icon(parent, {.name = "league_icon", .at = at, .picture = LeagueArt(LeagueType::Wood, "gear")});
    // The height stands in for the width here, which is why the placement has to be square.
    return gear.GetNode().Add<LeagueIcon>(BuildDivisionMarks(gear.GetNode(), at.sizeDelta.y), gear);
}

LeagueSlider& BuildLeagueSlider(Node& parent, const Placement& at) {
    Node& node = Group(parent, "league_bar", at);
    return node.Add<LeagueSlider>(BuildBar(node));
}

LeagueSliderAnimated& BuildLeagueSliderAnimated(Node& parent, const Placement& at) {
    Node& node = Group(parent, "league_bar", at);
    const LeagueSlider::Widgets widgets = BuildBar(node);
    Node& emblem = widgets.leagueIcon.GetNode();
    auto& animator = node.Add<engine::Animator>();
    animator.AddState("LeagueUp", Jolt(emblem, 0.7f, 30));
    animator.AddState("DivUp", Jolt(emblem, 0.35f, 14));
    animator.AddState("LeagueDown", Jolt(emblem, -0.4f, 30));
    animator.AddState("DivDown", Jolt(emblem, -0.2f, 14));
    return node.Add<LeagueSliderAnimated>(widgets, animator, LoadLobbySettings().leagueBarTime);
}

} // namespace game
