/*
 * Builds the tutorial's canvas: a dim layer with a place for highlighted things and an animated
 * hand, and beside that layer one listener component per button. A listener is given its button
 * and a pose node that is a child of this button, so the pose moves with the button whatever the
 * layout does. The garage listeners also get the tutorial steps they serve. The lobby and garage
 * must exist first, as their buttons are taken from `lobby`.
 */
#include "scenes/lobby/menu_tutorial.h"

#include "contracts/layers.h"
#include "engine/ui/kit.h"
#include "garage/tutorial/tutorial_fade_controller.h"
#include "garage/tutorial/tutorial_listeners.h"
#include "scenes/lobby/lobby_screen.h"
#include "scenes/motion.h"

namespace game {
namespace {

using namespace engine::kit;

/// Its node is the fingertip; unrotated, it points up.
Node& BuildHand(Node& parent) {
    Node& hand = Group(parent, "hand", Sized({0, 0}));
    // The ring is centred on the fingertip and pulses in place, while the picture below bobs by
    // itself; the hand's own node is left unanimated, so it can be placed at a pose.
    Icon(hand, {.at = Sized({170, 170}), .picture = "fx/shock_ring", .color = theme::cream})
        .GetNode()
        .Add<engine::Pulse>(0.3f, 0.9f);
    const Picture picture = "icons/hand";
    Icon(hand, {.at = At(Anchor::Top, {0, -14}, picture.Size()), .picture = picture})
        .GetNode()
        .Add<Bob>(Bob::Swing{.offset = {0, 22}, .period = 0.9f});
    return hand;
}

/// The hand comes in over one corner of the button, and leaves its caption free.
Node& HandPose(engine::Button& button, Anchor corner) {
    constexpr Vec2 inset{44, 36};
    // Maps an anchor point from 0..1 to a direction of 1..-1. `Anchor::Right`, at (1, 0.5), gives
    // (-1, 0): the pose lies 44 units inside the right edge, turned by 180 - 90 = 90 degrees,
    // because the unrotated hand already points up.
    const Vec2 inward = 1.f - 2.f * engine::PointOf(corner);
    return Group(button.GetNode(), "hand_pose", At(corner, inward * inset, {0, 0}))
        .SetLocalRotation(AngleOf(inward) - 90);
}

} // namespace

TutorialFadeContainer& BuildMenuTutorial(Node& root, const LobbyScreen& lobby) {
    using enum TutorialStep;
    Node& canvas = Screen(root, "menu_tutorial", canvases::tutorial);
    engine::CanvasGroup& fade = Layer(canvas, "fade");
    Dim(fade.GetNode(), theme::dim.WithAlpha(0.62f));
    Node& highlighted = Group(fade.GetNode(), "highlighted");

    const GarageScreen& garage = lobby.garage;
    canvas.Add<TutorialBattle>(lobby.battle, HandPose(lobby.battle, Anchor::TopLeft));
    canvas.Add<GarageTutorial>(lobby.garageButton, HandPose(lobby.garageButton, Anchor::Right));
    for (const auto& [category, step] : {std::pair{&garage.canonCategory, CanonMenuSelectTutorial},
                                         {&garage.bodyCategory, BodyMenuSelectTutorial},
                                         {&garage.wheelCategory, WheelMenuSelectTutorial}})
        canvas.Add<CarPartGarageTutorial>(*category, HandPose(*category, Anchor::TopRight),
                                          std::vector{step});
    canvas.Add<UpgradeGarageTutorial>(
        garage.upgrade, HandPose(garage.upgrade, Anchor::BottomLeft),
        std::vector{CanonUpgradeTutorial, BodyUpgradeTutorial, WheelUpgradeTutorial});
    canvas.Add<BackGarageTutorial>(garage.back, HandPose(garage.back, Anchor::BottomRight),
                                   std::vector{CanonBackTutorial, BodyBackTutorial});
    // The hand is built after `highlighted`, so it comes later among the children of the fade.
    return canvas.Add<TutorialFadeContainer>(BuildHand(fade.GetNode()), fade, highlighted);
}

} // namespace game
