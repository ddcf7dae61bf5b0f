/*
 * Assembles a vehicle as nested nodes: the preview holds the car, the car its chassis, and the
 * chassis the body, wheels and gun. PreviewSkinContainer gets the empty holders and the animator.
 * The upgrade clip poses only the car node, so all parts hop together while the preview keeps its
 * own offset and scale.
 */
#include "scenes/garage/car_preview.h"

#include "engine/scene/animator.h"
#include "engine/ui/kit.h"
#include "garage/shop/views/preview_skin_container.h"
#include "scenes/garage/item_icons.h"
#include "scenes/motion.h"

#include <cmath>

namespace game {
namespace {

using namespace engine::kit;
using engine::pi;

/// Of the vehicle's origin above the ground, and of the gun above that.
constexpr float rideHeight = 100;
constexpr Vec2 gunMount{0, 55};
constexpr float gunAngle = 22;

/// A hop, and a wobble that dies away.
engine::AnimationClip UpgradeClip(Node& car) {
    constexpr float duration = 0.7f;
    constexpr float hopShare = 0.45f;
    constexpr float hopHeight = 42;
    constexpr float stretch = 0.14f;
    const auto pose = [&car](float time) {
        const float t = time / duration;
        // Two waves that shrink to nothing at t = 1, so the scale ends at 1. At t = 0.125 the
        // wobble is 0.14 * 0.875 = 0.1225: the car is 0.8775 wide and 1.1225 high.
        const float wobble = stretch * (1 - t) * std::sin(4 * pi * t);
        // The hop ends after 0.45 * 0.7 = 0.315 seconds; from there min holds the sine at pi,
        // which keeps the car on the ground.
        engine::RectOf(car).SetAnchoredPosition({0, hopHeight * std::sin(pi * std::min(t / hopShare, 1.f))});
        car.SetLocalScale({1 - wobble, 1 + wobble});
    };
    return {.duration = duration, .pose = pose};
}

Node& Point(Node& parent, std::string name, Vec2 offset) {
    return Group(parent, std::move(name), At(Anchor::Center, offset, {0, 0}));
}

} // namespace

PreviewSkinContainer& BuildCarPreview(Node& parent, Anchor anchor, Vec2 offset, float scale) {
    Node& node = Group(parent, "car_preview", At(anchor, offset, {0, 0})).SetLocalScale(scale);
    Node& car = Point(node, "car", {0, 0});
    Node& chassis = Point(car, "chassis", {0, rideHeight});

    Node& body = Group(chassis, "body", Sized(bodyIconSize));
    std::vector<Node*> wheels{&Group(chassis, "back_wheel", Sized(wheelIconSize)),
                              &Group(chassis, "front_wheel", Sized(wheelIconSize))};
    Node& gun = Point(chassis, "gun", gunMount).SetLocalRotation(gunAngle);
    gun.Add<Bob>(Bob::Swing{.degrees = 4, .period = 5});
    // Shifted by minus the pivot, so that the picture's pivot falls on the gun node, about which
    // the gun tilts and swings.
    Node& canon = Group(gun, "canon", At(Anchor::Center, -canonIconPivot, canonIconSize));
    const Picture hubPicture = "vehicles/gun_hub";
    engine::Image& hub = Icon(gun, {.at = Sized(hubPicture.Size()), .picture = hubPicture});

    auto& animator = node.Add<engine::Animator>();
    animator.AddState("OnUpgrade", UpgradeClip(car));
    return node.Add<PreviewSkinContainer>(PreviewSkinContainer::Widgets{
        .bodyHolder = body, .wheelsHolder = wheels, .canonHolder = canon, .gunHub = hub, .anim = animator});
}

} // namespace game
