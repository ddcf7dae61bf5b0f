#include "scenes/motion.h"

#include "engine/core/easing.h"
#include "engine/ui/kit.h"

namespace game {
namespace {

constexpr float springTime = 0.4f;

/// From 0 to 1 in every period of real time.
float Cycle(float period) {
    return static_cast<float>(std::fmod(Time::RealElapsed() / period, 1.0));
}

} // namespace

void Bob::Adjust(engine::Appearance& appearance) const {
    const float wave = std::sin(2 * engine::pi * (Cycle(swing.period) - swing.lag));
    appearance.transform =
        appearance.transform *
        engine::Transform::Of(swing.offset * wave, swing.degrees * wave, {1, 1 + swing.stretch * wave});
}

void Spin::Adjust(engine::Appearance& appearance) const {
    appearance.transform =
        appearance.transform * engine::Transform::Of({0, 0}, 360 * Cycle(360 / degreesPerSecond));
}

void SlideIn::LateUpdate() {
    age = engine::IsShown(GetNode()) ? std::min(age + Time::step, delay + springTime) : 0;
}

void SlideIn::Adjust(engine::Appearance& appearance) const {
    const float progress = engine::Eased(engine::Ease::OutBack, ProgressOf(age, delay, springTime));
    appearance.transform = appearance.transform * engine::Transform::Of(offset * (1 - progress));
    appearance.opacity *= Clamp01(2 * progress);
}

engine::AnimationClip PopInTurn(std::vector<Node*> nodes, float delay) {
    constexpr float interval = 0.08f;
    const float duration = delay + interval * static_cast<float>(nodes.size()) + springTime;
    return {.duration = duration, .pose = [nodes = std::move(nodes), delay](float time) {
                float start = delay;
                for (Node* node : nodes) {
                    node->SetLocalScale(
                        engine::Eased(engine::Ease::OutBack, ProgressOf(time, start, springTime)));
                    start += interval;
                }
            }};
}

engine::Graphic& BuildRays(Node& parent, const engine::Placement& at, Color color) {
    constexpr float degreesPerSecond = -8;
    engine::Image& rays = engine::kit::Icon(
        parent, {.name = "rays", .at = at.WithPivot(), .picture = "icons/glow_rays", .color = color});
    rays.GetNode().Add<Spin>(degreesPerSecond);
    return rays;
}

} // namespace game
