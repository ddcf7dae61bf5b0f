/*
 * Builds the full-screen show for a change of league or division, and the animation clips that
 * drive it. A scene describes one of four outcomes; `CeremonyClip` turns it into a clip whose pose
 * function sets the whole stage from the time alone, and whose key frames call back into the
 * panel. A second, smaller clip on each league's gear turns the wheel and swaps the division
 * marks. The two are timed against each other through `climax` and `gearTurnTime`, so these
 * constants have to be changed with both clips in mind.
 */
#include "scenes/lobby/rank_ceremony.h"

#include "engine/render/particle_system.h"
#include "engine/ui/kit.h"
#include "garage/leagues/rank_ui_animation_panel.h"
#include "scenes/flourishes.h"
#include "scenes/lobby/league_widgets.h"
#include "scenes/motion.h"
#include "shell/localization/tr.h"

namespace game {
namespace {

using namespace engine::kit;
using engine::AnimationClip, engine::CanvasGroup, engine::Ease, engine::Eased, engine::pi;

constexpr float gearSize = 440;
constexpr Vec2 emblemCentre{0, 20};
/// Gold would turn brown over the dark blue.
constexpr Color triumphLight = Color::Hex(0x5fb8ff);

// Every clip builds up to a climax, at which the rank changes, and then settles.
constexpr float climax = 0.7f;
// Settling ends at 0.7 + 0.9 = 1.6 s, which leaves 0.2 s of stillness before `clipTime`. A longer
// settling time must still fit, or the clip ends in mid-movement.
constexpr float settleTime = 0.9f;
constexpr float clipTime = 1.8f;
constexpr float gearTurnTime = 0.9f;

/// What the clips move.
struct Stage {
    // These refer to nodes in the tree, so a copied stage still moves the same nodes.
    Node& emblem;
    engine::Graphic& rays;
    engine::Graphic& flash;
    engine::ParticleSystem& confetti;
    std::vector<Node*> headlines;
};

// One outcome: `state` is the animator state that plays it, `isUp` picks the colours, the easing
// and the confetti, and `changesLeague` picks the strength and the callback that makes the change.
struct Scene {
    const char* state;
    Caption headline;
    bool isUp;
    bool changesLeague;
};

/// The gear makes a full turn while its marks vanish and come back changed.
AnimationClip GearClip(UiLeagueGear& gear, Node& wheel, Node& marks, float degrees) {
    // The marks' scale follows |2t - 1|: 1 at the start, 0 at t = 0.5 and 1 again at the end. The
    // wheel's eased turn ends on a multiple of 360 degrees, so it comes to rest looking as it
    // began.
    const auto pose = [&wheel, &marks, degrees](float time) {
        const float t = time / gearTurnTime;
        wheel.SetLocalRotation(degrees * Eased(Ease::InOutQuad, t));
        marks.SetLocalScale(Eased(Ease::OutBack, std::abs(2 * t - 1)));
    };
    // The key frame falls at 0.45 s, just when the marks have shrunk to nothing, so the swap to
    // the next division is not seen.
    return {.duration = gearTurnTime,
            .pose = pose,
            .keyFrames = {{gearTurnTime / 2, [&gear] { gear.SetNextDivision(); }}}};
}

/// `side` is 1 for the left wing and -1 for its mirror image.
CanvasGroup& BuildWing(Node& parent, LeagueType league, float side) {
    // The point of the picture, as a fraction of its size, where the wing joins the gear. Used as
    // the pivot, it keeps the joint still while the wing swings and is mirrored.
    constexpr Vec2 root{0.85f, 0.23f};
    const Picture picture = LeagueArt(league, "wing");
    Placement at = At(Anchor::Center, {-side * 140, -70}, picture.Size() * 1.6f);
    at.pivot = root;
    CanvasGroup& wing = Layer(parent, "wing", at);
    // A negative x scale mirrors the picture about the pivot. For `side` = -1 the position is x =
    // +140 instead of -140, so the two wings stand symmetrically.
    wing.GetNode().SetLocalScale({side, 1}).Add<Bob>(Bob::Swing{.degrees = 4, .period = 1.6f});
    Icon(wing.GetNode(), {.picture = picture});
    return wing;
}

// The wings are built before the gear so that the gear covers their roots. The visuals of the
// different leagues are stacked on the same emblem, and each brings its own canvas groups for
// showing and hiding it.
UiLeagueVisual BuildLeagueVisual(Node& emblem, LeagueType league) {
    CanvasGroup& left = BuildWing(emblem, league, 1);
    CanvasGroup& right = BuildWing(emblem, league, -1);

    CanvasGroup& group = Layer(emblem, "gear", Sized({gearSize, gearSize}));
    Node& node = group.GetNode();
    Node& wheel = Icon(node, {.picture = LeagueArt(league, "gear")}).GetNode();
    Node& marks = Group(node, "division");
    Ribbon(node, {.at = At(Anchor::Bottom, {0, -150}, {720, 116}), .caption = LeagueTitle(league)});

    auto& animator = node.Add<engine::Animator>(engine::Animator::Clock::Real);
    // The gear component comes before its states, because both clips keep a reference to it for
    // the swap of the marks. Up and down differ just in the direction of the turn.
    auto& gear = node.Add<UiLeagueGear>(BuildDivisionMarks(marks, gearSize), group, animator);
    animator.AddState("GearRankUp", GearClip(gear, wheel, marks, -360));
    animator.AddState("GearRankDown", GearClip(gear, wheel, marks, 360));
    return {left, right, gear};
}

// One burst is a single widening ring and 5 colours x 22 = 110 twinkles. They start at the climax,
// 0.7 s, and live for at least 1.3 s, so they reach past the end of the 1.8 s clip.
engine::ParticleSystem& BuildConfetti(Node& parent) {
    engine::ParticleSystemDef def;
    def.emitters.push_back({.picture = "fx/shock_ring",
                            .burst = 1,
                            .lifeTime = {0.6f},
                            .size = {420},
                            .endScale = 4.5f,
                            .scaleEase = Ease::OutCubic,
                            .color = theme::cream,
                            .endColor = theme::gold,
                            .fadeFrom = 0.1f});
    for (const Color color : {theme::gold, theme::cream, theme::red, theme::green, theme::blue}) {
        // `endColor` repeats `color`, so a twinkle keeps its hue for its whole life, unlike the
        // ring, which goes from cream to gold.
        def.emitters.push_back({.picture = "fx/twinkle",
                                .burst = 22,
                                .lifeTime = {1.3f, 2.3f},
                                .radius = 140,
                                .speed = {700, 2100},
                                .gravity = 520,
                                .drag = 2.2f,
                                .size = {44, 100},
                                .endScale = 0.4f,
                                .spin = {-300, 300},
                                .color = color,
                                .endColor = color});
    }
    return Group(parent, "confetti", At(Anchor::Center, emblemCentre, {0, 0}))
        .Add<engine::ParticleSystem>(std::move(def));
}

// Computes the stage from `time` with no memory of earlier frames, so any moment can be posed
// directly. Before the climax `tension` rises from 0 to 1 and `rebound` is 0; from the climax on
// `tension` is 0 and `rebound` falls from 1 to 0. `headline` is the one to show, or null for none.
void Pose(const Stage& stage, const Scene& scene, const Node* headline, float time) {
    const float strength = scene.changesLeague ? 1 : 0.4f;
    const float tension = time < climax ? Eased(Ease::InQuad, time / climax) : 0;
    const float after = ProgressOf(time, climax, settleTime);
    const float rebound =
        time < climax ? 0 : 1 - Eased(scene.isUp ? Ease::OutElastic : Ease::OutCubic, after);

    // Both terms are 1 where they meet, so the scale does not jump at the climax. A league change
    // squeezes the emblem to 1 - 0.4 = 0.6, a division change to 1 - 0.4 x 0.4 = 0.84, and both
    // return to 1.
    stage.emblem.SetLocalScale(1 - 0.4f * strength * (tension + rebound));
    // The shake runs at 11 swings a second, grows with the tension up to 9 degrees, and stops at
    // the climax.
    stage.emblem.SetLocalRotation(9 * strength * tension * std::sin(22 * pi * time));
    // Full at the climax and gone 0.35 s later. The peak opacity is 0.9 for a change of league and
    // 0.36 for a change of division.
    const float flash = time < climax ? 0 : strength * (1 - ProgressOf(time, climax, 0.35f));
    stage.flash.color = (scene.isUp ? theme::cream : theme::ink).WithAlpha(0.9f * flash);
    stage.rays.color =
        Lerp(theme::muted.WithAlpha(0.2f), scene.isUp ? triumphLight : theme::muted.WithAlpha(0),
             Eased(Ease::OutCubic, after));
    // Headlines share one place, so the others are kept at zero scale while the chosen one pops
    // in.
    for (Node* node : stage.headlines)
        node->SetLocalScale(node == headline ? Eased(Ease::OutBack, ProgressOf(time, climax, 0.35f)) : 0);
}

AnimationClip CeremonyClip(RankUiAnimationPanel& panel, const Stage& stage, const Scene& scene,
                           const Node* headline) {
    // The closure holds copies of the stage and the scene, since the originals are locals of
    // `BuildRankCeremony` and the clip outlives them.
    AnimationClip clip{.duration = clipTime, .pose = [=](float time) { Pose(stage, scene, headline, time); }};
    const auto at = [&](float time, void (RankUiAnimationPanel::*operation)()) {
        clip.keyFrames.push_back({time, [&panel, operation] { (panel.*operation)(); }});
    };
    at(0, &RankUiAnimationPanel::PlaySmallHaptic);
    // A division change begins ahead of the climax, at 0.7 - 0.45 = 0.25 s: a gear clip started
    // then reaches its hidden midpoint exactly at 0.7 s. A league change happens at the climax
    // itself.
    if (scene.changesLeague)
        at(climax, &RankUiAnimationPanel::ChangeLeagueAnim);
    else
        at(climax - gearTurnTime / 2, &RankUiAnimationPanel::PlayDivisionAnimPhase);
    at(climax, &RankUiAnimationPanel::PlayHardlHaptic);
    if (scene.isUp)
        clip.keyFrames.push_back({climax, [&confetti = stage.confetti] { confetti.Play(); }});
    // Key frames are added in order of time, and this one closes the clip, after the stage has
    // settled.
    at(clipTime, &RankUiAnimationPanel::Finish);
    return clip;
}

} // namespace

RankUiAnimationPanel& BuildRankCeremony(Node& parent) {
    const std::vector<Scene> scenes{{"RankUp", Tr("NEW LEAGUE!"), true, true},
                                    {"DivisionUp", Tr("PROMOTED!"), true, false},
                                    {"RankDown", Tr("RELEGATED"), false, true},
                                    {"DivisionDown", Tr("RELEGATED"), false, false}};

    CanvasGroup& group = Layer(parent, "rank_ceremony");
    Node& node = group.GetNode();
    Dim(node, Color::Hex(0x141a3c));
    Icon(node, {.at = At(Anchor::Center, emblemCentre, {2000, 2000}),
                .picture = "icons/glow",
                .color = theme::card});
    engine::Graphic& rays = BuildRays(node, At(Anchor::Center, emblemCentre, {1700, 1700}), theme::muted);
    engine::ParticleSystem& confetti = BuildConfetti(node);

    Node& emblem = Group(node, "emblem", At(Anchor::Center, emblemCentre, {0, 0}));
    std::map<LeagueType, UiLeagueVisual> visuals;
    for (const LeagueType league : engine::EnumValues<LeagueType>())
        visuals.emplace(league, BuildLeagueVisual(emblem, league));

    std::vector<Node*> headlines;
    // `headlines` gets one entry per scene in the same order; the loop that adds the states relies
    // on the shared index.
    for (const Scene& scene : scenes) {
        const engine::Text& headline = Label(node, {.name = "headline",
                                                    .at = At(Anchor::Center, {0, 400}, {1400, 160}),
                                                    .caption = scene.headline,
                                                    .size = 124,
                                                    .color = scene.isUp ? theme::gold : theme::muted});
        headlines.push_back(&headline.GetNode());
    }
    // The flash is built after the headlines, so that it lies over them as well as over the
    // emblem.
    const Stage stage{emblem, rays, Icon(node, {.name = "flash"}), confetti, headlines};

    // In real time: the ceremony covers the settings, so a pause that held it could never be ended.
    auto& animator = node.Add<engine::Animator>(engine::Animator::Clock::Real);
    // The panel must exist before the scene states are added, as their key frames call it.
    auto& panel = node.Add<RankUiAnimationPanel>(std::move(visuals), animator, group);
    // At time 0 the tension, rebound and flash are all zero, so the pose is the same whichever
    // scene is passed: emblem at full size, dim rays, no headline.
    animator.AddState("Waiting",
                      {.pose = [stage, scene = scenes.front()](float) { Pose(stage, scene, nullptr, 0); }});
    for (std::size_t i = 0; i < scenes.size(); ++i)
        animator.AddState(scenes[i].state, CeremonyClip(panel, stage, scenes[i], headlines[i]));
    return panel;
}

} // namespace game
