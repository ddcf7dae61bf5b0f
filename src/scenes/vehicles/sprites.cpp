/*
 * Runs a looping animation that swings a node's scale along a sine, around the scale captured at
 * the call.
 */
#include "scenes/vehicles/sprites.h"

#include "engine/scene/animator.h"

namespace game {

void Pulse(Node& node, Vec2 amount, float period) {
    const auto pose = [&node, amount, period, size = node.LocalScale()](float time) {
        node.SetLocalScale(size * (1.f + amount * std::sin(2 * engine::pi * time / period)));
    };
    auto& animator = node.Add<engine::Animator>();
    animator.AddState("pulse", {.duration = period, .loops = true, .pose = pose});
    animator.Play("pulse");
}

} // namespace game
