#include "scenes/cards/card_motion.h"

#include "contracts/common.h"
#include "engine/core/easing.h"
#include "scenes/motion.h"

namespace game {
namespace {

constexpr float popSeconds = 0.3f;
/// Each card of a row pops this much later than the one to its left.
constexpr float popStagger = 0.06f;
constexpr float popStartScale = 0.3f;
constexpr float liftHeight = 10;
/// The share of the way left that the lift covers in a frame.
constexpr float liftRate = 0.3f;

} // namespace

void CardMotion::OnEnable() {
    age = 0;
    lift = 0;
}

void CardMotion::Update() {
    age += Time::Delta();
    if (selection)
        lift = Lerp(lift, selection->alpha, liftRate);
}

void CardMotion::Adjust(engine::Appearance& appearance) const {
    const float delay = popStagger * static_cast<float>(GetNode().SiblingIndex());
    appearance.transform.origin.y += lift * liftHeight;
    appearance.SpringUp(GetRect().LocalRect().Center(), popStartScale, ProgressOf(age, delay, popSeconds));
}

} // namespace game
