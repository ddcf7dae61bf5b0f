#include "scenes/vehicles/camera_jolt.h"

namespace game {
namespace {

constexpr float reach = 0.45f;
constexpr float duration = 0.32f;
/// Unequal, so that the view does not move along one line.
constexpr Vec2 swings{3.5f, 2.75f};

} // namespace

void CameraJolt::Update() {
    if (strength == 0)
        return;
    strength = Clamp01(strength - Time::Delta() / duration);
    const Vec2 phase = swings * (2 * engine::pi * strength);
    GetNode().SetLocalPosition(Vec2{std::sin(phase.x), std::sin(phase.y)} * (reach * strength));
}

} // namespace game
